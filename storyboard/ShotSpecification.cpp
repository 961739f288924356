/*
 * Turns a stored shot into the parameters that its type calls for and starts it on the engine. A
 * recorded walk becomes keyframes, and some types scale their movement by the distance between the
 * stored camera and what it looks at. The result is the engine's own answer, or false without an
 * engine or for a type that has no case.
 */
#include <Orvanto/storyboard/ShotSpecification.h>

#include "camera/EngineCalls.h"
#include "camera/Geometry.h"

#include <Orvanto/camera/CameraOperations.h>

namespace Orvanto {
namespace {

double RatioOr(double fallback, double part, double whole)
{
    // Avoids dividing by almost nothing. A part of 5 in a whole of 20 gives 0.25.
    return whole < epsilon ? fallback : part / whole;
}

KeyframeShotParameters KeyframesOf(const std::vector<ShotSpecification::RecordedElement>& elements, double duration)
{
    KeyframeShotParameters keyframes{.duration = duration};
    // Needs at least one element, which BeginShot checks before calling.
    const double length = elements.back().time;
    for (const auto& [camera, time] : elements) {
        keyframes.cameras.push_back(camera);
        // Key times are fractions of the last time: 0, 2 and 8 s become 0, 0.25 and 1. The
        // duration is passed separately, so editing it leaves them unchanged.
        keyframes.keyTimes.push_back(length > 0 ? time / length : 0);
    }
    return keyframes;
}

} // namespace

bool ShotSpecification::BeginShot(CameraOperations* engine)
{
    if (!engine) {
        return false;
    }
    using Crane = CraneShotParameters;
    using Track = TrackShotParameters;
    using Zoom = ZoomShotParameters;

    const double distance = ViewVector(camera).Length();
    switch (shotType) {
    case SHOT_TYPE_TRACK_A:
    case SHOT_TYPE_TRACK_B:
        return engine->BeginShot(Track{shotType == SHOT_TYPE_TRACK_A ? Track::DIRECTION_LEFT : Track::DIRECTION_RIGHT,
                                       cameraPosition, duration, leftRightDistance, lookAtCenterOfInterest});
    case SHOT_TYPE_ZOOM_IN:
    case SHOT_TYPE_ZOOM_OUT:
        // Changes the stored camera itself, and the change outlasts the call.
        camera.pivot = camera.target;
        return engine->BeginShot(Zoom{shotType == SHOT_TYPE_ZOOM_IN ? Zoom::DIRECTION_IN : Zoom::DIRECTION_OUT,
                                      cameraPosition, duration, RatioOr(0, inOutDistance, distance)});
    case SHOT_TYPE_CRANE_UP:
    case SHOT_TYPE_CRANE_DOWN:
        // The in-out movement is given relative to the height: 3 over 6 makes 0.5, and no height
        // makes 1.
        return engine->BeginShot(Crane{shotType == SHOT_TYPE_CRANE_UP ? Crane::DIRECTION_UP : Crane::DIRECTION_DOWN,
                                       cameraPosition, duration, upDownDistance, leftRightDistance,
                                       RatioOr(1, inOutDistance, upDownDistance), lookAtCenterOfInterest});
    case SHOT_TYPE_LOOK:
        // Both angles change sign here but not for an orbit: 30 is passed as -30.
        return engine->BeginShot(LookShotParameters{cameraPosition, duration, -leftRightAngle, -upDownAngle});
    case SHOT_TYPE_ORBIT:
        return engine->BeginShot(OrbitShotParameters{cameraPosition, duration, leftRightAngle, upDownAngle});
    case SHOT_TYPE_PAN_ZOOM:
        // Here inOutDistance is a factor, where a zoom divides it by the distance: 0.5 at a
        // distance of 10 gives 5.
        return engine->BeginShot(PanZoomShotParameters{cameraPosition, duration, leftRightDistance, upDownDistance,
                                                       distance * inOutDistance});
    case SHOT_TYPE_RECORDED_WALK:
        // A walk without elements has no keyframes to offer, and plays as a plain transition to
        // the stored camera.
        if (!recordedElements.empty()) {
            return engine->BeginShot(KeyframesOf(recordedElements, duration));
        }
        [[fallthrough]];
    case SHOT_TYPE_CAMERA:
        return engine->BeginShot(TransitionTo(camera, duration));
    }
    return false;
}

} // namespace Orvanto
