/*
 * Makes the cairo context behind a canvas and reads the finished picture back as pixels with
 * straight alpha.
 */
#include "Canvas.h"

#include <cstring>
#include <stdexcept>

namespace Artwork {

namespace {

cairo_t* CreateContext(int width, int height)
{
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* context = cairo_create(surface);
    // The context keeps its own reference to the surface, so destroying the context later frees
    // both.
    cairo_surface_destroy(surface);
    return context;
}

Pixel Unpremultiplied(std::uint32_t argb)
{
    const auto alpha = static_cast<std::uint8_t>(argb >> 24);
    if (alpha == 0) {
        return {};
    }
    const auto channel = [&](int shift) {
        // Adding half of alpha rounds to the nearest value: 64 under alpha 128 gives (16320 + 64)
        // / 128 = 128.
        return static_cast<std::uint8_t>((((argb >> shift) & 0xFF) * 255 + alpha / 2) / alpha);
    };
    return {channel(16), channel(8), channel(0), alpha};
}

} // namespace

Canvas::Canvas(int width, int height) : context(CreateContext(width, height), cairo_destroy) {}

std::vector<Pixel> Canvas::Pixels() const
{
    // A cairo error sticks to its context, so one check here catches a drawing call that failed
    // earlier.
    if (const cairo_status_t status = cairo_status(context.get()); status != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error(cairo_status_to_string(status));
    }
    cairo_surface_flush(Surface());
    const unsigned char* row = cairo_image_surface_get_data(Surface());
    std::vector<Pixel> pixels;
    // Rows may be padded, so the stride, not the width, leads to the next one.
    for (int y = 0; y < Height(); ++y, row += cairo_image_surface_get_stride(Surface())) {
        for (int x = 0; x < Width(); ++x) {
            std::uint32_t argb = 0;
            std::memcpy(&argb, row + x * sizeof argb, sizeof argb);
            pixels.push_back(Unpremultiplied(argb));
        }
    }
    return pixels;
}

} // namespace Artwork
