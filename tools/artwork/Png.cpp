/*
 * Turns a canvas into the bytes of a PNG file. EncodePng checks and prepares the pixels as the
 * kind of image demands, stores them in a Raster as direct samples or as palette indices, and
 * compresses that twice to keep the smaller result. Merging, bleeding and storing must run in that
 * order, since each works on the pixels the one before has left. Pixels that break the rules of
 * their kind make it throw.
 */
#include "Png.h"

#include <png.h>
#include <zlib.h>

#include <algorithm>
#include <map>
#include <set>
#include <stdexcept>

namespace Artwork {

namespace {

/// An image as libpng takes it.
struct Raster {
    int width = 0;
    int height = 0;
    int colorType = PNG_COLOR_TYPE_RGBA;
    std::vector<png_byte> samples; ///< RGBA, RGB, or indices when there is a palette.
    std::vector<png_color> palette;
    std::vector<png_byte> paletteAlpha;
};

/// Gives each transparent pixel the colour of the most opaque pixel that a filter may blend it with.
std::vector<Pixel> BleedColour(const std::vector<Pixel>& pixels, int width, int height)
{
    constexpr int reach = 2;
    // Colours are read from the original and written to the copy, so that a colour filled in here
    // is not passed on to pixels further away.
    std::vector<Pixel> bled = pixels;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (pixels[y * width + x].alpha != 0) {
                continue;
            }
            Pixel strongest;
            for (int row = std::max(y - reach, 0); row <= std::min(y + reach, height - 1); ++row) {
                for (int column = std::max(x - reach, 0); column <= std::min(x + reach, width - 1); ++column) {
                    const Pixel& neighbour = pixels[row * width + column];
                    strongest = neighbour.alpha > strongest.alpha ? neighbour : strongest;
                }
            }
            bled[y * width + x] = {strongest.red, strongest.green, strongest.blue, 0};
        }
    }
    return bled;
}

/// How far apart two pixels look, on any ground.
int Difference(const Pixel& a, const Pixel& b)
{
    // Colours are weighted by alpha: red 200 at alpha 128 and red 100 at 255 count as equal in
    // red, and the 127 between their alphas then decides.
    const auto apart = [&](int first, int second) { return std::abs(first * a.alpha - second * b.alpha) / 255; };
    return std::max({apart(a.red, b.red), apart(a.green, b.green), apart(a.blue, b.blue), std::abs(a.alpha - b.alpha)});
}

/// Smoothed edges bring thousands of shades that the eye cannot tell apart. Colours that fill an area stay exact.
void MergeRareShades(std::vector<Pixel>& pixels)
{
    constexpr int tolerance = 12;
    constexpr int smallestArea = 400;
    std::map<Pixel, int> counts;
    for (const Pixel& pixel : pixels) {
        ++counts[pixel];
    }
    std::vector<std::pair<Pixel, int>> commonestFirst(counts.begin(), counts.end());
    // Stable, so shades of equal count keep the map's order and the result is the same on each
    // run.
    std::ranges::stable_sort(commonestFirst, std::greater{}, &std::pair<Pixel, int>::second);

    std::vector<Pixel> kept;
    std::map<Pixel, Pixel> replacements;
    // Going from common to rare, a shade is compared only with kept ones that are at least as
    // common. It is replaced by a kept shade directly, so differences do not add up along a chain.
    for (const auto& entry : commonestFirst) {
        const Pixel shade = entry.first;
        const auto closest = std::ranges::min_element(kept, {}, [&](Pixel other) { return Difference(shade, other); });
        // On the first round there is no closest shade to dereference, so emptiness is tested
        // first.
        const bool merges = entry.second < smallestArea && !kept.empty() && Difference(shade, *closest) <= tolerance;
        replacements[shade] = merges ? *closest : kept.emplace_back(shade);
    }
    for (Pixel& pixel : pixels) {
        pixel = replacements[pixel];
    }
}

void StoreDirect(Raster& raster, const std::vector<Pixel>& pixels)
{
    for (const Pixel& pixel : pixels) {
        raster.samples.insert(raster.samples.end(), {pixel.red, pixel.green, pixel.blue});
        // RGB drops the alpha; EncodePng has made sure by then that it is 255 throughout.
        if (raster.colorType == PNG_COLOR_TYPE_RGBA) {
            raster.samples.push_back(pixel.alpha);
        }
    }
}

void StoreIndexed(Raster& raster, const std::vector<Pixel>& pixels)
{
    // The set is sorted and without duplicates, and a colour's position in it is its palette
    // index. At most 256 colours are let through, so the highest index, 255, fits in a byte.
    const std::set<Pixel> colours(pixels.begin(), pixels.end());
    if (colours.size() > PNG_MAX_PALETTE_LENGTH) {
        throw std::runtime_error("too many colours for a palette");
    }
    raster.colorType = PNG_COLOR_TYPE_PALETTE;
    for (const Pixel& colour : colours) {
        raster.palette.push_back({colour.red, colour.green, colour.blue});
        raster.paletteAlpha.push_back(colour.alpha);
    }
    for (const Pixel& pixel : pixels) {
        raster.samples.push_back(static_cast<png_byte>(std::distance(colours.begin(), colours.find(pixel))));
    }
}

void AppendToString(png_structp png, png_bytep bytes, std::size_t count)
{
    static_cast<std::string*>(png_get_io_ptr(png))->append(bytes, bytes + count);
}

std::string Compress(const Raster& raster, int filters)
{
    constexpr int bitDepth = 8;
    std::string file;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_set_write_fn(png, &file, AppendToString, nullptr);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, filters);
    png_set_compression_level(png, Z_BEST_COMPRESSION);
    png_set_compression_mem_level(png, MAX_MEM_LEVEL);

    const int colours = static_cast<int>(raster.palette.size());
    png_set_IHDR(png, info, raster.width, raster.height, bitDepth, raster.colorType, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_BASE, PNG_FILTER_TYPE_BASE);
    if (colours > 0) {
        png_set_PLTE(png, info, raster.palette.data(), colours);
        png_set_tRNS(png, info, raster.paletteAlpha.data(), colours, nullptr);
    }
    png_write_info(png, info);
    for (int y = 0; y < raster.height; ++y) {
        // Rows follow each other without padding: at 8 bits and a width of 32 a row takes 128
        // bytes as RGBA, 96 as RGB and 32 as indices.
        png_write_row(png, &raster.samples[y * png_get_rowbytes(png, info)]);
    }
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return file;
}

} // namespace

std::string EncodePng(const Canvas& canvas, PngKind kind)
{
    Raster raster{.width = canvas.Width(),
                  .height = canvas.Height(),
                  .colorType = kind == PngKind::OpaquePoster ? PNG_COLOR_TYPE_RGB : PNG_COLOR_TYPE_RGBA};
    std::vector<Pixel> pixels = canvas.Pixels();
    if (kind == PngKind::OpaquePoster && std::ranges::any_of(pixels, [](Pixel pixel) { return pixel.alpha != 255; })) {
        throw std::runtime_error("an opaque poster has a pixel that is not opaque");
    }
    if (kind == PngKind::Poster || kind == PngKind::OpaquePoster) {
        // Before the bleeding: two pixels of alpha 0 have a Difference of 0, so merging afterwards
        // could throw the bled colours together again.
        MergeRareShades(pixels);
    }
    if (kind != PngKind::KeyMap) {
        // Key maps keep their pixels as they are, since they are looked up by colour. In a palette
        // image the bled colours count towards the 256.
        pixels = BleedColour(pixels, raster.width, raster.height);
    } else if (std::ranges::any_of(pixels, [](Pixel pixel) { return pixel.alpha != 0 && pixel.alpha != 255; })) {
        throw std::runtime_error("a key map has a translucent pixel");
    }
    (kind == PngKind::Palette ? StoreIndexed : StoreDirect)(raster, pixels);

    // Flat colour and text pack best unfiltered, gradients filtered.
    const std::string plain = Compress(raster, PNG_FILTER_NONE);
    // Lets libpng choose a filter for each row.
    const std::string filtered = Compress(raster, PNG_ALL_FILTERS);
    return plain.size() <= filtered.size() ? plain : filtered;
}

} // namespace Artwork
