/*
 * Checks what icons answer about their colour and opacity, without drawing them. Pixel icons are
 * asked for the colour under a point, and ColorAt turns a refusal into an empty optional, so blank
 * points and colours are tested through one call. A resource icon is asked for its opacity while a
 * test clock moves on.
 */
#include "support/Matchers.h"
#include "support/TestClock.h"

#include <Orvanto/interaction/Icons.h>

#include <limits>

namespace Orvanto::Testing {
namespace {

constexpr unsigned char fourPixels[] = {10, 20, 30, 255, 40, 50, 60, 1, 70, 80, 90, 255, 99, 99, 99, 0};

/// In bytes.
std::optional<Vector3> ColorAt(const PixelIcon2D& icon, const Vector2& point)
{
    Vector3 rgb;
    if (!icon.GetColor(point, rgb)) {
        return std::nullopt;
    }
    return Vector3(std::round(rgb.x * 255), std::round(rgb.y * 255), std::round(rgb.z * 255));
}

TEST(PixelIconTest, SamplesWithTheTopRowFirstAndColumnsRoundedUp)
{
    PixelIcon2D icon(2, 2, fourPixels, PixelIcon2D::PIXEL_FORMAT_RGBA);
    icon.SetPosition({1, 1});
    icon.SetSize(2, 2);
    EXPECT_EQ(ColorAt(icon, {0, 1.5}), Vector3(10, 20, 30));
    // Half a unit into a width of 2 is 0.5 columns, which rounds up to column 1.
    EXPECT_EQ(ColorAt(icon, {0.5, 1.5}), Vector3(40, 50, 60));
    EXPECT_EQ(ColorAt(icon, {0, 0.5}), Vector3(70, 80, 90));

    const double nan = std::numeric_limits<double>::quiet_NaN();
    // At {1.5, 1.5} the column is 1.5, which rounds up to 2, past the last one, although the point
    // lies within the bounds.
    for (const Vector2 blank : {Vector2(0.5, 0.5), {1.5, 1.5}, {-1, 1}, {0, 0}, {0, 2.1}, {1e30, -1e30}, {nan, nan}}) {
        EXPECT_FALSE(ColorAt(icon, blank)) << blank.x << ", " << blank.y;
    }

    PixelIcon2D swapped(2, 2, fourPixels, PixelIcon2D::PIXEL_FORMAT_BGRA);
    swapped.SetBounds(icon.GetBounds());
    EXPECT_EQ(ColorAt(swapped, {0, 1.5}), Vector3(30, 20, 10));
}

TEST(PixelIconTest, IconWithoutPixelsOrAreaHasNoColour)
{
    EXPECT_FALSE(ColorAt(PixelIcon2D(2, 2, fourPixels, PixelIcon2D::PIXEL_FORMAT_RGBA), {}));

    for (PixelIcon2D empty : {PixelIcon2D(2, 2, nullptr, PixelIcon2D::PIXEL_FORMAT_RGBA),
                              PixelIcon2D(-2, -2, fourPixels, PixelIcon2D::PIXEL_FORMAT_RGBA)}) {
        empty.SetSize(2, 2);
        EXPECT_EQ(empty.GetImagePixels(), nullptr);
        EXPECT_FALSE(ColorAt(empty, {-1, 0.5}));
    }
}

TEST(IconTest, OpacityFadesWithTimeAndNeverGoesBelowZero)
{
    TestClock clock;
    ResourceIcon2D icon(ID_TEX_FBhome);
    icon.SetOpacity(0.75);
    EXPECT_EQ(icon.GetChangingInTimeOpacity().GetValue(), 0.75);

    // The value falls from 1 to -1 over 2, so it is 0.5 after 0.5. After 1.5 it would be -0.5,
    // which the copy reports as 0.
    icon.GetChangingInTimeOpacity().Start(1, -1, 2, ChangingInTimeValue::INTERPOLATION_LINEAR_CLAMP);
    EXPECT_EQ(icon.GetOpacity(), 1);
    clock.Advance(0.5);
    const ResourceIcon2D copy = icon;
    EXPECT_EQ(icon.GetOpacity(), 0.5);

    // Ends the fade of this icon only; the copy made in mid-fade carries on with its own.
    icon.SetOpacity(0.25);
    clock.Advance(1);
    EXPECT_EQ(icon.GetOpacity(), 0.25);
    EXPECT_EQ(copy.GetOpacity(), 0);
}

} // namespace
} // namespace Orvanto::Testing
