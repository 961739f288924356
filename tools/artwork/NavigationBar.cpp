// The navigation bar: its buttons, its small controls and its corners.

#include "Families.h"
#include "Glyphs.h"

namespace Artwork {

namespace {

// Buttons. Their 32 pixels are shown in a cell of 28, so figures keep within the middle 24.

constexpr int buttonSize = 32;
// Close to the pen of 2 that Fitted scales by 0.82 to 1.64, so parts drawn directly match fitted
// glyphs.
constexpr double thinPen = 1.6;

/// The bar is translucent and turns mid-grey over a dark scene, where the accent needs a little light around it.
constexpr FigureStyle buttonStyle = {.halo = Palette::white.WithAlpha(0.4)};

// A glyph with the usual margin of 3 spans 3 to 29. Scaled about 16 it spans 5.34 to 26.66, which
// leaves room for the pen inside 4 to 28.
Figure Fitted(const Figure& glyph)
{
    return glyph.Scaled(0.82, glyphMiddle, glyphMiddle);
}

/// A glyph at about half size, its pens thickened to stay visible.
Figure Small(const Figure& glyph, double x, double y)
{
    Figure small = glyph.Scaled(0.5, glyphMiddle, glyphMiddle).Moved(x - glyphMiddle, y - glyphMiddle);
    // Scaled has already halved the pens, so a pen of 2 ends at 2 * 0.5 * 1.2 = 1.2. A filled mark
    // stays at 0 and is still filled.
    for (Mark& mark : small.marks) {
        mark.penWidth *= 1.2;
    }
    return small;
}

/// A disc of equal sectors, the top one lit, around a hub of that radius or none.
Figure Wheel(double center, double radius, int sectors, double hubRadius)
{
    // The spokes lie half a step off the vertical, on the borders between sectors. With 4 sectors
    // the step is 90, the lit one runs from -135 to -45 around straight up, and the spokes stand
    // at 45, 135, 225 and 315.
    const double step = 360.0 / sectors;
    const Outline rim = Outline::Circle(0, 0, radius);
    // The appended path has no M, so it goes on from the arc's end to the centre and closes as a
    // slice.
    const Outline lit = Outline::Arc(0, 0, radius, radius, -90 - step / 2, -90 + step / 2) + "L0 0 Z";
    Figure wheel = Solid(rim, Tone::Paper) + Solid(lit, Tone::Accent);
    for (int spoke = 0; spoke < sectors; ++spoke) {
        wheel = wheel +
                Line(Outline("M0 0 L0 -1").Scaled(1, radius, 0, 0), Tone::Ink, 1).Turned((spoke + 0.5) * step, 0, 0);
    }
    wheel = wheel + Line(rim, Tone::Ink, thinPen);
    if (hubRadius > 0) {
        wheel = wheel + Body(Outline::Circle(0, 0, hubRadius), Tone::Wash, 1.2);
    }
    return wheel.Moved(center, center);
}

Figure LargeWheelFor(const Figure& subject)
{
    // The wheel sits to the upper left, its rim reaching 14 - 9.2 - 0.8 = 4, and the subject is
    // painted over its lower right.
    return Wheel(14, 9.2, 4, 4.2) + subject;
}

Figure MiniWheelFor(const Figure& subject)
{
    return Wheel(12, 6.2, 4, 0) + subject;
}

Figure CubeBadge()
{
    return Small(Glyphs::Cube(), 22, 21.5);
}

Figure BuildingBadge()
{
    return Body(Outline::Box(23.5, 20.5, 27.5, 27.5), Tone::Wash, 1) +
           Body(Outline::Box(16.5, 14.5, 23.5, 27.5), Tone::Paper, 1) +
           Line("M18.5 17.5 L21.5 17.5 M18.5 20.5 L21.5 20.5", Tone::Accent, 1) + Solid(Outline::Box(19, 24, 21, 27));
}

Figure DrawingBadge()
{
    return Body(Outline::Box(15.5, 17.5, 27.5, 27.5), Tone::Paper, 1) + Solid("M18 19.5 L26 25 L18 25 Z", Tone::Accent);
}

Figure FourWays(const Figure& figure, double x, double y)
{
    return figure + figure.Turned(90, x, y) + figure.Turned(180, x, y) + figure.Turned(270, x, y);
}

Figure CubeOnCompass()
{
    // The arc leaves open the quarter from 225 to 315 degrees, at the top, where the cube stands
    // in front of the ring.
    return Line(Outline::Arc(16, 21.5, 11, 5.5, -45, 225), Tone::Ink, thinPen) +
           Glyphs::Cube().Scaled(0.68, 16, 16).Moved(0, -2.5);
}

Figure Turntable()
{
    return Line("M16 3 L16 17 M16 28 L16 29", Tone::Accent, 2.4) + Solid(Outline::Circle(16, 14, 3.5), Tone::Accent) +
           Arrow(Outline::Arc(16, 16, 13, 7, -125, -262)) + Line(Outline::Arc(16, 16, 13, 7, -55, 48));
}

Figure TurnedObject()
{
    return Arrow(Outline::Arc(16, 16, 11.5, 11.5, -25, 282), Tone::Ink, 4.5).Scaled(0.92, 16, 16) +
           Small(Glyphs::Cube(), 16, 16);
}

Figure PaperPlane()
{
    return Body("M13 19 L13 27 L18 22 Z", Tone::Accent) + Body("M28 4 L3 15 L13 19 L24 26 Z") + Line("M28 4 L13 19");
}

Figure FlatMoves()
{
    // The arrow's stem reaches the centre, so the four turned copies meet there as a cross. They
    // are separate marks, so their overlap is filled and not cut out by the even-odd rule.
    return Body(Outline::Box(5.5, 5.5, 26.5, 26.5, 1.5), Tone::Paper, 1) +
           FourWays(Solid("M15 16 L15 11 L12.5 11 L16 7 L19.5 11 L17 11 L17 16 Z", Tone::Accent), 16, 16);
}

Figure SmallLens(double x, double y)
{
    return (Line("M4.5 4.5 L8 8", Tone::Ink, 2.6) + Body(Outline::Circle(0, 0, 5.2), Tone::Paper, thinPen)).Moved(x, y);
}

Figure ZoomWindow()
{
    // Edges at half units let a pen of 1 cover whole pixels: the line at 5.5 fills 5 to 6 and
    // stays sharp.
    const Outline window = Outline::Box(5.5, 5.5, 22.5, 18.5);
    return Solid(window, Tone::Wash) + Line(window, Tone::Accent, 1) + Solid(Outline::Box(4, 4, 8, 8), Tone::Accent) +
           SmallLens(19, 18.5);
}

Figure ZoomAll()
{
    return FourWays(Line("M5 10 L5 5 L10 5", Tone::Accent), 16, 16) + SmallLens(15, 15);
}

void SaveButtons(const Studio& studio)
{
    const std::pair<std::string, Figure> buttons[] = {
        {"Facetbox", CubeOnCompass()},
        {"Reelcast", Glyphs::Film()},
        {"FullNav", Wheel(16, 11, 8, 5.4) + Solid(Outline::Circle(16, 16, 2.4), Tone::Accent)},
        {"EasyObject", LargeWheelFor(CubeBadge())},
        {"EasyBuilding", LargeWheelFor(BuildingBadge())},
        {"2DWheel", LargeWheelFor(DrawingBadge())},
        {"MiniFullNav", Wheel(16, 7.8, 8, 0)},
        {"MiniObject", MiniWheelFor(CubeBadge())},
        {"MiniBuilding", MiniWheelFor(BuildingBadge())},
        {"Pan", Fitted(Glyphs::Pan())},
        {"Orbit", Fitted(Glyphs::Orbit())},
        {"OrbitCon", Fitted(Turntable())},
        {"LookAt", Fitted(Glyphs::LookAt())},
        {"Zoom", Fitted(Glyphs::Zoom())},
        {"ZoomWin", ZoomWindow()},
        {"ZoomSel", Fitted(Glyphs::Lens()) + Solid(Outline::Box(10, 10, 17, 17, 1), Tone::Accent)},
        {"ZoomAll", ZoomAll()},
        {"Center", Fitted(Glyphs::Center())},
        {"Object", TurnedObject()},
        {"Walk", Fitted(Glyphs::Walk())},
        {"Fly", Fitted(PaperPlane())},
        {"2D", FlatMoves()},
    };
    for (const auto& [name, figure] : buttons) {
        studio.Save("NavBar" + name + ".png", Picture(buttonSize, buttonSize, figure, buttonStyle));
    }
}

// Controls, drawn to the pixel.

void SaveControls(const Studio& studio)
{
    struct Control {
        std::string name;
        Figure figure;
        PngKind kind = PngKind::Picture;
        int width = 8;
        int height = 8;
    };
    const Figure chevrons = Line("M1.5 1 L4 3.3 L6.5 1 M1.5 4.5 L4 6.8 L6.5 4.5", Tone::Ink, 1.3);
    // The dots are laid out for a canvas of 32 by 4. A quarter turn about (2, 2) takes (x, y) to
    // (4 - y, x), which fits them to the 4 by 32 one.
    const Figure dot = Solid(Outline::Box(15, 1, 17, 3));
    const Figure dots = dot.Moved(-4, 0) + dot + dot.Moved(4, 0);
    const Control controls[] = {
        {"Close", Line("M1.5 1.5 L6.5 6.5 M6.5 1.5 L1.5 6.5", Tone::Ink, 1.3)},
        {"Customize", Solid(Outline::Box(1, 1, 7, 2) + "M.5 3 L7.5 3 L4 7 Z")},
        // The bar shows this one half a pixel to the left of centre.
        {"Flyout", Solid("M1 2 L8 2 L4.5 6 Z"), PngKind::Palette},
        {"MoreVertical", chevrons},
        {"MoreHorizontal", chevrons.Turned(-90, 4, 4), PngKind::Palette},
        {"GripVertical", dots, PngKind::Palette, 32, 4},
        {"GripHorizontal", dots.Turned(90, 2, 2), PngKind::Palette, 4, 32},
    };
    // The largest of these has 32 * 4 = 128 pixels, so the palette images cannot exceed the 256
    // colours that StoreIndexed accepts.
    for (const auto& [name, figure, kind, width, height] : controls) {
        studio.Save("NavBar" + name + ".png", Picture(width, height, figure), kind);
    }
}

// Corners. They continue the lines and quads of the bar, so they have its default colours and widths.

constexpr int cornerSize = 8;
constexpr double cornerRadius = 6;
constexpr double borderWidth = 2;
constexpr Color borderColor = Palette::black.WithAlpha(0.5);
constexpr Color highlightColor = Palette::white.WithAlpha(0.25);
constexpr Color bodyColor = Rgb(0xE1E1E1).WithAlpha(0.65);
constexpr Color headerColor = Rgb(0xBBBBBB);

/// The quarter of a small bar that has its top left corner at (left, top).
Canvas Corner(double left, double top, Color body)
{
    // The whole bar is 16 by 16 and the canvas shows 8 by 8 of it; a left of -8 brings its right
    // half into view. The radius shrinks with the inset, 6, 4, 3, which keeps the arcs concentric
    // and the border evenly wide.
    const auto inset = [&](double by) {
        return Outline::Box(by, by, 2 * cornerSize - by, 2 * cornerSize - by, cornerRadius - by).Moved(left, top);
    };
    Canvas canvas(cornerSize, cornerSize);

    // Adding two shapes that share an edge leaves no seam between them.
    cairo_set_operator(canvas, CAIRO_OPERATOR_ADD);
    // Two nested boxes under the even-odd rule leave just the ring between them.
    Paint(canvas, inset(0) + inset(borderWidth), borderColor);
    Paint(canvas, inset(borderWidth), body);
    // ADD would sum the alphas of body and highlight, 0.65 + 0.25 = 0.9, where OVER gives 0.25 +
    // 0.75 * 0.65 = 0.74.
    cairo_set_operator(canvas, CAIRO_OPERATOR_OVER);
    Paint(canvas, inset(borderWidth) + inset(borderWidth + 1), highlightColor);
    return canvas;
}

void SaveCorners(const Studio& studio)
{
    for (const std::string corner : {"TL", "TR", "BL", "BR"}) {
        const double left = corner.ends_with('L') ? 0 : -cornerSize;
        const double top = corner.starts_with('T') ? 0 : -cornerSize;
        studio.Save("NavBarCorner" + corner + ".png", Corner(left, top, bodyColor));
        studio.Save("NavBarCorner" + corner + "S.png", Corner(left, top, headerColor));
    }
}

} // namespace

// The three steps are independent: each builds its own pictures and saves them under names of its
// own.
void DrawNavigationBar(const Studio& studio)
{
    SaveButtons(studio);
    SaveControls(studio);
    SaveCorners(studio);
}

} // namespace Artwork
