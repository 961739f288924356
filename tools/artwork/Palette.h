#pragma once

// The colours of all the artwork: slate ink on pale paper and one blue accent. They are the default colours of the
// cube and the toolbar, so that what is drawn from images and what is drawn from geometry look like one product.

namespace Artwork {

/// Components from 0 to 1, not premultiplied.
struct Color {
    double red = 0;
    double green = 0;
    double blue = 0;
    double alpha = 1;

    constexpr Color WithAlpha(double newAlpha) const { return {red, green, blue, newAlpha}; }
};

/// From 0xRRGGBB.
constexpr Color Rgb(unsigned hex)
{
    return {(hex >> 16 & 0xFF) / 255.0, (hex >> 8 & 0xFF) / 255.0, (hex & 0xFF) / 255.0};
}

namespace Palette {

constexpr Color ink = Rgb(0x242B36);        ///< Text and glyphs: the cube's label colour.
constexpr Color softInk = Rgb(0x5B6675);    ///< Secondary text and outlines.
constexpr Color rule = Rgb(0xB4BCC6);       ///< Dividers, and what is disabled.
constexpr Color panel = Rgb(0xE1E4E8);      ///< Bodies that lie behind paper.
constexpr Color paper = Rgb(0xF7F8FA);      ///< Bodies that carry text and glyphs.
constexpr Color accent = Rgb(0x0160BF);     ///< The outline colour of the cube and the toolbar.
constexpr Color accentDeep = Rgb(0x014489); ///< Pressed.
constexpr Color accentSky = Rgb(0x81BFFE);  ///< The accent on dark ground: the cube's active compass letter.
constexpr Color accentWash = Rgb(0xB5D6F2); ///< Under the pointer: the hover colour of the cube and the toolbar.
constexpr Color white = Rgb(0xFFFFFF);
constexpr Color black = Rgb(0x000000);
constexpr Color clear = white.WithAlpha(0);

} // namespace Palette

} // namespace Artwork
