/*
 * Moves the camera between whole camera states: from the current one to a given one, through a
 * list of timed cameras, or from one projection to the other in place. The first and last read
 * their start from the engine in Begin, while the keyframes bring everything with the request.
 * Advance then turns elapsed time into progress and blends between the stored ends.
 */
#include <Orvanto/camera/shots/TransitionShots.h>

#include "camera/shots/ShotGeometry.h"

#include <Orvanto/camera/CameraOperations.h>

namespace Orvanto {
namespace {

// Spreads the keys over 0 to 1: five get 0, 0.25, 0.5, 0.75 and 1. A single key stays at 0, and
// the loop, which would divide by zero, is not entered.
std::vector<double> EvenKeyTimes(std::size_t count)
{
    std::vector<double> times(count);
    for (std::size_t i = 1; i < count; ++i) {
        times[i] = static_cast<double>(i) / static_cast<double>(count - 1);
    }
    return times;
}

/// Every point and number moves in a straight line. The projection and its blend stay those of `camera`.
void BlendKeyframes(CameraParameters& camera, const CameraParameters& from, const CameraParameters& to, double t)
{
    camera.eye = Lerp(from.eye, to.eye, t);
    camera.target = Lerp(from.target, to.target, t);
    camera.pivot = Lerp(from.pivot, to.pivot, t);
    BlendLens(camera, from, to, t);

    // Opposite ups cancel halfway.
    const Vector3 up = Unit(Lerp(from.up, to.up, t));
    // Where the ups cancel, the leg's first up stands in, so the camera is not left with a zero
    // up.
    camera.up = up == Vector3::Zero ? Unit(from.up) : up;
}

} // namespace

void TransitionShot::Begin(CameraOperations* engine)
{
    if (!engine) {
        return;
    }
    const CameraParameters& endCamera = parameters.target;
    startCamera = engine->GetCameraParameters();
    // Each end lends the other the axes it lacks, so an eye on its target or a view along its up
    // still gives an orientation to turn from or to.
    arc = {ProperFrame(startCamera, endCamera).Orientation(), ProperFrame(endCamera, startCamera).Orientation()};
    startDistance = ViewVector(startCamera).Length();
    endDistance = ViewVector(endCamera).Length();
}

bool TransitionShot::Advance(double dt, CameraParameters& camera)
{
    const bool running = Tick(dt, parameters.duration, parameters.motionFraction);
    const CameraParameters& endCamera = parameters.target;
    const Quaternion orientation = arc.At(progress);
    camera.target = Lerp(startCamera.target, endCamera.target, progress);
    // The eye is placed from the target, the turned view and a blended distance. Between two eyes
    // 10 away on opposite sides of one target it stays 10 away, where a straight line would run
    // through the target.
    camera.eye = camera.target - ForwardOf(orientation) * Lerp(startDistance, endDistance, progress);
    camera.up = UpOf(orientation);
    camera.pivot = Lerp(startCamera.pivot, endCamera.pivot, progress);
    BlendLens(camera, startCamera, endCamera, progress);

    // The engine sees the new projection and moves the blend after it.
    camera.projection = endCamera.projection;
    camera.autoProjection = endCamera.autoProjection;
    return running;
}

KeyframeShot::KeyframeShot(const KeyframeShotParameters& request) : parameters(request)
{
    // Advance uses one index for both lists, so they must be equally long. Times that don't match
    // are replaced by even ones.
    if (parameters.keyTimes.size() != parameters.cameras.size()) {
        parameters.keyTimes = EvenKeyTimes(parameters.cameras.size());
    }
}

void KeyframeShot::Begin(CameraOperations*) {}

bool KeyframeShot::Advance(double dt, CameraParameters& camera)
{
    const auto& [cameras, times, duration] = parameters;
    if (cameras.empty()) {
        return Abandon(duration);
    }
    // Progress is not eased here, so the key times alone set the pace.
    const bool running = TickEvenly(dt, duration);
    // Finds the first key not earlier than progress, which needs the times in ascending order.
    // With five even keys, a progress of 0.6 gives key 3, so the leg runs from key 2 to key 3 and
    // is 0.4 done.
    const std::size_t next = std::ranges::lower_bound(times, progress) - times.begin();
    // Past the last key there is no leg left, and a single camera has none at all. The end of the
    // duration gives the last camera, even if its key time lies beyond 1.
    if (!running || next == cameras.size() || cameras.size() == 1) {
        camera = cameras.back();
    } else if (times[next] == progress) {
        camera = cameras[next];
    } else {
        // Before the first key the camera waits at the start of the first leg.
        const std::size_t leg = next == 0 ? 0 : next - 1;
        const double along = next == 0 ? 0 : Math::LinearClamp(progress, times[leg], times[leg + 1]);
        BlendKeyframes(camera, cameras[leg], cameras[leg + 1], along);
    }
    return running;
}

void ProjectionTransitionShot::Begin(CameraOperations* engine)
{
    active = engine && engine->GetApplicationParameters().useProjectionTransitions;
    if (!active) {
        return;
    }
    heldCamera = engine->GetCameraParameters();

    // A change sets out just inside the blend's range, which tells the host from the first step that it is under way.
    const bool changes = heldCamera.projection != parameters.projection;
    if (changes && heldCamera.projection == PROJECTION_PERSPECTIVE) {
        heldCamera.projection = PROJECTION_ORTHOGRAPHIC;
        heldCamera.projectionBlend = epsilon;
        endBlend = 1;
    } else if (changes && heldCamera.projection == PROJECTION_ORTHOGRAPHIC) {
        heldCamera.projection = PROJECTION_PERSPECTIVE;
        heldCamera.projectionBlend = 1 - epsilon;
        endBlend = 0;
    } else {
        // With nothing to change, a zero duration ends the shot on its first step.
        parameters.duration = 0;
        endBlend = heldCamera.projectionBlend <= -1 ? 0 : heldCamera.projectionBlend;
    }
}

bool ProjectionTransitionShot::Advance(double dt, CameraParameters& camera)
{
    if (!active) {
        return Abandon(parameters.duration);
    }
    const bool running = Tick(dt, parameters.duration, parameters.motionFraction);
    const double startBlend = heldCamera.projectionBlend;
    // The whole held camera is written each step, so the view stands still while the blend moves.
    camera = heldCamera;
    // The blend moves by at most progress and stops at its end: from epsilon towards 1, a progress
    // of 0.3 gives 0.3 + epsilon. The last step sets the end value exactly.
    camera.projectionBlend = running ? Math::Clamp(endBlend, startBlend - progress, startBlend + progress) : endBlend;
    return running;
}

} // namespace Orvanto
