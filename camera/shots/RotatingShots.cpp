/*
 * Turns the camera through requested angles: about its eye for a look or a spin, about its target
 * for an orbit. Begin stores the start camera and the world's up as a unit vector, and Advance
 * turns the start's own vectors by the share reached, so rounding doesn't build up over the steps.
 * Look and orbit apply the tilt before the heading, because the tilt axis belongs to the start
 * view and no longer fits once the heading has changed.
 */
#include <Orvanto/camera/shots/RotatingShots.h>

#include "camera/shots/ShotGeometry.h"

#include <Orvanto/camera/CameraOperations.h>

namespace Orvanto {

void LookShot::Begin(CameraOperations* engine)
{
    if (engine) {
        startCamera = engine->GetCameraParameters();
        worldUp = Unit(engine->GetWorldUpDirection());
    }
}

bool LookShot::Advance(double dt, CameraParameters& camera)
{
    if (!IsValid(parameters.cameraPosition)) {
        return Abandon(parameters.duration);
    }
    const bool running = Tick(dt, parameters.duration);
    // With TARGET_CAM_POS_END an angle of 90 runs from -90 to 0, so the move arrives at the
    // start's view instead of leaving it.
    const double share = ShareOfMove(progress, parameters.cameraPosition);

    // "To the right" is meant as on the screen, whichever way up the camera is.
    const ViewFrame frame(startCamera);
    const Vector3 headingAxis = IsUpsideDown(frame.forward, startCamera.up, worldUp) ? -worldUp : worldUp;
    const Vector3 tiltAxis = Horizontal(frame.right, worldUp);
    const Turn heading = Turn::Clockwise(headingAxis, Radians(parameters.horizontalAngle * share));
    const Turn tilt = Turn::Clockwise(tiltAxis, Radians(parameters.verticalAngle * share));

    camera = startCamera;
    camera.target = camera.eye + heading(tilt(ViewVector(startCamera)));
    camera.up = Unit(heading(tilt(startCamera.up)));
    return running;
}

void OrbitShot::Begin(CameraOperations* engine)
{
    if (engine) {
        startCamera = engine->GetCameraParameters();
        worldUp = Unit(engine->GetWorldUpDirection());
    }
}

bool OrbitShot::Advance(double dt, CameraParameters& camera)
{
    if (!IsValid(parameters.cameraPosition)) {
        return Abandon(parameters.duration);
    }
    const bool running = Tick(dt, parameters.duration);
    const double share = ShareOfMove(progress, parameters.cameraPosition);

    // Around the world's up a vertical view would only spin on the spot, so it goes around its own.
    const Vector3 view = ViewVector(startCamera);
    const Vector3 axis = IsAlong(Unit(view), worldUp) ? Unit(startCamera.up) : worldUp;
    const Turn heading = Turn::Clockwise(axis, Radians(parameters.horizontalAngle * share));
    const Turn tilt = Turn::Clockwise(Unit(view.Cross(axis)), Radians(parameters.verticalAngle * share));

    camera = startCamera;
    // A turn keeps the view's length, so the eye holds its distance and the orthographic size
    // needs no change.
    camera.eye = camera.target - heading(tilt(view));
    // Starting from the axis drops any roll the camera had. The up is tilted along with the view,
    // so the two don't line up even when the orbit goes over the top.
    camera.up = heading(tilt(axis));
    camera.pivot = camera.target;
    return running;
}

void SpinShot::Begin(CameraOperations* engine)
{
    if (engine) {
        startCamera = engine->GetCameraParameters();
        worldUp = Unit(engine->GetWorldUpDirection());
    }
}

bool SpinShot::Advance(double dt, CameraParameters& camera)
{
    // Below, whatever isn't AXIS_UP counts as the side, so larger values have to be refused here.
    if (!IsValid(parameters.cameraPosition) || parameters.axis > SpinShotParameters::AXIS_SIDE) {
        return Abandon(parameters.duration);
    }
    const bool running = Tick(dt, parameters.duration);
    const Vector3 forward = Unit(ViewVector(startCamera));
    const Vector3 right = HorizontalRight(forward, startCamera.up, worldUp);
    const Turn spin = Turn::Clockwise(parameters.axis == SpinShotParameters::AXIS_UP ? worldUp : right,
                                      Radians(parameters.angle * ShareOfMove(progress, parameters.cameraPosition)));
    const Vector3 view = spin(forward);

    camera = startCamera;
    // The view is a unit vector here, so target and pivot land one unit ahead, whatever the
    // start's distance was.
    camera.target = camera.pivot = camera.eye + view;

    // The world's up is no up for a vertical view, which keeps the one that it arrives with.
    const bool vertical = view != Vector3::Zero && IsAlong(view, worldUp);
    // The cross product is the start's up made square to its view. A level view spun 90 degrees
    // about the side ends vertical, with this up lying level.
    camera.up = vertical ? spin(right.Cross(forward)) : worldUp;
    return running;
}

} // namespace Orvanto
