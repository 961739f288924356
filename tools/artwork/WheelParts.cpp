// What the wheel's tools show while they run: the rewind filmstrip, the walk marker, two sliders and the roll dial.

#include "Families.h"
#include "Glyphs.h"
#include "Text.h"

namespace Artwork {

namespace {

constexpr Color plateColor = Palette::paper.WithAlpha(0.88);
constexpr Color glassColor = Palette::paper.WithAlpha(0.65);

/// Something that is idle and the same thing at work, each set off from the scene by a light rim.
constexpr FigureStyle idle = {.ink = Palette::softInk, .halo = plateColor};
constexpr FigureStyle active = {.ink = Palette::accent, .halo = Palette::white};

/// The widgets place all these images by their middle, so that is the origin.
Canvas Part(int width, int height)
{
    Canvas canvas(width, height);
    cairo_translate(canvas, width / 2.0, height / 2.0);
    return canvas;
}

void SaveFigure(const Studio& studio, const std::string& name, int size, const Figure& figure, const FigureStyle& style)
{
    const Canvas canvas = Part(size, size);
    Draw(canvas, figure, style);
    studio.Save(name, canvas);
}

Outline CenteredBox(double halfWidth, double halfHeight, double cornerRadius = 0)
{
    return Outline::Box(-halfWidth, -halfHeight, halfWidth, halfHeight, cornerRadius);
}

/// `count` copies, evenly turned about the origin.
Outline AllRound(const Outline& outline, int count)
{
    Outline all;
    for (int index = 0; index < count; ++index) {
        all = all + outline.Turned(360.0 * index / count, 0, 0);
    }
    return all;
}

void DrawLabel(cairo_t* cr, const Language& language, const char* key, double y)
{
    constexpr double halfHeight = 7.5;
    constexpr double room = 100;
    const FittedText text(language, key, {.size = 11, .smallestSize = 9, .bold = true}, room, 2 * halfHeight);
    const Outline plate = CenteredBox(text.Width() / 2 + halfHeight, halfHeight, halfHeight).Moved(0, y);
    Paint(cr, plate, Palette::paper);
    Paint(cr, plate, Palette::softInk, 1);
    text.AddPath(cr, 0, y);
    FillPath(cr, Palette::ink);
}

/// Lies over a thumbnail: a coloured edge with a light line inside it.
void SaveBorder(const Studio& studio, const std::string& name, const Color& color, double width)
{
    constexpr int size = 64;
    const auto square = [](double inset) { return CenteredBox(size / 2.0 - inset, size / 2.0 - inset); };
    const Canvas canvas = Part(size, size);
    Paint(canvas, square(width + 0.5), plateColor, 1);
    Paint(canvas, square(0), color, 2 * width);
    studio.Save(name, canvas);
}

void SaveFilmstrip(const Studio& studio)
{
    SaveBorder(studio, "GDborderI.png", Palette::softInk, 1);
    SaveBorder(studio, "GDborderA.png", Palette::accent, 3);

    const Canvas blank = Part(64, 64);
    Paint(blank, CenteredBox(32, 32), Palette::panel.WithAlpha(0.9));
    DrawGlyph(blank, Glyphs::Rewind(), 0, 0, 32, OneColor(Palette::softInk));
    studio.Save("GDrewind.png", blank);

    // The strip covers the bracket's middle, so it grips a frame from above and below.
    const Figure jaw = Line("M-34 -37 C-34 -40 -32 -42 -29 -42 L29 -42 C32 -42 34 -40 34 -37", Tone::Ink, 4);
    const Outline pointer = "M-7 -57 L7 -57 L0 -49 Z";
    const Figure loose = jaw + Body(pointer, Tone::Paper, 2);
    const Figure snapped = jaw + Solid(pointer) + Line(pointer);
    SaveFigure(studio, "GDbracket.png", 128, loose + loose.Turned(180, 0, 0), idle);
    SaveFigure(studio, "GDbracketS.png", 128, snapped + snapped.Turned(180, 0, 0), active);
}

/// The ring shows how far the pointer may stray before the walk begins.
void SaveWalkMarker(const Studio& studio)
{
    const Figure ring = Line(Outline::Circle(0, 0, 29)) + Solid(Outline::Circle(0, 0, 3));
    SaveFigure(studio, "GDwalkI.png", 64, ring, idle);
    SaveFigure(studio, "GDwalkA.png", 64, ring + Line(AllRound("M-5 -17 L0 -22 L5 -17", 4)), active);
}

void SaveHeightSlider(const Studio& studio)
{
    constexpr double halfTravel = 43;
    constexpr double labelDistance = 56;
    const Outline ticks = "M-9 0 L-6 0 M6 0 L9 0";
    Outline scale;
    for (const double step : {-0.75, -0.5, -0.25, 0.0, 0.25, 0.5, 0.75}) {
        scale = scale + ticks.Moved(0, step * halfTravel);
    }
    for (const Language& language : studio.Languages()) {
        const Canvas canvas = Part(128, 128);
        Draw(canvas, Line(scale, Tone::Ink, 1.2) + Body(CenteredBox(2.5, labelDistance), Tone::Paper, 1), idle);
        DrawLabel(canvas, language, "ID_STR_GD_LBL_UPDOWN_SLIDER_UP", -labelDistance);
        DrawLabel(canvas, language, "ID_STR_GD_LBL_UPDOWN_SLIDER_DOWN", labelDistance);
        studio.Save(language, "GDheight.png", canvas);
    }
    const Outline handle = CenteredBox(13.5, 3.5, 3.5);
    SaveFigure(studio, "GDheighthandleI.png", 32, Body(handle, Tone::Paper, 1), idle);
    SaveFigure(studio, "GDheighthandleA.png", 32, Soft(handle) + Line("M-5 0 L5 0", Tone::Paper, 2), active);
}

/// A line across the forward slider's road, where the handle lies at a progress from -1 (backed off) to 1 (arrived).
struct Milestone {
    double y;
    double halfWidth;

    explicit Milestone(double progress) : y(50 - 66 * progress), halfWidth((70 - 52 * progress) / 2) {}
    Outline Across() const { return Outline("M-1 0 L1 0").Scaled(halfWidth, 1, 0, 0).Moved(0, y); }
};

/// A road that narrows toward the surface, with a disc sliding on it.
void SaveForwardSlider(const Studio& studio)
{
    const Milestone surface(1);
    const Milestone start(0);
    const Milestone farthest(-1);
    const Outline road = surface.Across().Joined(farthest.Across().Scaled(-1, 1, 0, 0)) + "Z";
    Outline milestones;
    for (const double progress : {0.75, 0.5, 0.25, -0.67}) {
        milestones = milestones + Milestone(progress).Across();
    }
    for (const Language& language : studio.Languages()) {
        const Canvas canvas = Part(128, 256);
        Paint(canvas, road, glassColor);
        Paint(canvas, milestones, Palette::softInk, 0.7);
        Draw(canvas, Line(road, Tone::Ink, 1.2) + Line(start.Across() + surface.Across()), idle);
        DrawLabel(canvas, language, "ID_STR_GD_LBL_FORWARDBACK_SLIDER_FORWARD", surface.y - 32);
        DrawLabel(canvas, language, "ID_STR_GD_LBL_FORWARDBACK_SLIDER_BACK", start.y + 22);
        studio.Save(language, "GDforward.png", canvas);
    }
    FigureStyle large = active;
    large.haloWidth = 2.5;
    SaveFigure(studio, "GDforwardhandle.png", 128,
               Solid(Outline::Arc(0, 0, 60, 18, 0, 360)) + Line("M-18 5 L0 -6 L18 5", Tone::Paper, 5), large);
}

/// The widget draws a black needle from 39.5 to 45.5 pixels out: it runs on the light band, inside the ticks.
void SaveRollDial(const Studio& studio)
{
    const Canvas canvas = Part(128, 128);
    Paint(canvas, Outline::Circle(0, 0, 46.5), plateColor, 18);
    Paint(canvas, Outline::Circle(0, 0, 37.5) + Outline::Circle(0, 0, 55.5), Palette::softInk, 1);
    Paint(canvas, AllRound("M0 -50 L0 -53", 24), Palette::softInk, 1);
    Paint(canvas, AllRound("M0 -48 L0 -53", 8), Palette::ink, 2);
    Draw(canvas, Soft("M-6 -60 L6 -60 L0 -47 Z"), active);
    studio.Save("GDrollTicks.png", canvas);
}

} // namespace

void DrawWheelParts(const Studio& studio)
{
    SaveFilmstrip(studio);
    SaveWalkMarker(studio);
    SaveHeightSlider(studio);
    SaveForwardSlider(studio);
    SaveRollDial(studio);
}

} // namespace Artwork
