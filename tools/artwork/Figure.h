#pragma once

#include "Canvas.h"
#include "Outline.h"
#include "Palette.h"

namespace Artwork {

/// The part a mark plays in its figure. A `FigureStyle` gives each its colour.
enum class Tone {
    Ink,
    Accent,
    Paper, ///< The inside of a closed shape, such as a lens.
    Wash   ///< An inside that is picked out.
};

/// An outline, filled or drawn with a round pen.
struct Mark {
    Outline outline;
    Tone tone = Tone::Ink;
    double penWidth = 0; ///< 0 fills.
};

/// A small drawing: marks from back to front.
struct Figure {
    std::vector<Mark> marks;

    Figure operator+(const Figure& above) const;
    Figure Moved(double dx, double dy) const;
    /// Pens grow and shrink with the figure.
    Figure Scaled(double factor, double aboutX, double aboutY) const;
    Figure Turned(double degrees, double aboutX, double aboutY) const;
    Figure Mirrored(double aboutX) const;
};

Figure Solid(const Outline& outline, Tone tone = Tone::Ink);
Figure Line(const Outline& outline, Tone tone = Tone::Ink, double penWidth = 2);
/// Filled, with its corners rounded by a thin pen.
Figure Soft(const Outline& outline, Tone tone = Tone::Ink);
/// Filled with `inside` and outlined in ink.
Figure Body(const Outline& outline, Tone inside = Tone::Paper, double penWidth = 2);
/// A line with a head beyond its end.
Figure Arrow(const Outline& shaft, Tone tone = Tone::Ink, double headLength = 5);

struct FigureStyle {
    Color ink = Palette::ink;
    Color accent = Palette::accent;
    Color paper = Palette::white;
    Color wash = Palette::accentWash;
    Color halo = Palette::clear; ///< A rim around the whole figure, which sets it off from any scene.
    double haloWidth = 1;        ///< In the figure's own units.
    double weight = 1;           ///< Multiplies the pens. Figures drawn small want more.

    Color Of(Tone tone) const;
};

/// Everything in `color`, with insides left open.
constexpr FigureStyle OneColor(Color color, double weight = 1)
{
    return {.ink = color, .accent = color, .paper = Palette::clear, .wash = Palette::clear, .weight = weight};
}

/// Draws in the context's user space and leaves its state as it was.
void Draw(cairo_t* cr, const Figure& figure, const FigureStyle& style = {});

/// The figure alone on a canvas, a unit to a pixel.
Canvas Picture(int width, int height, const Figure& figure, const FigureStyle& style = {});

/// Fills the outline, or draws it with a pen of that width, in any colour.
void Paint(cairo_t* cr, const Outline& outline, const Color& color, double penWidth = 0);

/// Fills the context's current path.
void FillPath(cairo_t* cr, const Color& color);

} // namespace Artwork
