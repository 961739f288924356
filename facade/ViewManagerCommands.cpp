// The animated moves that the view manager offers the host.

#include "camera/EngineCalls.h"
#include "camera/Geometry.h"
#include "facade/Widgets.h"
#include "interaction/Pivot.h"

namespace Orvanto {

namespace {

// Starts each animated camera command by handing the engine a small callable, which RecordMove
// runs and, once the move has begun, follows with a rewind record. RecordFit adds a step on top
// that puts the pivot ball at the camera's pivot. The fits return whether their move began, while
// levelling and recentring return only whether there is an engine.
constexpr double levelSeconds = 0.5;
constexpr double centreSeconds = 1;

/// A camera that looks straight up or down tips over toward the top of its picture.
CameraParameters Levelled(CameraParameters camera, const Vector3& up)
{
    const ViewFrame frame(camera);
    const bool vertical = 1 - std::abs(frame.forward.Dot(up)) <= epsilon;
    // A vertical view has no horizontal part to head along, so the top of the picture gives the
    // heading.
    const Vector3 heading = vertical ? Unit(camera.up) : Horizontal(frame.forward, up);
    // The eye stays where it is and the viewing distance is kept: with a distance of 10, the new
    // target and pivot lie 10 along the heading.
    camera.pivot = camera.target = camera.eye + heading * frame.distance;
    camera.up = up;
    return camera;
}

} // namespace

template <typename Move>
bool ViewManager::RecordMove(const Move& beginMove)
{
    FinishWheelZoom();
    CameraOperations* const engine = cameraOperations;
    // Without an engine, or if the move doesn't begin, no rewind record is opened.
    if (!engine || !beginMove(*engine)) {
        return false;
    }
    // Only now, as beginning the move has closed the record of the one that it interrupts.
    rewindShotObserver.OpenForShot(*engine, GetRewindHistory());
    return true;
}

template <typename Move>
bool ViewManager::RecordFit(const Move& beginFit)
{
    const bool begun = RecordMove(beginFit);
    // The ball is placed even when no move has begun.
    if (cameraOperations) {
        PlacePivotBall(pivotBall.get(), cameraOperations->GetCameraParameters());
    }
    return begun;
}

bool ViewManager::FitBoundsToView(const Vector3& centre, double radius)
{
    return RecordFit(
        [&](CameraOperations& engine) { return engine.TransitionCameraToFitBoundingSphere(centre, radius); });
}

bool ViewManager::FitAllToView()
{
    return RecordFit([](CameraOperations& engine) { return engine.FitAllToView(); });
}

bool ViewManager::FitBoundBoxToView(const Vector3& centre, Box3 box)
{
    return RecordFit([&](CameraOperations& engine) { return engine.TransitionCameraToFitBoundingBox(centre, box); });
}

bool ViewManager::FitSelectionToView()
{
    return RecordFit([](CameraOperations& engine) { return engine.FitSelectionToView(); });
}

bool ViewManager::FitToView()
{
    return FitSelectionToView();
}

bool ViewManager::LevelCamera()
{
    RecordMove([](CameraOperations& engine) {
        const CameraParameters level =
            Levelled(engine.GetCameraParameters(), Unit(engine.GetApplicationParameters().worldUp));
        return engine.BeginShot(TransitionTo(level, levelSeconds));
    });
    return cameraOperations != nullptr;
}

bool ViewManager::RestoreCenter(const Vector3& point)
{
    RecordMove([&](CameraOperations& engine) {
        return engine.BeginShot(CenterShotParameters{.point = point, .motionFraction = 1, .duration = centreSeconds});
    });
    return cameraOperations != nullptr;
}

} // namespace Orvanto
