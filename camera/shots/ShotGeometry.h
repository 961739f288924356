#pragma once

// What the shots add to the geometric vocabulary.

#include "camera/Geometry.h"

#include <Orvanto/camera/Shot.h>

namespace Orvanto {

constexpr bool IsValid(TargetCamPos position)
{
    return TARGET_CAM_POS_START <= position && position <= TARGET_CAM_POS_END;
}

/// How much of a move lies between the camera it was begun from and the point at `progress`. Negative before that
/// camera is reached.
constexpr double ShareOfMove(double progress, TargetCamPos position)
{
    return progress - static_cast<double>(position) / static_cast<double>(TARGET_CAM_POS_END);
}

/// Whether `v` runs along the unit `axis`, either way, or is too short to tell.
inline bool IsAlong(const Vector3& v, const Vector3& axis)
{
    return v.Cross(axis).Length() <= epsilon;
}

/// The unit horizontal to the right of `view`. A vertical view has none of its own and takes it from `up`.
inline Vector3 HorizontalRight(const Vector3& view, const Vector3& up, const Vector3& worldUp)
{
    const Vector3 forward = Unit(view);
    return Unit(forward.Cross(IsAlong(forward, worldUp) ? up : worldUp));
}

/// Where an eye with the axes of `frame` has to stand to see `point` at (right, up, depth).
inline Vector3 EyeSeeing(const Vector3& point, const Vector3& placeInView, const ViewFrame& frame)
{
    return point - (frame.right * placeInView.x + frame.up * placeInView.y + frame.forward * placeInView.z);
}

/// Scales the orthographic size of `start` as the distance to the target has changed since.
inline void MatchOrthoSizeToTarget(CameraParameters& camera, const CameraParameters& start)
{
    ScaleOrthoSize(camera, start, ViewVector(camera).Length(), ViewVector(start).Length());
}

/// The camera's frame. Axes that the camera doesn't determine are taken from `standIn`, so that a move from or to such
/// a camera turns no more than it has to.
ViewFrame ProperFrame(const CameraParameters& camera, const CameraParameters& standIn);

} // namespace Orvanto
