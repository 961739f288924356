#include "Wheel.h"

#include "Families.h"
#include "Glyphs.h"
#include "Text.h"

#include <cmath>
#include <numbers>

namespace Artwork {

namespace {

constexpr double radiansPerDegree = std::numbers::pi / 180;

constexpr double tabDistance = 72;
constexpr double tabRadius = 10.5;
constexpr double tabGlyphSize = 12;

/// The host multiplies alpha by 0.5, 1, 2 or 3. Glass is thin enough for all four to differ; what lies under words and
/// glyphs is dense enough to carry them on any scene.
constexpr double glassAlpha = 0.42;
constexpr double denseAlpha = 0.88;

constexpr double glyphWeight = 1.15;
constexpr double tabGlyphWeight = 1.35;
constexpr double padRadiusPerGlyphSize = 0.56;

struct SectorLook {
    Color glass;
    Color rim;
    Color pad; ///< The disc under the glyph.
    FigureStyle glyph;
};

constexpr SectorLook resting = {.glass = Palette::accentWash.WithAlpha(glassAlpha),
                                .rim = Palette::paper.WithAlpha(denseAlpha),
                                .pad = Palette::white.WithAlpha(denseAlpha),
                                .glyph = {.weight = glyphWeight}};
constexpr SectorLook lit = {.glass = Palette::accent.WithAlpha(denseAlpha),
                            .rim = Palette::accentSky,
                            .pad = Palette::accent.WithAlpha(denseAlpha),
                            .glyph = OneColor(Palette::white, glyphWeight)};
constexpr SectorLook disabled = {.glass = Palette::panel.WithAlpha(glassAlpha),
                                 .rim = Palette::panel.WithAlpha(0.7),
                                 .pad = Palette::panel.WithAlpha(0.7),
                                 .glyph = OneColor(Palette::softInk.WithAlpha(0.55), glyphWeight)};

constexpr Color edgeColor = Palette::softInk.WithAlpha(0.9);
constexpr Color dividerColor = Palette::rule;

double Span(const Ring& ring)
{
    return 360.0 / static_cast<double>(ring.sectors.size());
}

/// The sector's part of its ring, from `innerRadius` outward. Like all shapes here, it lies about the origin.
Outline SectorShape(const Ring& ring, const Sector& sector, double innerRadius)
{
    const double half = Span(ring) / 2;
    return Outline::Wedge(0, 0, innerRadius, ring.outerRadius, sector.direction - half, sector.direction + half);
}

/// Reaches in under the rings to the middle, so that no line from there to the tab leaves the wheel.
Outline TabShape(const Sector& tab)
{
    return Outline::Box(0, -tabRadius, tabDistance + tabRadius, tabRadius, tabRadius).Turned(tab.direction, 0, 0);
}

Outline HubShape(const Wheel& wheel)
{
    return Outline::Circle(0, 0, wheel.rings.back().innerRadius);
}

struct Spot {
    double x;
    double y;
};

/// On the sector's middle line, moved onto the pixel grid to keep a glyph there crisp.
Spot SpotAt(const Sector& sector, double radius)
{
    const double angle = sector.direction * radiansPerDegree;
    return {std::round(radius * std::cos(angle)), std::round(radius * std::sin(angle))};
}

/// Lays colour down in place of what is there, so that translucent parts do not add up.
void Inlay(cairo_t* cr, const Outline& shape, const Color& color)
{
    const SavedState saved(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    Paint(cr, shape, color);
}

/// Draws one state of a wheel about the origin of an empty surface.
struct WheelPainter {
    cairo_t* cr;
    const Wheel& wheel;
    const SectorLook& unlit = resting;
    char litLetter = 0;

    void PaintAll() const
    {
        for (const Sector& tab : wheel.tabs) {
            PaintTab(tab);
        }
        for (const Ring& ring : wheel.rings) {
            PaintGlass(ring);
        }
        PaintRim(wheel.rings.front());
        for (const Ring& ring : wheel.rings) {
            PaintMarks(ring);
        }
        Paint(cr, Outline::Circle(0, 0, wheel.rings.front().outerRadius), edgeColor, 1);
        if (wheel.hubKey) {
            Inlay(cr, HubShape(wheel), unlit.rim);
            Paint(cr, HubShape(wheel), dividerColor, 1);
            Paint(cr, Outline::Circle(0, 0, 1.5), unlit.glyph.ink);
        }
    }

    bool IsLit(const Sector& sector) const { return sector.action.letter == litLetter; }
    const SectorLook& LookOf(const Sector& sector) const { return IsLit(sector) ? lit : unlit; }

    void PaintTab(const Sector& tab) const
    {
        Paint(cr, TabShape(tab), IsLit(tab) ? lit.glass : unlit.rim);
        Paint(cr, TabShape(tab), edgeColor, 1);
        const auto [x, y] = SpotAt(tab, tabDistance);
        DrawGlyph(cr, tab.action.glyph(), x, y, tabGlyphSize, OneColor(LookOf(tab).glyph.ink, tabGlyphWeight));
    }

    void PaintGlass(const Ring& ring) const
    {
        Inlay(cr, Outline::Circle(0, 0, ring.outerRadius), unlit.glass);
        for (const Sector& sector : ring.sectors) {
            if (IsLit(sector)) {
                Inlay(cr, SectorShape(ring, sector, ring.innerRadius), lit.glass);
            }
        }
    }

    void PaintRim(const Ring& ring) const
    {
        for (const Sector& sector : ring.sectors) {
            Inlay(cr, SectorShape(ring, sector, ring.outerRadius - wheel.rimWidth), LookOf(sector).rim);
        }
    }

    void PaintMarks(const Ring& ring) const
    {
        const Outline spoke =
            Outline("M0 0 L1 0").Scaled(ring.outerRadius - ring.innerRadius, 1, 0, 0).Moved(ring.innerRadius, 0);
        Outline dividers;
        for (const Sector& sector : ring.sectors) {
            dividers = dividers + spoke.Turned(sector.direction + Span(ring) / 2, 0, 0);
            const auto [x, y] = SpotAt(sector, ring.glyphRadius);
            Inlay(cr, Outline::Circle(x, y, ring.glyphSize * padRadiusPerGlyphSize), LookOf(sector).pad);
            DrawGlyph(cr, sector.action.glyph(), x, y, ring.glyphSize, LookOf(sector).glyph);
        }
        Paint(cr, dividers + Outline::Circle(0, 0, ring.outerRadius), dividerColor, 1);
    }
};

/// Latin and Cyrillic words are set bold, to carry at their small size. The signs of Chinese, Japanese and Korean
/// fill the whole band instead, nearly regular, since bold strokes run together in a sign of many of them.
TextStyle WordStyle(const Language& language)
{
    if (WritesInBlocks(language)) {
        return {.size = 14,
                .smallestSize = 10,
                .narrowest = 0.9,
                .extraWeight = 0.02,
                .inkExtents = true,
                .rigidCharacters = true};
    }
    return {.size = 10, .smallestSize = 9, .narrowest = 0.9, .bold = true};
}

void PaintWords(cairo_t* cr, const Wheel& wheel, const Language& language)
{
    // Paper between the words and the rim's outer edge and the glass inside it.
    constexpr double bandMargin = 1.25;
    constexpr double margin = 5;
    const Ring& ring = wheel.rings.front();
    const double radius = ring.outerRadius - (wheel.rimWidth + 0.5) / 2;
    const double room = radius * Span(ring) * radiansPerDegree - 2 * margin;
    const double depth = wheel.rimWidth - 2 * bandMargin;

    // One size for the whole wheel, that of its longest word, where every sign is as large as every other.
    TextStyle style = WordStyle(language);
    if (WritesInBlocks(language)) {
        for (const Sector& sector : ring.sectors) {
            style.size = FittedText(language, sector.action.word, style, room, depth).Size();
        }
    }
    std::optional<FittedText> word;
    for (const Sector& sector : ring.sectors) {
        word.emplace(language, sector.action.word, style, room, depth);
        word->AddCurvedPath(cr, 0, 0, radius, sector.direction);
    }
    word->Fill(cr, Palette::ink);
}

void PaintRegions(cairo_t* cr, const Wheel& wheel)
{
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    for (const Sector& tab : wheel.tabs) {
        Paint(cr, TabShape(tab), tab.key);
    }
    for (const Ring& ring : wheel.rings) {
        // A whole disc first, so that rounding can leave no pinhole between two sectors. It keeps clear of the rim,
        // where it would show as specks of the wrong colour, just where the pointer holds the wheel.
        Paint(cr, Outline::Circle(0, 0, ring.outerRadius - 1), ring.sectors.front().key);
        for (const Sector& sector : ring.sectors) {
            Paint(cr, SectorShape(ring, sector, 0), sector.key);
        }
    }
    if (wheel.hubKey) {
        Paint(cr, HubShape(wheel), *wheel.hubKey);
    }
}

Canvas CenteredCanvas(const Wheel& wheel)
{
    Canvas canvas(wheel.size, wheel.size);
    cairo_translate(canvas, wheel.Middle(), wheel.Middle());
    return canvas;
}

void SaveState(const Studio& studio, const Wheel& wheel, const std::string& name, const SectorLook& unlit,
               char litLetter)
{
    const Canvas canvas = CenteredCanvas(wheel);
    WheelPainter{canvas, wheel, unlit, litLetter}.PaintAll();
    studio.Save(wheel.prefix + name + ".png", canvas);
}

void SaveWheel(const Studio& studio, const Wheel& wheel)
{
    std::vector<Sector> sectors = wheel.tabs;
    for (const Ring& ring : wheel.rings) {
        sectors.insert(sectors.end(), ring.sectors.begin(), ring.sectors.end());
    }
    for (const Sector& sector : sectors) {
        SaveState(studio, wheel, {sector.action.letter}, resting, sector.action.letter);
    }
    SaveState(studio, wheel, "Disabled", disabled, 0);

    const Canvas regions = CenteredCanvas(wheel);
    PaintRegions(regions, wheel);
    studio.Save(wheel.prefix + "Regions.png", regions, PngKind::KeyMap);

    if (wheel.HasWords()) {
        for (const Language& language : studio.Languages()) {
            const Canvas words = CenteredCanvas(wheel);
            PaintWords(words, wheel, language);
            studio.Save(language, wheel.prefix + "Words.png", words);
        }
    }
}

} // namespace

void DrawWheelPortrait(cairo_t* cr, const Wheel& wheel, const Language& language, double x, double y, double size)
{
    const SavedState saved(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, size / wheel.size, size / wheel.size);
    Paint(cr, Outline::Circle(0, 0, wheel.rings.front().outerRadius), Palette::white);
    cairo_push_group(cr);
    WheelPainter{cr, wheel}.PaintAll();
    if (wheel.HasWords()) {
        PaintWords(cr, wheel, language);
    }
    cairo_pop_group_to_source(cr);
    cairo_paint(cr);
}

void DrawWheels(const Studio& studio)
{
    using namespace Wheels;
    for (const Wheel* wheel : {&viewObject, &tourBuilding, &fullNavigation, &twoD, &miniViewObject, &miniTourBuilding,
                               &miniFullNavigation}) {
        SaveWheel(studio, *wheel);
    }
}

} // namespace Artwork
