#pragma once

// What the operations need to know of a camera's attitude. `axis` is the unit up of the world.

#include "camera/Geometry.h"

#include <Orvanto/camera/ApplicationParameters.h>

namespace Orvanto {

/// Whether orbit and look begin by taking the roll out of the camera.
inline bool KeepsLevel(const ApplicationParameters& settings)
{
    return settings.preserveOrbitUpDirection && settings.alignOrbitUpDirection;
}

/// Whether a turn about the axis appears mirrored: the camera hangs head down, or looks straight up from below.
constexpr bool IsUpsideDown(const Vector3& forward, const Vector3& up, const Vector3& axis)
{
    const double upright = up.Dot(axis);
    return upright < -epsilon || (upright < epsilon && forward.Dot(axis) > epsilon);
}

/// Whether the unit `up` points more than `toleranceDegrees` below the horizon.
inline bool HasTippedOver(const Vector3& up, const Vector3& axis, double toleranceDegrees)
{
    return up.Dot(axis) < -std::sin(Radians(toleranceDegrees));
}

/// `direction` laid into the horizontal plane, at unit length. Zero for one along the axis.
inline Vector3 Horizontal(const Vector3& direction, const Vector3& axis)
{
    return Unit(Across(direction, axis));
}

} // namespace Orvanto
