/*
 * Small drawings are built here as lists of marks and painted with cairo. The factories wrap an
 * outline in one or two marks, + stacks the right-hand figure in front of the left, and the
 * transforms return changed copies. Colours stay symbolic as tones until Draw looks them up in a
 * FigureStyle. Draw paints the halo first, if it shows at all, and then hands the marks to Paint
 * from back to front.
 */
#include "Figure.h"

namespace Artwork {
namespace {

template <typename Change>
Figure EachMark(Figure figure, Change change)
{
    for (Mark& mark : figure.marks) {
        change(mark);
    }
    return figure;
}

void SetSource(cairo_t* cr, const Color& color)
{
    cairo_set_source_rgba(cr, color.red, color.green, color.blue, color.alpha);
}

/// Painted opaque and then faded as a whole, so that it is no denser where marks overlap.
void DrawHalo(cairo_t* cr, const Figure& figure, const FigureStyle& style)
{
    const SavedState saved(cr);
    cairo_push_group(cr);
    for (const Mark& mark : figure.marks) {
        // A stroke is centred on its outline, so the rim needs twice its width: a pen of 2 with a
        // halo of 1 is stroked at 4 and shows 1 on each side. A filled mark has pen 0 and is
        // stroked at 2, so the halo follows its edge and does not fill it.
        Paint(cr, mark.outline, style.halo.WithAlpha(1), mark.penWidth * style.weight + 2 * style.haloWidth);
    }
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, style.halo.alpha);
}

} // namespace

Figure Figure::operator+(const Figure& above) const
{
    Figure both = *this;
    both.marks.insert(both.marks.end(), above.marks.begin(), above.marks.end());
    return both;
}

Figure Figure::Moved(double dx, double dy) const
{
    return EachMark(*this, [&](Mark& mark) { mark.outline = mark.outline.Moved(dx, dy); });
}

Figure Figure::Scaled(double factor, double aboutX, double aboutY) const
{
    return EachMark(*this, [&](Mark& mark) {
        mark.outline = mark.outline.Scaled(factor, factor, aboutX, aboutY);
        mark.penWidth *= factor;
    });
}

Figure Figure::Turned(double degrees, double aboutX, double aboutY) const
{
    return EachMark(*this, [&](Mark& mark) { mark.outline = mark.outline.Turned(degrees, aboutX, aboutY); });
}

Figure Figure::Mirrored(double aboutX) const
{
    // Only the outline is scaled by -1. Figure::Scaled would make the pen width negative too, and
    // Paint would then fill the mark.
    return EachMark(*this, [&](Mark& mark) { mark.outline = mark.outline.Scaled(-1, 1, aboutX, 0); });
}

Figure Solid(const Outline& outline, Tone tone)
{
    return {{{outline, tone, 0}}};
}

Figure Line(const Outline& outline, Tone tone, double penWidth)
{
    return {{{outline, tone, penWidth}}};
}

Figure Soft(const Outline& outline, Tone tone)
{
    return Solid(outline, tone) + Line(outline, tone, 1);
}

Figure Body(const Outline& outline, Tone inside, double penWidth)
{
    return Solid(outline, inside) + Line(outline, Tone::Ink, penWidth);
}

Figure Arrow(const Outline& shaft, Tone tone, double headLength)
{
    constexpr double headSpread = 1.4;
    return Line(shaft, tone) + Soft(shaft.ArrowHead(headLength, headLength * headSpread), tone);
}

Color FigureStyle::Of(Tone tone) const
{
    // Indexed by the enumerator's value, so the order must match Tone.
    const Color colors[] = {ink, accent, paper, wash};
    return colors[static_cast<int>(tone)];
}

void Draw(cairo_t* cr, const Figure& figure, const FigureStyle& style)
{
    if (style.halo.alpha > 0) {
        DrawHalo(cr, figure, style);
    }
    for (const Mark& mark : figure.marks) {
        Paint(cr, mark.outline, style.Of(mark.tone), mark.penWidth * style.weight);
    }
}

Canvas Picture(int width, int height, const Figure& figure, const FigureStyle& style)
{
    Canvas canvas(width, height);
    Draw(canvas, figure, style);
    return canvas;
}

void Paint(cairo_t* cr, const Outline& outline, const Color& color, double penWidth)
{
    const SavedState saved(cr);
    // Drops any path the caller had begun, which would otherwise be painted too.
    cairo_new_path(cr);
    outline.Trace(cr);
    SetSource(cr, color);
    if (penWidth > 0) {
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_set_line_width(cr, penWidth);
        cairo_stroke(cr);
    } else {
        // With the even-odd rule an outline added inside another cuts a hole, whichever way the
        // two run.
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
        cairo_fill(cr);
    }
}

void FillPath(cairo_t* cr, const Color& color)
{
    const SavedState saved(cr);
    SetSource(cr, color);
    cairo_fill(cr);
}

} // namespace Artwork
