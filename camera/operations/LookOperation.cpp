/*
 * Turns the camera about its own eye from cursor or six-axis input. InitOperation copies the
 * engine's camera into `currentCamera`; each PerformOperation turns that copy by one frame's input
 * and keeps the result as the base for the next. The steps build on one another, so InitOperation
 * has to come first.
 */
#include <Orvanto/camera/operations/TurnOperations.h>

#include "camera/operations/Upright.h"

namespace Orvanto {

void LookOperation::InitOperation(int x, int y, const CameraOperations* engine)
{
    Operation::InitOperation(x, y, engine);
    currentCamera = EngineCamera();
    if (IsUpDirectionLocked()) {
        ConstrainUpDirection(currentCamera);
    }
}

void LookOperation::PerformOperation(double, CameraParameters& camera)
{
    const ApplicationParameters& settings = Settings();
    const Vector2 angles = FrameTurnInput() * settings.lookMultiplier;

    const Vector3 right = ViewFrame(currentCamera).right;
    const Turn pitch = Turn::Clockwise(right, settings.lookInvertVerticalAxis ? -angles.y : angles.y);
    const Vector3 up = Unit(pitch(currentCamera.up));

    // Head down, a turn about the world's up would run against the cursor.
    const Vector3 axis = IsUpDirectionLocked() ? Unit(WorldUp()) : up;
    // With a tolerance of 10 degrees the yaw flips once the up's dot with the axis falls below
    // about -0.17.
    const bool mirrored = IsUpDirectionLocked() && HasTippedOver(up, axis, settings.lookInvertTolerance);
    const Turn yaw = Turn::Clockwise(axis, mirrored ? -angles.x : angles.x);

    // The eye is the one handed in, since another operation may be moving it.
    camera.target = camera.eye + yaw(pitch(ViewVector(currentCamera)));
    camera.up = yaw(up);
    // A pose that is not finite is not carried over, so the next frame starts from the last finite
    // one.
    if (HasFinitePose(camera)) {
        currentCamera = camera;
    }
}

bool LookOperation::IsUpDirectionLocked() const
{
    return KeepsLevel(Settings());
}

void LookOperation::ConstrainUpDirection(CameraParameters& camera) const
{
    const Vector3 axis = Unit(WorldUp());
    const Vector3 forward = Unit(ViewVector(camera));
    camera.up = Unit(camera.up);

    const double upright = std::abs(camera.up.Dot(axis));
    const double steepness = std::abs(forward.Dot(axis));
    const bool liesOnItsSide = upright < epsilon && steepness < epsilon;
    // Nothing to level if the world's up is zero or the camera's up already runs along it, and no
    // level up exists when the view does.
    if (axis != Vector3() && std::max(upright, steepness) < 1 - epsilon) {
        camera.up = liesOnItsSide ? axis : LevelledUp(forward, camera.up, axis);
    }
}

} // namespace Orvanto
