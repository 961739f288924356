#pragma once

#include "Canvas.h"

#include <string>

namespace Artwork {

enum class PngKind {
    Picture, ///< RGBA. Transparent pixels take their neighbours' colour, so a filtered edge shows no dark fringe.
    Poster,  ///< The same with rare shades replaced by close common ones, which makes a large picture much smaller.
    Palette, ///< The same with a palette; at most 256 colours.
    OpaquePoster, ///< A poster in RGB, without alpha. Every pixel must be opaque, so that no transparency is lost.
    KeyMap,       ///< RGBA, exactly as drawn. Every pixel must be opaque or fully transparent.
};

/// The bytes of an 8-bit PNG file; the same canvas always gives the same bytes. Throws when it is not of that kind.
std::string EncodePng(const Canvas& canvas, PngKind kind);

} // namespace Artwork
