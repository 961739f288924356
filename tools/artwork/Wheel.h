#pragma once

// The seven navigation wheels. One description of each gives its pictures, its words and its region map.

#include "Figure.h"
#include "Language.h"

#include <optional>

namespace Artwork {

/// What a sector does.
struct Action {
    char letter; ///< Names the image in which the sector is lit.
    Figure (*glyph)();
    const char* word = nullptr; ///< A key of the language files.
};

struct Sector {
    Action action;
    Color key;
    double direction; ///< Of its middle, in degrees clockwise from the right.
};

/// Equal sectors that fill the space between two circles.
struct Ring {
    double innerRadius = 0;
    double outerRadius;
    double glyphRadius;
    double glyphSize;
    std::vector<Sector> sectors;
};

struct Wheel {
    std::string prefix; ///< Of its file names.
    int size;
    double rimWidth;             ///< The denser edge of the outer ring, which carries a large wheel's words.
    std::vector<Ring> rings;     ///< From the outside in.
    std::vector<Sector> tabs;    ///< The close and menu buttons, which stick out of a large wheel.
    std::optional<Color> hubKey; ///< Where a mini wheel's rings leave its middle open.

    bool HasWords() const { return !hubKey; }
    double Middle() const { return size / 2.0; }
};

namespace Wheels {

extern const Wheel viewObject;
extern const Wheel tourBuilding;
extern const Wheel fullNavigation;
extern const Wheel twoD;
extern const Wheel miniViewObject;
extern const Wheel miniTourBuilding;
extern const Wheel miniFullNavigation;

} // namespace Wheels

/// Draws the wheel with its words and no sector lit, `size` wide and centred on (x, y).
void DrawWheelPortrait(cairo_t* cr, const Wheel& wheel, const Language& language, double x, double y, double size);

} // namespace Artwork
