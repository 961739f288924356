#pragma once

#include <cairo.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace Artwork {

/// Straight, not premultiplied, alpha.
struct Pixel {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    std::uint8_t alpha = 0;

    auto operator<=>(const Pixel&) const = default;
};

/// A picture being drawn, transparent at first. It stands in for its cairo context:
///
///     Canvas canvas(32, 32);
///     cairo_arc(canvas, 16, 16, 8, 0, 2 * std::numbers::pi);
///     cairo_fill(canvas);
class Canvas {
public:
    Canvas(int width, int height);

    operator cairo_t*() const { return context.get(); }
    cairo_surface_t* Surface() const { return cairo_get_target(context.get()); }
    int Width() const { return cairo_image_surface_get_width(Surface()); }
    int Height() const { return cairo_image_surface_get_height(Surface()); }

    /// Row by row from the top. Throws when cairo has refused a drawing call.
    std::vector<Pixel> Pixels() const;

private:
    std::unique_ptr<cairo_t, decltype(&cairo_destroy)> context;
};

/// Puts a context's transformation, clip, source and line style back at the end of the scope.
class SavedState {
public:
    explicit SavedState(cairo_t* cr) : cr(cr) { cairo_save(cr); }
    ~SavedState() { cairo_restore(cr); }
    SavedState(const SavedState&) = delete;
    SavedState& operator=(const SavedState&) = delete;

private:
    cairo_t* cr;
};

} // namespace Artwork
