/*
 * Rolls the camera about its view direction by the whole drag or controller rotation since the
 * start. Outside a combined operation each frame begins again from `startCamera`, so rounding
 * errors do not pile up.
 */
#include <Orvanto/camera/operations/TurnOperations.h>

#include "camera/Geometry.h"

#include <Orvanto/camera/ApplicationParameters.h>

namespace Orvanto {

void RollOperation::InitOperation(int x, int y, const CameraOperations* engine)
{
    Operation::InitOperation(x, y, engine);
    startCamera = EngineCamera();
}

void RollOperation::PerformOperation(double, CameraParameters& camera)
{
    rollAngle = GetRollAngle();
    const CameraParameters& base = combined ? camera : startCamera;
    const Turn roll = Turn::Clockwise(Unit(ViewVector(base)), rollAngle);

    // Someone who walks or flies tilts their head, and doesn't swing around the pivot.
    if (is3DControllerOperation && Settings().cam3DControllerMode != Cam3DControllerParameters::NAVMODE_OBJECT) {
        // Only the up is written; eye and target stay as they were handed in.
        camera.up = roll(base.up);
        return;
    }
    CopyPose(camera, base);
    TurnAbout(camera, base.pivot, roll);
}

double RollOperation::GetRollAngle() const
{
    return (is3DControllerOperation ? rotation3D.z : TotalDrag().x) * Settings().orbitMultiplier;
}

double RollOperation::GetRollRatio() const
{
    constexpr double fullTurn = 2 * Math::PI;
    // Uses the angle stored by the last PerformOperation. The range is a full turn either way,
    // with no roll at its middle.
    return Math::LinearClamp(rollAngle, -fullTurn, fullTurn);
}

} // namespace Orvanto
