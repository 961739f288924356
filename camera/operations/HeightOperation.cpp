/*
 * Raises and lowers the camera along the up direction by vertical drag, without changing where it
 * looks. InitOperation fixes the start camera and the height limits. Each frame then adds a step
 * to offset, and the camera is placed afresh from the start camera and that sum.
 */
#include <Orvanto/camera/operations/MoveOperations.h>

#include "camera/Geometry.h"

#include <Orvanto/camera/ApplicationParameters.h>

#include <utility>

namespace Orvanto {
namespace {

/// The share of the height range that one window unit of squared drag covers.
constexpr double rangePerDrag = 0.01;

} // namespace

void HeightOperation::InitOperation(int x, int y, const CameraOperations* engine)
{
    Operation::InitOperation(x, y, engine);
    startCamera = EngineCamera();
    offset = 0;
    aboveUpperLimit = belowLowerLimit = false;

    // The bounds must be fresh before the limits are read from them. The limits stretch to take in
    // the starting height: a scene from -10 to 10 with the camera at 25 gives -10 to 25.
    RecalculateSceneBounds();
    const double sceneHeight = Settings().sceneBoundCentre.Dot(GetUpDirection());
    lowerLimit = Math::Min(sceneHeight - Settings().sceneBoundRadius, HeightOf(startCamera));
    upperLimit = Math::Max(sceneHeight + Settings().sceneBoundRadius, HeightOf(startCamera));
}

void HeightOperation::PerformOperation(double, CameraParameters& camera)
{
    offset += ApplyHeightDelta(SaturateToInt(FramePixels().y));
    ClampEyeToLimits(camera);
}

double HeightOperation::GetHeightRatio() const
{
    return Math::LinearClamp(HeightOf(EngineCamera()), lowerLimit, upperLimit);
}

double HeightOperation::ApplyHeightDelta(int dy)
{
    // Squaring the drag makes a slow one precise and a quick one far-reaching.
    const double squaredDrag = InWindowUnits(Vector2(0, dy)).y * std::abs(static_cast<double>(dy));
    const double step = squaredDrag * (upperLimit - lowerLimit) * rangePerDrag * Settings().heightMultiplier;
    // A step that isn't finite is dropped, as it would spoil the running offset for the rest of
    // the drag.
    return std::isfinite(step) ? ClampToLimits(step, dy) : 0;
}

double HeightOperation::ClampToLimits(double step, int dy)
{
    // The first step back from a limit passes unchecked. With the limit at -10 and the height at
    // -15, a rise of 2 still ends below the limit and would be refused.
    if ((dy > 0 && std::exchange(aboveUpperLimit, false)) || (dy < 0 && std::exchange(belowLowerLimit, false))) {
        return step;
    }
    // Offset counts downward. A step that crosses a limit is accepted whole, so this height may
    // overshoot; only the eye is clamped.
    const double height = HeightOf(startCamera) - offset;
    if (std::max(height, height - step) < lowerLimit) {
        belowLowerLimit = true;
        return 0;
    }
    if (std::min(height, height - step) > upperLimit) {
        aboveUpperLimit = true;
        return 0;
    }
    return step;
}

void HeightOperation::ClampEyeToLimits(CameraParameters& out) const
{
    const double startHeight = HeightOf(startCamera);
    const double height = Math::Clamp(startHeight - offset, lowerLimit, upperLimit);
    // With a start of 25, an offset of 40 and a lower limit of -10, the height is clamped from -15
    // to -10 and the eye moves by -35.
    out.eye = startCamera.eye + GetUpDirection() * (height - startHeight);
    out.target = out.eye + ViewVector(startCamera);
}

void HeightOperation::GetInputDelta(double& dx, double& dy) const
{
    const Vector2 input = FrameTurnInput();
    dx = input.x;
    dy = input.y;
}

} // namespace Orvanto
