#include <Orvanto/camera/operations/ZoomOperations.h>

#include "camera/Geometry.h"

#include <Orvanto/camera/ApplicationParameters.h>

namespace Orvanto {
namespace {

/// The 2D zoom's scale for each pixel of drag.
constexpr double scalePerPixel = 1.005f;

/// The pixels of drag, across plus down, up to which the 2D zoom cannot yet tell which axis is meant.
constexpr double undecidedTravel = 10;

} // namespace

void ZoomOperation::InitOperation(int x, int y, const CameraOperations* engine)
{
    Operation::InitOperation(x, y, engine);
    startCamera = EngineCamera();
    zoomLimitRatio = 0;
}

void ZoomOperation::PerformOperation(double, CameraParameters& camera)
{
    const Vector2 drag = TotalPixels();
    const double outward = Settings().zoomSenseReversed ? drag.x - drag.y : drag.y - drag.x;
    if (!std::isfinite(std::pow(Settings().zoomSensitivity, outward))) {
        return;
    }
    if (outward > 0) {
        ZoomOut(outward, camera);
    } else {
        ZoomIn(-outward, camera);
    }
}

void ZoomOperation::ZoomOut(double pixels, CameraParameters& camera)
{
    const ApplicationParameters& settings = Settings();
    if (pixels < settings.zoomOutSnapSize) {
        zoomLimitRatio = 0;
        return;
    }

    const double factor = std::pow(settings.zoomSensitivity, pixels - settings.zoomOutSnapSize);
    const double radius = Distance(startCamera.eye, startCamera.pivot);
    const double retreat = radius * (factor - 1);
    const double room = std::max(settings.zoomBackDistance, 0.0);
    zoomLimitRatio = room > 0 ? -Math::Min(retreat / room, 1) : 0;
    ScaleAboutPivot(retreat > room ? 1 + room / radius : factor, camera);
}

void ZoomOperation::ZoomIn(double pixels, CameraParameters& camera)
{
    const ApplicationParameters& settings = Settings();
    const double limit = settings.zoomMinLimit;
    const double factor = std::pow(settings.zoomSensitivity, -pixels);
    const bool atLimit = factor < limit || (IsOrthographic(camera) && ViewVector(camera).Length() < limit);
    if (!atLimit) {
        zoomLimitRatio = 1 - Math::LinearClamp(factor, limit, 1);
        ScaleAboutPivot(factor, camera);
        return;
    }

    zoomLimitRatio = 1;
    if (settings.zoomMinLimitMotion && !IsOrthographic(camera)) {
        const double pixelsToLimit = std::abs(std::log(limit) / std::log(settings.zoomSensitivity));
        MovePastLimit(pixels - pixelsToLimit - settings.zoomInSnapSize, camera);
    }
}

/// Scaling would never reach the pivot, so from here on the eye moves at an even pace, and through it.
void ZoomOperation::MovePastLimit(double pixels, CameraParameters& camera)
{
    if (pixels > 0) {
        const ApplicationParameters& settings = Settings();
        const double drag = InWindowUnits({0, std::trunc(pixels)}).y;
        zoomLimitRatio += drag;
        Place(settings.zoomMinLimit - drag * settings.zoomMinLimitMultiplier, settings.zoomMinLimit, camera);
    }
}

/// In perspective the target goes to the pivot's depth. An orthographic view would change its size by such a jump, so
/// there the target's distance is scaled like the pivot's.
void ZoomOperation::ScaleAboutPivot(double factor, CameraParameters& camera) const
{
    const ViewFrame start(startCamera);

    // A pivot behind the eye must not take the target there, which would turn the view around.
    const double reach = IsOrthographic(camera) ? start.distance : std::abs(start.DepthOf(startCamera.pivot));
    Place(factor, reach * factor, camera);
}

/// Puts the eye at `factor` times its first distance from the pivot, unless the camera would lose its view direction.
void ZoomOperation::Place(double factor, double targetDistance, CameraParameters& camera) const
{
    const ViewFrame start(startCamera);
    const Vector3 eye = startCamera.pivot + (startCamera.eye - startCamera.pivot) * factor;
    const Vector3 target = eye + start.forward * targetDistance;
    const double distance = Distance(eye, target);
    if (distance > epsilon && std::isfinite(distance)) {
        camera.eye = eye;
        camera.target = target;
        ScaleOrthoSize(camera, startCamera, distance, start.distance);
    }
}

void Zoom2DOperation::InitOperation(int x, int y, const CameraOperations* engine)
{
    Operation::InitOperation(x, y, engine);
    startOrthoWidth = EngineCamera().orthoWidth;
    startOrthoHeight = EngineCamera().orthoHeight;
    axis.reset();
}

void Zoom2DOperation::PerformOperation(double, CameraParameters& camera)
{
    const Vector2 drag = TotalPixels();
    if (!axis) {
        if (std::abs(drag.x) + std::abs(drag.y) <= undecidedTravel) {
            return;
        }
        axis = std::abs(drag.x) > std::abs(drag.y) ? 0 : 1;
        axisOrigin = drag[*axis];
    }

    // No later zoom could bring back a view that has vanished or overflowed.
    const double scale = std::pow(scalePerPixel, drag[*axis] - axisOrigin);
    if (std::isnormal(scale)) {
        camera.orthoWidth = startOrthoWidth * scale;
        camera.orthoHeight = startOrthoHeight * scale;
    }
}

} // namespace Orvanto
