// The order in which a frame step calls the host and tells the observers, as a host sees it.

#include "support/TestEngine.h"

#include <Orvanto/camera/ShotParameters.h>

#include <gmock/gmock.h>

#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace Orvanto::Testing {
namespace {

using testing::ElementsAreArray;

struct OrderCase {
    const char* name;
    /// Runs before the log is looked at; the engine already logs, and `log.onCall` may answer a call.
    std::function<void(TestEngine& engine, CallLog& log)> act;
    std::vector<std::string> calls;
};

void PrintTo(const OrderCase& orderCase, std::ostream* out)
{
    *out << orderCase.name;
}

/// Begins a pan at the middle of the view and runs its first frame, in which nothing moves.
void BeginPan(TestEngine& engine, CallLog& log)
{
    engine.BeginOperation(OPERATION_TYPE_PAN, 512, 384);
    engine.Frame();
    log.Clear();
}

const OrderCase orderCases[] = {
    {"CursorMovedBetweenFramesMovesTheEye",
     [](TestEngine& engine, CallLog& log) {
         BeginPan(engine, log);
         engine.UpdateOperationParams(592, 384, OPERATION_TYPE_PAN);
         engine.Frame();
     },
     {"UpdateCameraParameters", "OnPerformOperation 0", "SetCameraParameters", "Refresh"}},

    // The observer's move is where the next drag starts from, so neither frame moves the eye.
    {"CursorMovedByAnObserverDuringTheStepIsNoDrag",
     [](TestEngine& engine, CallLog& log) {
         BeginPan(engine, log);
         bool moved = false;
         log.onCall = [&](const std::string& call) {
             if (call == "OnPerformOperation 0" && !std::exchange(moved, true)) {
                 engine.UpdateOperationParams(592, 384, OPERATION_TYPE_PAN);
             }
         };
         engine.Frame();
         engine.Frame();
         log.onCall = [](const std::string&) {};
     },
     {"UpdateCameraParameters", "OnPerformOperation 0", "Refresh", "UpdateCameraParameters", "OnPerformOperation 0",
      "Refresh"}},

    // A shot that arrives in this step is applied first and ended after; its end asks for the redraw, the step none.
    {"ShotThatArrivesIsAppliedAndThenEnded",
     [](TestEngine& engine, CallLog& log) {
         engine.BeginShot(TrackShotParameters{.duration = 0, .distance = 1});
         log.Clear();
         engine.Frame();
     },
     {"UpdateCameraParameters", "SetCameraParameters", "EndShot", "OnEndShot", "Refresh"}},
};

class FrameOrderTest : public testing::TestWithParam<OrderCase> {};

INSTANTIATE_TEST_SUITE_P(, FrameOrderTest, testing::ValuesIn(orderCases),
                         [](const testing::TestParamInfo<OrderCase>& info) { return std::string(info.param.name); });

TEST_P(FrameOrderTest, HostSeesTheCallsInThisOrder)
{
    TestEngine engine;
    CallLog log;
    engine.log = &log;
    const LoggingOperationObserver observer(engine, log);

    GetParam().act(engine, log);
    EXPECT_THAT(log.Of({"UpdateCameraParameters", "SetCameraParameters", "Refresh", "EndShot", "OnEndShot",
                        "OnPerformOperation"}),
                ElementsAreArray(GetParam().calls));
}

} // namespace
} // namespace Orvanto::Testing
