// The cursors: dark figures with a light outline, as SVG documents that keep to the Tiny 1.2 profile.

#include "Families.h"
#include "Glyphs.h"

#include <Orvanto/resources/CursorHotspots.h>

#include <cmath>
#include <iomanip>
#include <sstream>

namespace Artwork {

namespace {

constexpr double outlineWidth = 1.25;

std::string Hex(const Color& color)
{
    std::ostringstream text;
    text << '#' << std::hex << std::setfill('0');
    for (const double component : {color.red, color.green, color.blue}) {
        text << std::setw(2) << std::lround(component * 255);
    }
    return text.str();
}

void WritePath(std::ostream& svg, const Outline& outline, const Color& color, double penWidth)
{
    svg << "<path d=\"" << outline.PathData() << '"';
    if (penWidth > 0) {
        svg << " stroke=\"" << Hex(color) << "\" stroke-width=\"" << penWidth << "\"/>\n";
    } else {
        svg << " fill=\"" << Hex(color) << "\"/>\n";
    }
}

std::string Document(const Figure& figure)
{
    constexpr int size = Orvanto::CURSOR_VIEW_BOX_SIZE;
    std::ostringstream svg;
    svg << R"(<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" width=")" << size
        << R"(" height=")" << size << R"(" viewBox="0 0 )" << size << ' ' << size
        << R"(" fill="none" fill-rule="evenodd" stroke-linecap="round" stroke-linejoin="round">)" << '\n';
    for (const Mark& mark : figure.marks) {
        WritePath(svg, mark.outline, Palette::white, mark.penWidth + 2 * outlineWidth);
    }
    for (const Mark& mark : figure.marks) {
        WritePath(svg, mark.outline, FigureStyle().Of(mark.tone), mark.penWidth);
    }
    svg << "</svg>\n";
    return svg.str();
}

/// Without its pale insides, which would hide what the user is aiming at.
Figure SeeThrough(Figure figure)
{
    std::erase_if(figure.marks, [](const Mark& mark) { return mark.tone == Tone::Paper; });
    return figure;
}

/// Shrinks a glyph to a cursor's size and moves its point (x, y) to the cursor's hotspot.
Figure Aimed(const Figure& glyph, Orvanto::CursorID cursor, double x = glyphMiddle, double y = glyphMiddle)
{
    const Orvanto::CursorHotspot hotspot = Orvanto::GetCursorHotspot(cursor);
    return glyph.Scaled(0.85, x, y).Moved(hotspot.x - x, hotspot.y - y);
}

/// An arrow with its tip at the origin, and the cube that it steers.
Figure CubePointer(const Outline& arrow)
{
    return Aimed(Solid(arrow) + Glyphs::Cube().Scaled(0.58, 0, 0).Moved(13, 14), Orvanto::ID_CUR_FBPointer, 0, 0);
}

/// A dart for each way of walking, and one with a trail for each way of running.
void SaveWalkDirections(const Studio& studio)
{
    const Figure walking = Soft("M16 6 L24 24 L16 19.5 L8 24 Z");
    const Figure running = Soft("M16 3.5 L23.5 19 L16 15 L8.5 19 Z") + Line("M10 25 L16 21.5 L22 25", Tone::Accent, 3);
    double heading = 0;
    for (const std::string way : {"F", "FR", "R", "BR", "B", "BL", "L", "FL"}) {
        studio.SaveCursor("GDWalk" + way + ".svg", Document(walking.Turned(heading, glyphMiddle, glyphMiddle)));
        studio.SaveCursor("GDWalkFast" + way + ".svg", Document(running.Turned(heading, glyphMiddle, glyphMiddle)));
        heading += 45;
    }
}

} // namespace

void DrawCursors(const Studio& studio)
{
    using namespace Orvanto;
    const Figure noEntry = Line(Outline::Circle(16, 16, 10.5) + "M8.7 8.7 L23.3 23.3", Tone::Ink, 3);
    const std::pair<std::string, Figure> cursors[] = {
        {"GDBlank", {}},
        {"GDOrbit", Aimed(Glyphs::Orbit(), ID_CUR_GDOrbit)},
        {"GDZoom", Aimed(SeeThrough(Glyphs::Zoom()), ID_CUR_GDZoom, 13, 13)},
        {"GDPan", Aimed(Glyphs::Pan(), ID_CUR_GDPan)},
        {"GDLook", Aimed(Glyphs::Look(), ID_CUR_GDLook)},
        {"GDLookSurface", Aimed(Glyphs::LookAt(), ID_CUR_GDLookSurface, 21, 16)},
        {"GDWalk", Aimed(Glyphs::Walk(), ID_CUR_GDWalk)},
        {"GDInvalidArea", Aimed(noEntry, ID_CUR_GDInvalidArea)},
        {"GDRewind", Aimed(Glyphs::Rewind(), ID_CUR_DEFAULT)},
        {"FBPointer", CubePointer("M0 0 L15 15 L6.4 15 L0 21.2 Z")},
        {"FBPointerMac", CubePointer("M0 0 L13 13 L7.8 13.4 L10.6 20 L7.4 21.4 L4.6 14.8 L0 18.6 Z")},
    };
    for (const auto& [name, figure] : cursors) {
        studio.SaveCursor(name + ".svg", Document(figure));
    }
    SaveWalkDirections(studio);
}

} // namespace Artwork
