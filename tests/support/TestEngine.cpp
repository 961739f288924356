#include "support/TestEngine.h"

#include "support/Violation.h"

namespace Orvanto::Testing {

void TestEngine::SetCameraParameters(const CameraParameters& newCamera)
{
    if (!IsFiniteCamera(newCamera)) {
        ReportViolation("the host was handed a camera that is not finite");
    }
    hostCamera = newCamera;
    ++camerasApplied;
}

bool TestEngine::Frame(double seconds)
{
    clock.Advance(seconds);
    redrawWanted = false;
    return PerformOperations();
}

void TestEngine::Settle(const std::function<void()>& afterEachFrame)
{
    constexpr double patience = 60;
    for (double waited = 0; redrawWanted; waited += frameSeconds) {
        if (waited > patience) {
            ReportViolation("redraw requests don't cease");
            return;
        }
        Frame();
        afterEachFrame();
    }
}

} // namespace Orvanto::Testing
