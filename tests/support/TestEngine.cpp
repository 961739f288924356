/*
 * Plays the host for the library's camera operations and writes down what they do. The camera
 * lives in `hostCamera`, which the engine reads and writes through the two camera hooks. The
 * overridden operations note the call and then hand it to the base class. Refresh only raises a
 * flag, which Frame clears and Settle loops on.
 */
#include "support/TestEngine.h"

#include "support/Violation.h"

#include <string>

namespace Orvanto::Testing {

void TestEngine::SetCameraParameters(const CameraParameters& newCamera)
{
    Note(log, "SetCameraParameters");
    // A bad camera is reported but still stored and counted, so later reads show what was really
    // set.
    if (!IsFiniteCamera(newCamera)) {
        ReportViolation("the host was handed a camera that is not finite");
    }
    hostCamera = newCamera;
    ++camerasApplied;
}

void TestEngine::UpdateCameraParameters(CameraParameters& out)
{
    Note(log, "UpdateCameraParameters");
    out = hostCamera;
}

void TestEngine::Refresh()
{
    Note(log, "Refresh");
    redrawWanted = true;
}

bool TestEngine::BeginOperation(OperationType type, int x, int y)
{
    Note(log, "BeginOperation", type);
    // Set before the base class runs, so whatever that calls already finds the new pointer here.
    cursor = Vector2(x, y);
    lastOperationStart = Vector2(x, y);
    return CameraOperations::BeginOperation(type, x, y);
}

bool TestEngine::UpdateOperationParams(int x, int y, OperationType type)
{
    Note(log, "UpdateOperationParams", type);
    cursor = Vector2(x, y);
    return CameraOperations::UpdateOperationParams(x, y, type);
}

bool TestEngine::EndOperation(OperationType type)
{
    Note(log, "EndOperation", type);
    return CameraOperations::EndOperation(type);
}

bool TestEngine::EndShot()
{
    Note(log, "EndShot");
    return CameraOperations::EndShot();
}

void TestEngine::SetUCSBoundingSphere(double radius, Vector3 centre)
{
    Note(log, "SetUCSBoundingSphere");
    CameraOperations::SetUCSBoundingSphere(radius, centre);
}

void TestEngine::SetUCSBoundingBox(Box3 box, Vector3 centre)
{
    Note(log, "SetUCSBoundingBox");
    CameraOperations::SetUCSBoundingBox(box, centre);
}

void TestEngine::ResetUCSBoundingSphere()
{
    Note(log, "ResetUCSBoundingSphere");
    CameraOperations::ResetUCSBoundingSphere();
}

void TestEngine::ResetUCSBoundingBox()
{
    Note(log, "ResetUCSBoundingBox");
    CameraOperations::ResetUCSBoundingBox();
}

bool TestEngine::Frame(double seconds)
{
    clock.Advance(seconds);
    // Cleared between the timers and the step: this frame serves what a timer asked for, and only
    // requests from the step itself stay up.
    redrawWanted = false;
    return PerformOperations();
}

void TestEngine::Settle(const std::function<void()>& afterEachFrame)
{
    constexpr double patience = 60;
    // Counts simulated time, not real time. At 1/64 s a frame, the violation comes after 3841
    // frames.
    for (double waited = 0; redrawWanted; waited += frameSeconds) {
        if (waited > patience) {
            ReportViolation("redraw requests don't cease");
            return;
        }
        Frame();
        // Runs before the flag is tested again, so a redraw requested in here brings another
        // frame.
        afterEachFrame();
    }
}

} // namespace Orvanto::Testing
