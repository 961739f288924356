#pragma once

#include "support/CallLog.h"
#include "support/TestClock.h"

#include <Orvanto/camera/CameraOperations.h>

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <tuple>

namespace Orvanto::Testing {

constexpr double frameSeconds = 1.0 / 64;

/// Ten units from the origin, looking at it along -z with y up, and opening 90° both ways.
inline CameraParameters StandardCamera(ProjectionType projection = PROJECTION_PERSPECTIVE)
{
    return {.eye = {0, 0, 10},
            .up = {0, 1, 0},
            .fovLeft = 45,
            .fovRight = 45,
            .fovTop = 45,
            .fovBottom = 45,
            .orthoWidth = 20,
            .orthoHeight = 20,
            .projection = projection};
}

inline bool IsFiniteCamera(const CameraParameters& c)
{
    const auto finite = [](std::initializer_list<double> values) {
        return std::ranges::all_of(values, [](double value) { return std::isfinite(value); });
    };
    return finite({c.eye.x, c.eye.y, c.eye.z, c.target.x, c.target.y, c.target.z, c.up.x, c.up.y, c.up.z}) &&
           finite({c.pivot.x, c.pivot.y, c.pivot.z, c.fovLeft, c.fovRight, c.fovTop, c.fovBottom}) &&
           finite({c.orthoWidth, c.orthoHeight, c.projectionBlend, c.auxValue1, c.auxValue2, c.auxValue3});
}

/// Every setting that some gesture borrows, to compare before and after.
inline auto BorrowableSettings(const ApplicationParameters& s)
{
    return std::tuple(s.orbitMultiplier, s.preserveOrbitUpDirection, s.alignOrbitUpDirection, s.doSnapOrbit,
                      s.doCustomOrbit, s.customOrbitAxis, s.customOrbitFront, s.zoomBackDistance, s.zoomMinLimitMotion,
                      s.zoomOutSnapSize, s.zoomInSnapSize, s.zoomSenseReversed, s.lookInvertVerticalAxis,
                      s.cam3DControllerMode);
}

/// A host's engine on the hand-moved clock. Handing it a camera that is not finite is a violation. With a log, it
/// writes the host's hooks and the operations that a host may override and watch.
class TestEngine : public CameraOperations {
public:
    void SetCameraParameters(const CameraParameters& newCamera) override;
    void UpdateCameraParameters(CameraParameters& out) override;
    void Refresh() override;

    bool BeginOperation(OperationType type, int x, int y) override;
    /// The pointer's moves. The other two kinds of input are not written.
    bool UpdateOperationParams(int x, int y, OperationType type) override;
    using CameraOperations::UpdateOperationParams;
    bool EndOperation(OperationType type) override;
    bool EndShot() override;
    void SetUCSBoundingSphere(double radius, Vector3 centre) override;
    void SetUCSBoundingBox(Box3 box, Vector3 centre) override;
    void ResetUCSBoundingSphere() override;
    void ResetUCSBoundingBox() override;
    void RecalculateSelectionBounds() override { Note(log, "RecalculateSelectionBounds"); }

    ApplicationParameters& Settings() { return GetApplicationParameters(); }

    /// Lets `seconds` pass and runs one frame step, whose result it gives.
    bool Frame(double seconds = frameSeconds);

    /// Runs frames for as long as they are asked for. It is a violation when that doesn't end within a minute.
    void Settle(const std::function<void()>& afterEachFrame = [] {});

    TestClock clock;
    CameraParameters hostCamera = StandardCamera();
    int camerasApplied = 0;
    Vector2 cursor;             ///< The latest pointer handed to an operation, y downward from the top edge.
    Vector2 lastOperationStart; ///< The cursor that the last `BeginOperation` was given, y downward.
    bool redrawWanted = false;
    CallLog* log = nullptr;

protected:
    void OnBeginShot(Shot*) override { Note(log, "OnBeginShot"); }
    void OnEndShot(Shot*) override { Note(log, "OnEndShot"); }
};

} // namespace Orvanto::Testing
