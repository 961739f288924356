/*
 * Each glyph is composed from path data and outlines on a 32-unit grid, with + placing later parts
 * in front. Nothing is drawn until DrawGlyph maps that grid to the wanted place and size and
 * passes the figure to Draw.
 */
#include "Glyphs.h"

namespace Artwork {

void DrawGlyph(cairo_t* cr, const Figure& glyph, double x, double y, double size, const FigureStyle& style)
{
    const SavedState saved(cr);
    // The later call acts on the glyph's coordinates first: they are scaled, then moved. For size
    // 20 at x = 50, grid x 16 becomes 10 and then 50.
    cairo_translate(cr, x - size / 2, y - size / 2);
    cairo_scale(cr, size / glyphGrid, size / glyphGrid);
    Draw(cr, glyph, style);
}

namespace Glyphs {

Figure Orbit()
{
    return Solid(Outline::Circle(16, 16, 4), Tone::Accent) +
           Arrow(Outline::Arc(16, 16, 13, 9.5, 42, -255), Tone::Ink, 5).Turned(-25, 16, 16);
}

Figure Pan()
{
    return Body("M10 18 L10 8 C10 5.3 14 5.3 14 8 L14 6 C14 3.3 18 3.3 18 6 L18 7 C18 4.3 22 4.3 22 7 L22 11 "
                "C22 8.3 26 8.3 26 11 L26 20 C26 25 23 28 18 28 C14 28 12 27 10 24.4 L4.8 17.8 "
                "C3.2 15.6 5.8 13.4 7.7 15.4 Z") +
           Line("M14 8 L14 15 M18 7 L18 15 M22 11 L22 15");
}

Figure Lens()
{
    // The handle comes first so that the lens hides its round end, which reaches back to about 8.9
    // from the centre, inside the radius of 9.
    return Line("M20.5 20.5 L27 27", Tone::Ink, 3.5) + Body(Outline::Circle(13, 13, 9));
}

Figure Zoom()
{
    return Lens() + Line("M9 13 L17 13 M13 9 L13 17", Tone::Accent);
}

Figure Look()
{
    return Body("M3 16 C6 10.5 10.5 8 16 8 C21.5 8 26 10.5 29 16 C26 21.5 21.5 24 16 24 C10.5 24 6 21.5 3 16 Z") +
           Solid(Outline::Circle(16, 16, 4.5), Tone::Accent);
}

Figure LookAt()
{
    return Body("M15 9 L28 4 L28 28 L15 23 Z", Tone::Wash) + Arrow("M6 16 L18 16", Tone::Accent);
}

Figure Walk()
{
    return Solid(Outline::Circle(18, 5.5, 3), Tone::Accent) + Line("M16.6 12 L15 18.5", Tone::Ink, 4) +
           Line("M15 18.5 L19.5 22.5 L20.5 28 M14.6 19 L13.2 23.5 L9.5 28", Tone::Ink, 2.6) +
           Line("M16.5 11 L11.3 13.3 L10 17 M17.3 11.5 L20 15.3 L23.5 16.6");
}

Figure Rewind()
{
    const Outline triangle = "M15 8.5 L15 23.5 L4 16 Z";
    return Soft(triangle.Moved(11.5, 0), Tone::Accent) + Soft(triangle);
}

Figure Center()
{
    return Line(Outline::Circle(16, 16, 9) + "M16 3 L16 9 M16 23 L16 29 M3 16 L9 16 M23 16 L29 16") +
           Solid(Outline::Circle(16, 16, 3.5), Tone::Accent);
}

Figure UpDown()
{
    // The shaft ends at y = 9 and the head adds 6, so the tip is at 3. The half turn about the
    // middle puts the other tip at 29.
    const Figure up = Arrow("M16 12 L16 9", Tone::Ink, 6);
    return up + up.Turned(180, 16, 16) + Line("M8 16 L24 16", Tone::Accent);
}

Figure Forward()
{
    return Soft("M16 5 L26 14 L19.5 14 L22.5 27 L9.5 27 L12.5 14 L6 14 Z");
}

Figure Close()
{
    return Line("M8 8 L24 24 M24 8 L8 24", Tone::Ink, 3);
}

Figure MenuArrow()
{
    return Line("M7 12 L16 21 L25 12", Tone::Ink, 3);
}

Figure Cube()
{
    const Outline silhouette = "M16 4 L27 9.5 L27 22.5 L16 28 L5 22.5 L5 9.5 Z";
    // The left face is the part of the paper silhouette that the top and right faces leave
    // uncovered. The edges come last, so no face covers them.
    return Solid(silhouette, Tone::Paper) + Solid("M16 4 L27 9.5 L16 15 L5 9.5 Z", Tone::Accent) +
           Solid("M16 15 L27 9.5 L27 22.5 L16 28 Z", Tone::Wash) +
           Line(silhouette + "M5 9.5 L16 15 L27 9.5 M16 15 L16 28");
}

Figure Building()
{
    return Body("M19 14 L27 14 L27 28 L19 28 Z", Tone::Wash) + Body("M5 4 L19 4 L19 28 L5 28 Z") +
           Line("M9 9 L15 9 M9 14 L15 14 M9 19 L15 19", Tone::Accent) + Line("M12 24 L12 28");
}

Figure Film()
{
    Figure film = Solid(Outline::Box(4, 5, 28, 27, 2.5)) + Solid(Outline::Box(6, 11, 26, 21), Tone::Paper) +
                  Solid("M13 12 L20.5 16 L13 20 Z", Tone::Accent);
    // Five holes 2 wide with gaps of 2, from 7 to 25. The copies 16 lower form the bottom row,
    // from y 23 to 25.
    for (const double left : {7, 11, 15, 19, 23}) {
        const Figure hole = Solid(Outline::Box(left, 7, left + 2, 9), Tone::Paper);
        film = film + hole + hole.Moved(0, 16);
    }
    return film;
}

} // namespace Glyphs

} // namespace Artwork
