#include <Orvanto/camera/shots/CenterShots.h>

#include "camera/shots/ShotGeometry.h"

#include <Orvanto/camera/CameraOperations.h>

namespace Orvanto {
namespace {

Vector3 EndEye(const LookAtShotParameters& parameters)
{
    return parameters.point + parameters.normal * parameters.distance;
}

} // namespace

void CenterShot::Begin(CameraOperations* engine)
{
    if (!engine) {
        return;
    }
    startCamera = endCamera = engine->GetCameraParameters();
    endCamera.target = endCamera.pivot = parameters.point;

    // Depth makes no difference to an orthographic view, so there the eye follows the target all the way. In
    // perspective the eye slides in its view plane; a camera without a frame (an eye on its target, a view along the
    // up) has no such plane, so its eye stays and it turns to the point instead.
    if (IsOrthographic(startCamera)) {
        endCamera.eye += parameters.point - startCamera.target;
    } else {
        const ViewFrame frame(startCamera);
        const Vector3 offset = parameters.point - startCamera.eye;
        endCamera.eye += frame.right * offset.Dot(frame.right) + frame.up * offset.Dot(frame.up);
    }
}

bool CenterShot::Advance(double dt, CameraParameters& camera)
{
    const bool running = Tick(dt, parameters.duration, parameters.motionFraction);
    camera = startCamera;
    camera.eye = Lerp(startCamera.eye, endCamera.eye, progress);
    camera.target = Lerp(startCamera.target, endCamera.target, progress);
    camera.pivot = Lerp(startCamera.pivot, endCamera.pivot, progress);
    MatchOrthoSizeToTarget(camera, startCamera);
    return running;
}

void LookAtShot::Begin(CameraOperations* engine)
{
    if (!engine) {
        return;
    }
    aimed = true;
    startCamera = engine->GetCameraParameters();
    startCamera.up.Normalize();
    worldUp = Unit(engine->GetWorldUpDirection());
    const Vector3 endView = -parameters.normal.Normalize();
    const Vector3 forward = ViewFrame(startCamera).forward;
    startView = forward == Vector3::Zero ? endView : forward;

    // Heading and tilt are kept apart so that the horizon stays level. A vertical view has no heading to turn to.
    tiltAxis = HorizontalRight(startView, startCamera.up, worldUp);
    if (!IsAlong(endView, worldUp)) {
        const Vector3 endRight = Unit(endView.Cross(worldUp));
        tiltAxis = tiltAxis == Vector3::Zero ? endRight : tiltAxis;
        headingAngle = tiltAxis.FindAngleWith(endRight, worldUp);
    }
    pitchAngle = startView.FindAngleWith(Turn::CounterClockwise(worldUp, headingAngle)(endView), tiltAxis);

    const bool alreadyThere = Distance(startCamera.eye, EndEye(parameters)) < epsilon &&
                              std::abs(headingAngle) < epsilon && std::abs(pitchAngle) < epsilon;
    if (alreadyThere) {
        elapsedTime = parameters.duration;
    }
}

bool LookAtShot::Advance(double dt, CameraParameters& camera)
{
    if (!aimed) {
        const bool running = Tick(dt, parameters.duration);
        camera.eye = startCamera.eye;
        camera.target = startCamera.target;
        camera.up = startCamera.up;
        camera.orthoWidth = startCamera.orthoWidth;
        camera.orthoHeight = startCamera.orthoHeight;
        return running;
    }
    if (parameters.normal == Vector3::Zero) {
        return Abandon(parameters.duration);
    }
    const bool running = Tick(dt, parameters.duration);
    const Turn tilt = Turn::Clockwise(tiltAxis, pitchAngle * progress);
    const Turn heading = Turn::Clockwise(worldUp, headingAngle * progress);
    camera.eye = Lerp(startCamera.eye, EndEye(parameters), progress);
    camera.up = heading(tilt(startCamera.up));
    const bool facingPoint = progress == 1 && Distance(camera.eye, parameters.point) > epsilon;
    camera.target = facingPoint ? parameters.point : camera.eye + heading(tilt(startView));

    const Vector2 endSize = ViewSlopes(startCamera).Extent() * parameters.distance;
    camera.orthoWidth = Lerp(startCamera.orthoWidth, endSize.x, progress);
    camera.orthoHeight = Lerp(startCamera.orthoHeight, endSize.y, progress);
    return running;
}

} // namespace Orvanto
