#pragma once

#include "camera/Geometry.h"

#include <Orvanto/cube/FacetboxParameters.h>

namespace Orvanto::Cube {

/// The width of the cube together with its compass, if it shows one.
inline int WidthWithCompass(const FacetboxParameters& parameters, int screenSize)
{
    constexpr float compassWidth = 1.4f;
    return parameters.showCompass ? ScaledPixels(screenSize, compassWidth) : screenSize;
}

/// The corner of the viewport from which everything is laid out.
struct Corner {
    Vector2 origin;
    Vector2 inward; ///< One cube size along each axis.

    Vector2 At(double sizesX, double sizesY) const { return origin + Vector2(inward.x * sizesX, inward.y * sizesY); }
};

} // namespace Orvanto::Cube
