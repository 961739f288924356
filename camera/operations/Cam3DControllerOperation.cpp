#include <Orvanto/camera/operations/Cam3DControllerOperation.h>

#include "camera/operations/Upright.h"

#include <Orvanto/camera/operations/MoveOperations.h>
#include <Orvanto/camera/operations/TurnOperations.h>

namespace Orvanto {
namespace {

/// The places of the operations that this one is made of.
enum Part : std::size_t {
    lookPart,
    panPart,
    dollyPart,
};

/// How far one unit of translation carries a walk or a flight in a frame, before `translationScale`.
constexpr double travelPerTranslation = 1.25;

/// The directions that a push forward and a pull upward stand for.
struct TravelAxes {
    Vector3 ahead;
    Vector3 lift;
};

/// Level with the world whose unit up is `axis`.
TravelAxes WalkingAxes(const ViewFrame& frame, const Vector3& axis, double tipToleranceDegrees)
{
    const Vector3 level = Horizontal(frame.forward, axis);
    if (level == Vector3()) {
        return {frame.forward.Dot(axis) < 0 ? frame.up : -frame.up, axis};
    }
    if (frame.up.Dot(axis) >= 0) {
        return {level, axis};
    }

    // A glance just past the vertical doesn't turn the walk around. Further over, the walker is head down.
    return HasTippedOver(frame.up, axis, tipToleranceDegrees) ? TravelAxes{level, -axis} : TravelAxes{-level, axis};
}

/// From a box's centre to its surface along the unit `direction`, taking the box as axis-aligned.
double ReachOfBox(const Vector3& halfSize, const Vector3& direction)
{
    double reach = Math::MAX_VALUE;
    for (int i = 0; i < 3; ++i) {
        reach = std::min(reach, std::abs(halfSize[i]) / std::max(std::abs(direction[i]), epsilon));
    }
    return reach;
}

/// Outside the scene, travel speeds up with the distance, so the way back never takes long.
double SpeedUpAt(const Vector3& eye, const ApplicationParameters& settings)
{
    const bool box = settings.globalBoundGeometry == ApplicationParameters::BOUND_GEOMETRY_BOX;
    const Vector3 outward = eye - (box ? settings.globalBoundBox.GetCenter() : settings.globalBoundCentre);
    const double reach =
        box ? ReachOfBox(settings.globalBoundBox.GetExtent(), Unit(outward)) : settings.globalBoundRadius;
    return reach > epsilon ? std::max(outward.Length() / reach, 1.0) : 1;
}

} // namespace

Cam3DControllerOperation::Cam3DControllerOperation()
{
    AddOperation(new LookOperation);
    AddOperation(new PanOperation);
    AddOperation(new DollyOperation);
    GetOperation(lookPart)->SetCombined(true);
    CombinedOperation::Set3DControllerOperation(true);
}

void Cam3DControllerOperation::InitOperation(int x, int y, const CameraOperations* engine)
{
    CombinedOperation::InitOperation(x, y, engine);
    translation3D = rotation3D = previousTranslation3D = previousRotation3D = {};
    const auto* look = dynamic_cast<const LookOperation*>(GetOperation(lookPart));
    currentCamera = look ? look->currentCamera : EngineCamera();
}

void Cam3DControllerOperation::PerformOperation(double, CameraParameters& camera)
{
    Operation* look = GetOperation(lookPart);
    Operation* pan = GetOperation(panPart);
    Operation* dolly = GetOperation(dollyPart);
    if (!look || !pan || !dolly) {
        return;
    }

    camera = currentCamera;
    SquareUp(camera, ViewFrame(camera));
    switch (const auto mode = Settings().cam3DControllerMode) {
    case Cam3DControllerParameters::NAVMODE_OBJECT:
    case Cam3DControllerParameters::NAVMODE_PAN:
        PerformObjectMotion(0, camera);
        pan->PerformOperation(0, camera);
        if (IsOrthographic(camera)) {
            ResizeOrthographicView(camera);
        } else {
            dolly->PerformOperation(0, camera);
        }
        break;
    case Cam3DControllerParameters::NAVMODE_WALK:
    case Cam3DControllerParameters::NAVMODE_FLY:
        look->PerformOperation(0, camera);
        PerformCameraMotion(0, camera, mode == Cam3DControllerParameters::NAVMODE_WALK);
        break;
    }
    if (IsFinite(camera)) {
        currentCamera = camera;
    }
}

void Cam3DControllerOperation::PerformObjectMotion(double, CameraParameters& camera)
{
    const ViewFrame frame(camera);
    const Vector3 input = LatestRotation();
    const Vector3 rotation = frame.right * input.x + frame.up * input.y + frame.forward * input.z;

    SquareUp(camera, frame);
    if (Settings().preserveOrbitUpDirection) {
        const Vector3 axis = Unit(WorldUp());
        const Turn tilt = Turn::Clockwise(frame.right, input.x);
        TurnAbout(camera, camera.pivot, tilt.Then(Turn::Clockwise(axis, rotation.Dot(axis))));
    } else {
        TurnAbout(camera, camera.pivot, Turn::Clockwise(Unit(rotation), rotation.Length()));
    }
}

void Cam3DControllerOperation::PerformCameraMotion(double, CameraParameters& camera, bool walk)
{
    const ApplicationParameters& settings = Settings();
    const ViewFrame frame(camera);
    const auto [ahead, lift] =
        walk ? WalkingAxes(frame, Unit(WorldUp()), settings.lookInvertTolerance) : TravelAxes{frame.forward, frame.up};
    const double speed = travelPerTranslation * settings.translationScale * SpeedUpAt(camera.eye, settings);
    const Vector3 push = LatestTranslation() * speed;
    Translate(camera, frame.right * push.x + lift * push.y + ahead * push.z);
}

/// An orthographic view looks the same from any distance, so it grows as a perspective one would by backing away.
void Cam3DControllerOperation::ResizeOrthographicView(CameraParameters& camera) const
{
    const double distance = ViewVector(camera).Length();
    const double retreat = LatestTranslation().z * Settings().translationScale * Settings().dollyMultiplier;
    if (distance + retreat > 0) {
        ScaleOrthoSize(camera, camera, distance + retreat, distance);
    }
}

} // namespace Orvanto
