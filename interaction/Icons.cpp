/*
 * Gives flat icons their opacity and finds the colour under a point. Opacity is a plain number
 * until a chain that changes in time is asked for, and reads and writes then go to that chain. A
 * pixel icon copies its image, so that a point can be tested against it later.
 */
#include <Orvanto/interaction/Icons.h>

#include <cstddef>
#include <utility>

namespace Orvanto {
namespace {

constexpr std::size_t bytesPerPixel = 4;
constexpr std::size_t alphaByte = 3;
constexpr double fullIntensity = 255;

} // namespace

Icon2D::~Icon2D() = default;

void Icon2D::GetIcon2DCoords(const Vector2& point, Vector2& out) const
{
    bounds.GetLocalCoords(point, out);
}

double Icon2D::GetOpacity() const
{
    return Math::Max(fade ? fade->GetValue() : steadyOpacity, 0);
}

void Icon2D::SetOpacity(double value)
{
    if (fade) {
        fade->SetValue(value);
    } else {
        steadyOpacity = value;
    }
}

ChangingInTimeValueChain& Icon2D::GetChangingInTimeOpacity()
{
    // The first call starts the chain from the steady opacity, which is not read again afterwards.
    return fade ? *fade : fade.emplace(steadyOpacity);
}

PixelIcon2D::PixelIcon2D(int width, int height, const unsigned char* source, PixelFormat pixelFormat)
    : width(width), height(height), pixelFormat(pixelFormat)
{
    if (width > 0 && height > 0 && source) {
        // bytesPerPixel comes first, so that the product is taken in std::size_t and not in int.
        pixels.assign(source, source + bytesPerPixel * width * height);
    }
}

bool PixelIcon2D::GetColor(const Vector2& point, Vector3& rgb) const
{
    if (pixels.empty() || GetWidth() == 0 || GetHeight() == 0) {
        return false;
    }
    const Vector2 offset = point - GetBounds().Min();
    const double column = std::ceil(offset.x / GetWidth() * width);
    // Rows count from the top, while y grows upwards: with 10 rows and a height of 20, offset.y 15
    // gives row 2.
    const double row = std::floor((1 - offset.y / GetHeight()) * height);
    const bool inside = column >= 0 && column < width && row >= 0 && row < height;
    if (!inside) {
        return false;
    }

    const std::size_t index = static_cast<std::size_t>(row) * width + static_cast<std::size_t>(column);
    const unsigned char* pixel = &pixels[index * bytesPerPixel];
    if (pixel[alphaByte] == 0) {
        return false;
    }
    rgb = {pixel[0] / fullIntensity, pixel[1] / fullIntensity, pixel[2] / fullIntensity};
    if (pixelFormat == PIXEL_FORMAT_BGRA) {
        std::swap(rgb.x, rgb.z);
    }
    return true;
}

Icon3D::~Icon3D() = default;

} // namespace Orvanto
