// A mini wheel repeats the directions of its large sibling, so the hand learns them once.

#include "Glyphs.h"
#include "KeyColors.h"
#include "Wheel.h"

namespace Artwork::Wheels {

namespace {

using namespace Key;

// Describes the seven wheels as data: actions are placed in sectors by direction and key colour,
// sectors form rings, and Large, Basic and Mini add the measures that wheels of a kind share.
// Objects here are initialised from top to bottom, so the sector lists and rings must stand above
// the wheels that copy them. Within a wheel, letters and keys must be unique, since a letter picks
// the lit sector and its file name.
constexpr Action close{'X', Glyphs::Close};
constexpr Action menu{'M', Glyphs::MenuArrow};
constexpr Action rewind{'R', Glyphs::Rewind, "ID_STR_GD_LBL_MINIWHEEL_REWIND"};
constexpr Action center{'C', Glyphs::Center, "ID_STR_GD_LBL_MINIWHEEL_CENTER"};
constexpr Action orbit{'O', Glyphs::Orbit, "ID_STR_GD_LBL_MINIWHEEL_ORBIT"};
constexpr Action zoom{'Z', Glyphs::Zoom, "ID_STR_GD_LBL_MINIWHEEL_ZOOM"};
constexpr Action pan{'P', Glyphs::Pan, "ID_STR_GD_LBL_MINIWHEEL_PAN"};
constexpr Action forward{'F', Glyphs::Forward, "ID_STR_GD_LBL_MINIWHEEL_FORWARD"};
constexpr Action look{'L', Glyphs::Look, "ID_STR_GD_LBL_MINIWHEEL_LOOK"};
constexpr Action upDown{'H', Glyphs::UpDown, "ID_STR_GD_LBL_MINIWHEEL_HEIGHT"};
// Has no word, as words are set only on the outer ring of a large wheel. Give it a key before
// placing it there.
constexpr Action walk{'W', Glyphs::Walk};

// Degrees run clockwise because y points down. A ring's directions must be evenly spaced, since
// each sector is drawn 360 / count wide around its own.
constexpr double right = 0;
constexpr double lowerRight = 45;
constexpr double bottom = 90;
constexpr double lowerLeft = 135;
constexpr double left = 180;
constexpr double upperLeft = 225;
constexpr double top = 270;
constexpr double upperRight = 315;

// The half pixel keeps the 1 wide outline crisp: about the middle of a 128 image it covers 62 to
// 63, just inside the edge at 64.
constexpr double largeRadius = 62.5;
constexpr double miniRadius = 30.5;
constexpr double hubRadius = 6;

// Leaves `hubKey` unset, which is also what makes HasWords true. The menu's key is a parameter
// because the full wheel already uses dark green for a sector.
Wheel Large(const char* prefix, Color menuKey, std::vector<Ring> rings)
{
    return {.prefix = prefix,
            .size = 128,
            .rimWidth = 14.5,
            .rings = std::move(rings),
            .tabs = {{close, cyan, upperRight}, {menu, menuKey, lowerRight}}};
}

Wheel Basic(const char* prefix, std::vector<Sector> sectors)
{
    return Large(prefix, darkGreen,
                 {{.outerRadius = largeRadius, .glyphRadius = 28, .glyphSize = 25, .sectors = std::move(sectors)}});
}

Wheel Mini(const char* prefix, Color hubKey, double glyphRadius, double glyphSize, std::vector<Sector> sectors)
{
    return {.prefix = prefix,
            .size = 64,
            .rimWidth = 2.5,
            .rings = {{hubRadius, miniRadius, glyphRadius, glyphSize, std::move(sectors)}},
            .hubKey = hubKey};
}

// Shared by the full wheel's outer ring and the mini object wheel, so a change here alters both.
const std::vector<Sector> objectSectors = {
    {orbit, blue, upperLeft}, {zoom, yellow, upperRight}, {pan, green, lowerRight}, {rewind, red, lowerLeft}};

const std::vector<Sector> miniTourSectors = {{look, darkBlue, upperLeft},
                                             {walk, darkRed, upperRight},
                                             {upDown, darkGreen, lowerRight},
                                             {rewind, red, lowerLeft}};

const std::vector<Sector> miniFullSectors = {
    {orbit, blue, upperLeft}, {walk, darkRed, top},    {zoom, yellow, upperRight}, {upDown, darkGreen, right},
    {pan, green, lowerRight}, {center, olive, bottom}, {rewind, red, lowerLeft},   {look, darkBlue, left}};

const Ring fullInnerRing = {
    .outerRadius = 26.5,
    .glyphRadius = 16,
    .glyphSize = 15.5,
    .sectors = {{walk, darkRed, top}, {upDown, darkGreen, right}, {center, gray, bottom}, {look, darkBlue, left}},
};

// Begins where the inner ring ends, so no gap opens between them. Glyphs sit at 37, near the
// middle of the band from 26.5 to the rim's inner edge at 62.5 - 14.5 = 48.
const Ring fullOuterRing = {
    .innerRadius = fullInnerRing.outerRadius,
    .outerRadius = largeRadius,
    .glyphRadius = 37,
    .glyphSize = 17,
    .sectors = objectSectors,
};

} // namespace

const Wheel viewObject = Basic(
    "EGD",
    {{orbit, red, upperLeft}, {zoom, green, upperRight}, {center, blue, lowerRight}, {rewind, yellow, lowerLeft}});
const Wheel tourBuilding = Basic(
    "IGD",
    {{look, red, upperLeft}, {forward, green, upperRight}, {upDown, yellow, lowerRight}, {rewind, blue, lowerLeft}});
// The outer ring must come first: it gets the rim and words, and the inner ring is then painted
// over its middle.
const Wheel fullNavigation = Large("FGD", purple, {fullOuterRing, fullInnerRing});
// Three sectors of 120 degrees each. The second lies at 390, which is the same direction as 30.
const Wheel twoD = Basic("2DGD", {{zoom, red, top}, {pan, green, top + 120}, {rewind, blue, top - 120}});

const Wheel miniViewObject = Mini("MMGD", magenta, 17, 16, objectSectors);
const Wheel miniTourBuilding = Mini("MM2GD", purple, 17, 16, miniTourSectors);
const Wheel miniFullNavigation = Mini("MMEGD", purple, 20, 13, miniFullSectors);

} // namespace Artwork::Wheels
