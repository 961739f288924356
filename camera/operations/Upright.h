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

/// Whether the unit `up` points more than `toleranceDegrees` below the horizon.
inline bool HasTippedOver(const Vector3& up, const Vector3& axis, double toleranceDegrees)
{
    return up.Dot(axis) < -std::sin(Radians(toleranceDegrees));
}

} // namespace Orvanto
