#pragma once

// The colours of the region maps. The widgets look sectors and buttons up by them.

#include "Palette.h"

namespace Artwork::Key {

constexpr Color red = Rgb(0xFF0000);
constexpr Color green = Rgb(0x00FF00);
constexpr Color blue = Rgb(0x0000FF);
constexpr Color yellow = Rgb(0xFFFF00);
constexpr Color cyan = Rgb(0x00FFFF);
constexpr Color magenta = Rgb(0xFF00FF);
constexpr Color darkRed = Rgb(0x800000);
constexpr Color darkGreen = Rgb(0x008000);
constexpr Color darkBlue = Rgb(0x000080);
constexpr Color olive = Rgb(0x808000);
constexpr Color purple = Rgb(0x800080);
constexpr Color gray = Rgb(0x808080);

} // namespace Artwork::Key
