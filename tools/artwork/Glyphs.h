#pragma once

// The signs that the widgets and cursors share, so that an action looks the same wherever it is offered.
//
//     DrawGlyph(cr, Glyphs::Orbit(), x, y, 20);                                 // ink and accent
//     DrawGlyph(cr, Glyphs::Close(), x, y, 10, OneColor(Palette::white, 1.5));  // small, on the accent

#include "Figure.h"

namespace Artwork {

/// Glyphs are drawn in a square of this side, with a pen of 2 and a margin of about 3.
constexpr double glyphGrid = 32;
constexpr double glyphMiddle = glyphGrid / 2;

/// Draws the glyph's square `size` wide, centred on (x, y). Below a size of 20 a weight of 1.2 to 1.5 reads better.
void DrawGlyph(cairo_t* cr, const Figure& glyph, double x, double y, double size, const FigureStyle& style = {});

namespace Glyphs {

Figure Orbit();
Figure Pan();
Figure Lens(); ///< A magnifier with nothing in it, centred on (13, 13).
Figure Zoom();
Figure Look();
Figure LookAt();
Figure Walk();
Figure Rewind();
Figure Center();
Figure UpDown();
Figure Forward();
Figure Close();
Figure MenuArrow();
Figure Cube();
Figure Building();
Figure Film();

} // namespace Glyphs

} // namespace Artwork
