/*
 * Computes the camera of moves requested relative to the camera in use: crane, track, zoom, pan
 * with zoom, and zoom into a rectangle. Begin stores the engine's camera as startCamera, and
 * Advance builds each step from it and progress, adding nothing to the previous step's camera.
 * Where a request carries a camera position, ShareOfMove tells how much of the move lies before
 * startCamera. Abandon ends a move without writing to the camera.
 */
#include <Orvanto/camera/shots/MovingShots.h>

#include "camera/shots/ShotGeometry.h"

#include <Orvanto/camera/CameraOperations.h>

namespace Orvanto {
namespace {

/// The nearest that an eye comes to its target. At the tolerance itself the view would lose its direction.
constexpr double closestApproach = 2 * epsilon;

/// The smallest orthographic size and target distance that a rectangle zoom leaves: the root of the tolerance, within
/// which two cameras count as one.
constexpr double smallestExtent = 3.4526698300124393e-4;

/// The part of a request's move that lies across the view.
Vector3 PanOf(const auto& parameters, const CameraParameters& camera)
{
    return ViewFrame(camera).right * parameters.horizontalDistance + Unit(camera.up) * parameters.verticalDistance;
}

/// Shortens a zoom, given in fractions of the way to the pivot, so that neither of its ends gets there.
double StoppingShortOfPivot(double travel, TargetCamPos position)
{
    // Either end may be the near one. A travel of 2 over shares 0 to 1 reaches 2 and is cut to 1 -
    // epsilon. An outward travel of -3 over shares -1 to 0 begins at a reach of 3 and is cut to
    // -(1 - epsilon).
    const double reach = std::max(travel * ShareOfMove(0, position), travel * ShareOfMove(1, position));
    return reach < 1 ? travel : travel * (1 - epsilon) / reach;
}

} // namespace

void CraneShot::Begin(CameraOperations* engine)
{
    if (engine) {
        startCamera = engine->GetCameraParameters();
    }
}

bool CraneShot::Advance(double dt, CameraParameters& camera)
{
    const TargetCamPos position = parameters.cameraPosition;
    // Checked before the camera is written, so a refused request ends at once and leaves the
    // camera as it came.
    if (!IsValid(position) || parameters.direction > CraneShotParameters::DIRECTION_UP) {
        return Abandon(parameters.duration);
    }
    const bool running = Tick(dt, parameters.duration);
    const ViewFrame frame(startCamera);
    // Only the direction decides between up and down; the signs of the distance and the ratio are
    // dropped.
    const Vector3 rise = startCamera.up * std::abs(parameters.upDownDistance);
    const Vector3 advance = frame.forward * std::abs(parameters.upDownDistance * parameters.ratio);

    // Both ways follow one arc, which is vertical at the top and level at the bottom.
    const double sweep = progress * Math::PI / 2;
    // With a distance of 10, a ratio of 0.5 and shares that start at 0, a progress of 0.5 gives
    // 0.71 leading and 0.29 trailing: going up, that is 2.9 up and 3.5 back.
    const double leading = ShareOfMove(std::sin(sweep), position);
    const double trailing = ShareOfMove(1 - std::cos(sweep), position);
    const Vector3 arc = parameters.direction == CraneShotParameters::DIRECTION_UP ? rise * trailing - advance * leading
                                                                                  : advance * trailing - rise * leading;
    camera = startCamera;
    camera.eye += arc + frame.right * (parameters.leftRightDistance * ShareOfMove(progress, position));
    if (!parameters.lookAtCenterOfInterest) {
        // The view keeps its direction, but the target takes the eye's distance to the old target.
        // The orthographic size below therefore changes just as it does when the view stays on
        // that target.
        camera.target = camera.pivot = camera.eye + frame.forward * Distance(camera.eye, startCamera.target);
    }
    MatchOrthoSizeToTarget(camera, startCamera);
    return running;
}

void TrackShot::Begin(CameraOperations* engine)
{
    if (engine) {
        startCamera = engine->GetCameraParameters();
    }
}

bool TrackShot::Advance(double dt, CameraParameters& camera)
{
    const ViewFrame frame(startCamera);
    // The request's direction is an index into this list, so the order matters, and the check
    // below has to come before the list is read.
    const Vector3 headings[] = {frame.right, -frame.right, frame.forward, -frame.forward};
    if (!IsValid(parameters.cameraPosition) || parameters.direction >= std::size(headings)) {
        return Abandon(parameters.duration);
    }
    const bool running = Tick(dt, parameters.duration);
    const double distance = parameters.distance * ShareOfMove(progress, parameters.cameraPosition);

    camera = startCamera;
    Translate(camera, headings[parameters.direction] * distance);
    if (parameters.lookAtCenterOfInterest) {
        // With the target put back, only the view's near end travels, and the view swings to stay
        // on the target.
        camera.target = startCamera.target;
    }
    return running;
}

void ZoomShot::Begin(CameraOperations* engine)
{
    if (engine) {
        startCamera = engine->GetCameraParameters();
    }
}

bool ZoomShot::Advance(double dt, CameraParameters& camera)
{
    const TargetCamPos position = parameters.cameraPosition;
    const Vector3 toPivot = startCamera.pivot - startCamera.eye;
    if (!IsValid(position) || parameters.direction > ZoomShotParameters::DIRECTION_OUT) {
        return Abandon(parameters.duration);
    }
    const bool running = Tick(dt, parameters.duration);
    // A fraction of the start's distance to the pivot, negative for outward. Over a full share, an
    // inward ratio of 0.5 takes an eye from 10 away to 5 away.
    double travel = parameters.zoomRatio * (parameters.direction == ZoomShotParameters::DIRECTION_IN ? 1 : -1);
    if (IsOrthographic(camera)) {
        travel = StoppingShortOfPivot(travel, position);
    }

    camera = startCamera;
    // An eye on its pivot has no direction to move in and no distance to scale by, so the camera
    // rests at the start while the time runs out.
    if (toPivot.Length() > epsilon) {
        camera.eye += toPivot * (travel * ShareOfMove(progress, position));
        const Vector3 forward = Unit(ViewVector(startCamera));
        const double pivotDepth = (camera.pivot - camera.eye).Dot(forward);
        // The target sits at the pivot's depth on the start's line of view. Near zero depth it
        // would fall onto the eye, so it is held slightly ahead.
        camera.target = camera.eye + forward * (std::abs(pivotDepth) < closestApproach ? closestApproach : pivotDepth);
        ScaleOrthoSize(camera, startCamera, Distance(camera.eye, camera.pivot), toPivot.Length());
    }
    return running;
}

void PanZoomShot::Begin(CameraOperations* engine)
{
    if (engine) {
        startCamera = engine->GetCameraParameters();
    }
}

bool PanZoomShot::Advance(double dt, CameraParameters& camera)
{
    const ViewFrame frame(startCamera);
    if (!IsValid(parameters.cameraPosition) || frame.distance < epsilon) {
        return Abandon(parameters.duration);
    }
    const bool running = Tick(dt, parameters.duration);
    const double share = ShareOfMove(progress, parameters.cameraPosition);
    double approach = parameters.zoomDistance * share;
    if (IsOrthographic(camera)) {
        // Only a move towards the target is limited: at a distance of 10, an approach of 12 stops
        // closestApproach short, while a negative one passes unchanged. Without this the
        // orthographic size below could shrink to nothing.
        approach = std::min(approach, frame.distance - closestApproach);
    }

    camera = startCamera;
    Translate(camera, PanOf(parameters, startCamera) * share);
    camera.eye += frame.forward * approach;
    MatchOrthoSizeToTarget(camera, startCamera);
    return running;
}

void ZoomRectShot::Begin(CameraOperations* engine)
{
    if (!engine) {
        return;
    }
    startCamera = engine->GetCameraParameters();
    // Advance keeps the last factor where the pivot gives none, so a repeated Begin has to clear
    // it.
    zoomFactor = 1;
    const bool fullyZoomed =
        IsOrthographic(startCamera) && std::min(startCamera.orthoWidth, startCamera.orthoHeight) <= smallestExtent;
    active = !fullyZoomed && ViewVector(startCamera).Length() > epsilon;
    if (fullyZoomed) {
        // With its time used up, the shot ends on the first Advance. An eye on its target makes
        // the shot inactive too, but lets the duration pass.
        elapsedTime = parameters.duration;
    }
}

bool ZoomRectShot::Advance(double dt, CameraParameters& camera)
{
    const bool running = Tick(dt, parameters.duration);
    if (!active) {
        return running;
    }
    const ViewFrame frame(startCamera);
    camera = startCamera;
    camera.eye += (PanOf(parameters, startCamera) + frame.forward * parameters.zoomDistance) * progress;

    // The target rides one unit ahead of the eye, and settles at the pivot's depth in the end.
    const double startDepth = frame.DepthOf(camera.pivot);
    const double depth = startDepth - frame.DepthOf(camera.eye);
    const bool settled = progress == 1 && std::abs(depth) >= smallestExtent;
    camera.target = camera.eye + frame.forward * (settled ? std::abs(depth) : 1);

    // Level with the eye, the pivot gives no scale.
    if (std::abs(startDepth) > epsilon && std::abs(depth) > epsilon) {
        // A pivot 10 deep and a zoomDistance of 6 leave a depth of 4 and a factor of 2.5, so a
        // width of 20 becomes 8.
        zoomFactor = startDepth / depth;
    }
    // The floor also catches the negative factor that arises once the eye has passed the pivot.
    camera.orthoWidth = std::max(startCamera.orthoWidth / zoomFactor, smallestExtent);
    camera.orthoHeight = std::max(startCamera.orthoHeight / zoomFactor, smallestExtent);
    return running;
}

} // namespace Orvanto
