#pragma once

#include "camera/Geometry.h"

#include <Orvanto/camera/Box.h>
#include <Orvanto/camera/CameraOperations.h>

namespace Orvanto {

/// The host's viewport, in overlay pixels: x from the left edge, y upward from the bottom edge. Everything here is
/// defined for any int and for a viewport with no area.
struct Viewport {
    constexpr Viewport(int width, int height) : width(std::max(width, 0)), height(std::max(height, 0)) {}

    explicit Viewport(const CameraOperations& engine)
        : Viewport(engine.GetApplicationParameters().viewportWidth, engine.GetApplicationParameters().viewportHeight)
    {}

    constexpr bool IsEmpty() const { return width == 0 || height == 0; }
    constexpr Vector2 Size() const { return Vector2(width, height); }
    constexpr Vector2 Center() const { return Size() * 0.5; }
    constexpr Box2 Box() const { return {Center(), Center()}; }

    /// Turns an overlay row into the engine's, which counts downward from the top edge, and back.
    constexpr int FlipY(int y) const { return SaturateToInt(height - 1.0 - y); }

    /// Where a pointer shows that has wrapped around the edges any number of times. 0 along an empty axis.
    constexpr Vector2 Wrap(int x, int y) const { return Vector2(WrapInto(x, width), WrapInto(y, height)); }

    /// As `Wrap`, but only a pointer beyond an edge is brought in, and a whole number of turns to the left or below
    /// lands on the far edge: a pointer on any edge stays there.
    constexpr Vector2 WrapBeyondEdges(int x, int y) const { return Vector2(BringInto(x, width), BringInto(y, height)); }

    /// As `Wrap`, but a pointer that has reached the left or the bottom edge is already on the opposite one.
    constexpr Vector2 WrapEagerly(int x, int y) const
    {
        const Vector2 wrapped = Wrap(x, y);
        return {x <= 0 && wrapped.x == 0 ? width : wrapped.x, y <= 0 && wrapped.y == 0 ? height : wrapped.y};
    }

    /// Half of what the camera shows here at a depth, taken as a symmetric view and fitted by the host.
    Vector2 HalfViewAt(const CameraParameters& camera, double depth) const
    {
        Vector2 half = IsOrthographic(camera) ? Vector2(camera.orthoWidth, camera.orthoHeight) * 0.5
                                              : ViewSlopes(camera).WiderHalves() * depth;
        AdjustForAspectRatio(camera, width, height, half.x, half.y);
        return half;
    }

    int width;
    int height;

private:
    static constexpr int WrapInto(int value, int size)
    {
        const int remainder = size > 0 ? value % size : 0;
        return remainder < 0 ? remainder + size : remainder;
    }

    static constexpr int BringInto(int value, int size)
    {
        if (size == 0) {
            return 0;
        }
        return value < 0 ? size + value % size : value > size ? value % size : value;
    }
};

} // namespace Orvanto
