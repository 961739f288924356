#include <Orvanto/camera/operations/MoveOperations.h>

#include "camera/Geometry.h"

#include <Orvanto/camera/ApplicationParameters.h>

namespace Orvanto {
namespace {

/// The drag that one unit of six-axis translation stands for, in window units.
constexpr double dragPerTranslation = 0.5;

/// A six-axis dolly slows as it nears the pivot, but never so much that it cannot pass it.
constexpr double slowestApproach = 0.2;

} // namespace

void PanOperation::PerformOperation(double, CameraParameters& camera)
{
    const ApplicationParameters& settings = Settings();
    Vector2 drag;
    GetInputDelta(drag.x, drag.y);
    AdjustForAspectRatio(EngineCamera(), settings.viewportWidth, settings.viewportHeight, drag.x, drag.y);

    // The camera moves against the drag, so the scene at the pivot's depth follows the pointer.
    const ViewFrame frame(camera);
    const Vector2 extent = ViewExtentAt(camera, frame.DepthOf(camera.pivot));
    const Vector3 move = frame.up * (extent.y * drag.y) - frame.right * (extent.x * drag.x);
    Translate(camera, move * settings.panMultiplier);
}

void PanOperation::GetInputDelta(double& dx, double& dy) const
{
    const Vector3 push = LatestTranslation() * dragPerTranslation;
    const Vector2 drag = is3DControllerOperation ? Vector2(push.x, -push.y) : FrameDrag();
    dx = drag.x;
    dy = drag.y;
}

void DollyOperation::InitOperation(int x, int y, const CameraOperations* engine)
{
    Operation::InitOperation(x, y, engine);
    RecalculateSceneBounds();
}

void DollyOperation::PerformOperation(double, CameraParameters& camera)
{
    const ViewFrame frame(camera);
    double advance = GetDollyAmount() * Settings().translationScale * Settings().dollyMultiplier;
    if (is3DControllerOperation && frame.distance > 0) {
        advance *= std::max(std::abs(frame.DepthOf(camera.pivot)) / frame.distance, slowestApproach);
    }
    Translate(camera, frame.forward * advance);
}

double DollyOperation::GetDollyAmount() const
{
    if (is3DControllerOperation) {
        return -LatestTranslation().z * dragPerTranslation;
    }
    const Vector2 drag = FrameDrag();
    return std::abs(drag.x) > std::abs(drag.y) ? drag.x : drag.y;
}

void SlideOperation::PerformOperation(double dt, CameraParameters& camera)
{
    const ViewFrame frame(camera);
    const Vector2 velocity = TotalDrag() * Settings().slideMultiplier;
    const Vector3 move = (frame.right * velocity.x + frame.forward * velocity.y) * dt;
    Translate(camera, move);
    camera.pivot += move;
}

} // namespace Orvanto
