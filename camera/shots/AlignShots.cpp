#include <Orvanto/camera/shots/AlignShots.h>

#include "camera/shots/ShotGeometry.h"

#include <Orvanto/camera/CameraOperations.h>

#include <initializer_list>

namespace Orvanto {
namespace {

/// The unit axes of the cube whose sides the aligned views face.
struct Axes {
    Axes(const Vector3& front, const Vector3& up) : front(Unit(front)), up(Unit(up)), side(Unit(front.Cross(up))) {}

    Vector3 front;
    Vector3 up;
    Vector3 side;
};

/// The axis, taken either way, that lies nearest to `direction`. The earliest wins a tie.
Vector3 NearestAxis(const Vector3& direction, std::initializer_list<Vector3> axes)
{
    const Vector3 nearest =
        *std::ranges::max_element(axes, {}, [&](const Vector3& axis) { return std::abs(direction.Dot(axis)); });
    return direction.Dot(nearest) < 0 ? -nearest : nearest;
}

/// For unit vectors: 0 when they agree, 1 when they are square to each other.
double Deviation(const Vector3& a, const Vector3& b)
{
    return std::abs(1 - a.Dot(b));
}

/// The unit direction of the requested view. Zero when the request gives none.
Vector3 RequestedView(const ViewAlignShotParameters& request, const Axes& world)
{
    // The flags come in pairs: front, up and side, each first for the eye on its positive side.
    const auto& flags = request.direction;
    const Vector3 flagged(flags[0] - flags[1], flags[2] - flags[3], flags[4] - flags[5]);
    const Vector3 eyeSide = request.useCustomDirection ? request.customDirection : flagged;
    return -Unit(world.front * eyeSide.x + world.up * eyeSide.y + world.side * eyeSide.z);
}

/// The same cube, tipped over so that its up is the axis nearest to the camera's.
Axes TippedToward(const CameraParameters& camera, Axes axes)
{
    // Of two equally near axes, the one that leans toward the viewer wins.
    const Vector3 up = NearestAxis(camera.up - Unit(ViewVector(camera)) * epsilon, {axes.front, axes.side, axes.up});
    if (IsAlong(up, axes.front)) {
        axes.front = axes.up;
    } else if (IsAlong(up, axes.side)) {
        axes.side = axes.up;
    }
    axes.up = up;
    return axes;
}

/// The up with which `camera` is to look along the unit `view`.
Vector3 AlignedUp(const ViewAlignShotParameters& request, const CameraParameters& camera, const Vector3& view,
                  const Axes& world)
{
    Axes axes = request.useCustomDirection ? Axes(request.customFront, request.customUp) : world;
    if (!request.keepSceneUpright) {
        axes = TippedToward(camera, axes);
    }
    const Vector3 forward = Unit(ViewVector(camera));

    // Tilting down to look from above brings what lay ahead to the top of the screen; from below, what lay behind.
    if (Deviation(view, NearestAxis(view, {axes.up})) < epsilon) {
        return NearestAxis(camera.up + (view.Dot(axes.up) < 0 ? forward : -forward), {axes.front, axes.side});
    }

    // A view that is aligned already keeps its quarter turns of roll.
    const bool aligned = !request.useCustomDirection && Deviation(forward, view) < epsilon &&
                         Deviation(camera.up, NearestAxis(camera.up, {axes.front, axes.up, axes.side})) < epsilon;
    return aligned ? camera.up : axes.up;
}

/// A fit that is declined leaves the camera where it is.
void FitSceneBounds(CameraOperations& engine, const Vector3& view, Vector3& up, CameraParameters& camera)
{
    engine.RecalculateSceneBounds();
    const ApplicationParameters& settings = engine.GetApplicationParameters();
    if (settings.globalBoundGeometry == ApplicationParameters::BOUND_GEOMETRY_BOX) {
        engine.FitBoundingBoxToView(settings.sceneBoundCentre, settings.sceneBoundBox, view, up, camera);
    } else {
        engine.FitBoundingSphereToView(settings.sceneBoundCentre, settings.sceneBoundRadius, view, up, camera);
    }
}

ViewFrame RolledAndTurned(const ViewFrame& frame, const ViewAlignShotParameters& request)
{
    const Turn roll = Turn::CounterClockwise(frame.forward, Radians(request.rollAngle));
    const Turn turn = Turn::Clockwise(frame.up, Radians(request.turnAngle));
    return {frame.eye, turn(frame.forward), turn(roll(frame.up))};
}

/// The share of the way to an aligned direction that one step covers, at a `Deviation` from it. A smooth pull reaches
/// `smoothReach` times as far as the tolerance.
double Pull(const ClosestViewAlignShotParameters& request, double deviation, double smoothReach)
{
    constexpr double hardZone = 0.2;  // Of the tolerance.
    constexpr double bellWidth = 0.5; // Of the reach.
    constexpr double plateau = 0.75;  // The bell is cut off at this height, so that near the direction it snaps.

    if (!(request.tolerance > 0)) {
        return 0;
    }
    if (!request.smoothSnap) {
        return deviation < hardZone * request.tolerance ? 1 : 0;
    }
    const double bell = Math::GaussianSampleUnit(deviation / (request.tolerance * smoothReach), 0, bellWidth);
    return Math::LinearClamp(bell, 0, plateau);
}

} // namespace

void ViewAlignShot::Begin(CameraOperations* engine)
{
    if (!engine) {
        return;
    }
    startCamera = endCamera = engine->GetCameraParameters();
    const ApplicationParameters& settings = engine->GetApplicationParameters();
    const Axes world(settings.worldFront, settings.worldUp);

    if (const Vector3 view = RequestedView(parameters, world); view == Vector3::Zero) {
        parameters.fitToView = false;
    } else {
        Vector3 up = AlignedUp(parameters, startCamera, view, world);
        if (parameters.fitToView) {
            FitSceneBounds(*engine, view, up, endCamera);
        } else {
            // A swing takes only its direction from the end camera.
            endCamera.eye = endCamera.target - view;
        }
        endCamera.up = up;
    }

    const ViewFrame start = ProperFrame(startCamera, endCamera);
    arc = {start.Orientation(), RolledAndTurned(ProperFrame(endCamera, startCamera), parameters).Orientation()};
    pivotInView = start.ToLocal(startCamera.pivot);
}

bool ViewAlignShot::Advance(double dt, CameraParameters& camera)
{
    const bool running = Tick(dt, parameters.duration);
    const Quaternion orientation = arc.At(progress);
    const ViewFrame frame({}, ForwardOf(orientation), UpOf(orientation));
    const double startDistance = ViewVector(startCamera).Length();

    if (parameters.fitToView) {
        camera.target = camera.pivot = Lerp(startCamera.target, endCamera.target, progress);
        camera.eye = camera.target - frame.forward * Lerp(startDistance, ViewVector(endCamera).Length(), progress);
    } else {
        const double pivotDistance = pivotInView.Length();
        camera.pivot = startCamera.pivot;
        camera.eye = EyeSeeing(camera.pivot, pivotInView, frame);
        camera.target = camera.eye + frame.forward * (pivotDistance > epsilon ? pivotDistance : startDistance);
    }
    camera.up = frame.up;
    BlendLens(camera, startCamera, endCamera, progress);
    return running;
}

ClosestViewAlignShot::ClosestViewAlignShot(const ClosestViewAlignShotParameters& parameters) : parameters(parameters) {}

ClosestViewAlignShot::~ClosestViewAlignShot() = default;

void ClosestViewAlignShot::Begin(CameraOperations* engine)
{
    if (!engine) {
        return;
    }
    const ApplicationParameters& settings = engine->GetApplicationParameters();
    const Axes axes = settings.doCustomOrbit ? Axes(settings.customOrbitFront, settings.customOrbitAxis)
                                             : Axes(engine->GetWorldFrontDirection(), engine->GetWorldUpDirection());

    // Square to the front even where the given up is not. That it points down only decides ties.
    upAxis = axes.front.Cross(axes.side);
    if (upAxis != Vector3::Zero) {
        directions = std::make_unique<ViewDirections>(axes.front, upAxis, axes.side);
    }
}

Vector3 ClosestViewAlignShot::FindClosestDirection(const Vector3& direction, bool facesOnly) const
{
    return -Unit(directions->ClosestOpposite(direction, facesOnly));
}

bool ClosestViewAlignShot::Advance(double dt, CameraParameters& camera)
{
    // The up has only the six faces to go to, so it is caught from further away.
    constexpr double viewReach = 1;
    constexpr double upReach = 4;

    elapsedTime += dt;
    const ViewFrame frame(camera);
    if (!directions || !frame.IsProper()) {
        return true;
    }
    const Vector3 alignedView = FindClosestDirection(frame.forward, false);
    const double viewPull = Pull(parameters, Deviation(frame.forward, alignedView), viewReach);

    // An up that is not square to the view can be drawn onto the view's own axis. The square one never is.
    const Vector3 up = IsAlong(FindClosestDirection(camera.up, true), alignedView) ? frame.up : Unit(camera.up);
    const Vector3 alignedUp = FindClosestDirection(up, true);
    camera.up = Lerp(up, alignedUp, Pull(parameters, Deviation(up, alignedUp), upReach));

    // The eye swings so that the pivot keeps its place in the view. A target behind the eye would turn the view round.
    const Vector3 pivotInView = frame.ToLocal(camera.pivot);
    const Vector3 view = Lerp(frame.forward, alignedView, viewPull);
    camera.eye = Lerp(camera.eye, EyeSeeing(camera.pivot, pivotInView, {{}, alignedView, camera.up}), viewPull);
    camera.target = camera.eye + view * (pivotInView.z > epsilon ? pivotInView.z : frame.distance);

    if (parameters.keepSceneUpright && !IsAlong(alignedView, upAxis) && std::abs(up.Dot(upAxis)) > epsilon) {
        camera.up = Unit(LevelledUp(Unit(view), up, upAxis));
    }
    return true;
}

} // namespace Orvanto
