// Which way is up, and which projection the camera has.

#include <Orvanto/camera/CameraOperations.h>

#include "camera/EngineCalls.h"
#include "camera/Geometry.h"
#include "camera/ShotKind.h"

#include <Orvanto/camera/shots/AlignShots.h>
#include <Orvanto/camera/shots/MovingShots.h>
#include <Orvanto/camera/shots/RotatingShots.h>
#include <Orvanto/camera/shots/TransitionShots.h>

namespace Orvanto {
namespace {

/// About 8°, so that the projection can start to blend before an aligned view is reached.
constexpr double viewAlignOrthoTolerance = 0.01;

constexpr double blendPerSecond = 7;

} // namespace

Vector3 CameraOperations::GetWorldUpDirection() const
{
    const ApplicationParameters& settings = GetApplicationParameters();
    return settings.useWorldFrame ? settings.worldUp : settings.ucsUp;
}

Vector3 CameraOperations::GetWorldFrontDirection() const
{
    const ApplicationParameters& settings = GetApplicationParameters();
    return settings.useWorldFrame ? settings.worldFront : settings.ucsFront;
}

bool CameraOperations::AlignToSceneUpDirection(double duration)
{
    CameraParameters levelled = HostCamera(*this);
    if (!AlignCameraToUpDirection(levelled, GetApplicationParameters().worldUp)) {
        return false;
    }
    BeginShot(TransitionTo(levelled, duration));
    return true;
}

bool CameraOperations::AutoSwitchToPerspectiveProjection()
{
    return SwitchToPerspective(*this, HostCamera(*this));
}

bool SwitchToPerspective(CameraOperations& engine, CameraParameters camera)
{
    if (camera.projection == PROJECTION_PERSPECTIVE && !camera.autoProjection) {
        return true;
    }
    const ApplicationParameters& settings = engine.GetApplicationParameters();
    if (!settings.autoSwitchProjection || !(IsOrthographic(camera) || camera.autoProjection)) {
        return false;
    }
    if (settings.useProjectionTransitions) {
        camera.projectionBlend = 1 - epsilon;
    }
    camera.projection = PROJECTION_PERSPECTIVE;
    camera.autoProjection = false;
    return ApplyIfFinite(engine, camera);
}

/// Whether `direction` runs along an axis of the world, whichever frame is in effect. `tolerance` is in 1 - cosine.
bool CameraOperations::IsInOrthoRange(const Vector3& direction, double tolerance) const
{
    const ApplicationParameters& settings = GetApplicationParameters();
    const Vector3 unit = Unit(direction);
    const auto runsAlong = [&](const Vector3& axis) { return std::abs(unit.Dot(axis)) >= 1 - tolerance; };
    return runsAlong(settings.worldUp) || runsAlong(settings.worldFront) ||
           runsAlong(settings.worldUp.Cross(settings.worldFront));
}

/// Whether the camera will be orthographic once it looks along `view`.
bool CameraOperations::FitsOrthographically(const CameraParameters& fitted, const Vector3& view) const
{
    return fitted.autoProjection ? IsInOrthoRange(view, viewAlignOrthoTolerance)
                                 : fitted.projection != PROJECTION_PERSPECTIVE;
}

bool CameraOperations::IsRotating() const
{
    const Shot* shot = activeShot.get();
    return activeOperations[OPERATION_TYPE_ORBIT] || activeOperations[OPERATION_TYPE_LOOK] ||
           IsShotOf<CraneShot>(shot) || IsShotOf<LookShot>(shot) || IsShotOf<OrbitShot>(shot);
}

void CameraOperations::ChooseProjection()
{
    // A turning camera stays perspective, or it would flicker as it passes an axis.
    const bool aligning =
        GetApplicationParameters().useProjectionTransitions && IsShotOf<ViewAlignShot>(activeShot.get());
    const double tolerance = aligning ? viewAlignOrthoTolerance : IsRotating() ? -epsilon : epsilon;
    camera.projection =
        IsInOrthoRange(ViewVector(camera), tolerance) ? PROJECTION_ORTHOGRAPHIC : PROJECTION_PERSPECTIVE;
}

/// Moves the blend toward the camera's projection. False when it is there already.
bool CameraOperations::StepProjectionBlend(bool moving)
{
    if (!GetApplicationParameters().useProjectionTransitions || IsShotOf<ProjectionTransitionShot>(activeShot.get())) {
        return false;
    }

    // Out of a rest there is no frame time to animate by.
    const double step = !moving && frameTime < epsilon ? Math::MAX_VALUE : blendPerSecond * frameTime;
    double& blend = camera.projectionBlend;
    if (IsOrthographic(camera) && blend < 1) {
        blend = std::min(blend + step, 1.0);
        return true;
    }
    if (camera.projection == PROJECTION_PERSPECTIVE && blend > 0) {
        blend = std::max(blend - step, 0.0);
        return true;
    }
    return false;
}

} // namespace Orvanto
