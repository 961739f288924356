// The order in which the pivot ball, the tools and the 3D mouse call the host, as a host sees it.

#include "support/HistoryListener.h"
#include "support/TestHost.h"

#include <Orvanto/interaction/Cam3DController.h>
#include <Orvanto/interaction/CenterTool.h>
#include <Orvanto/interaction/PanTool.h>
#include <Orvanto/interaction/PivotBall.h>
#include <Orvanto/interaction/RectZoomTool.h>
#include <Orvanto/interaction/RewindHistory.h>

#include <gmock/gmock.h>

#include <functional>
#include <initializer_list>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace Orvanto::Testing {
namespace {

using testing::ElementsAreArray;

/// Writes what is done to the ball.
class LoggingPivotBall : public PivotBall {
public:
    explicit LoggingPivotBall(CallLog& log) : log(log) {}

    void SetPosition(const Vector3& position) override
    {
        // Written before the call is passed on, so this entry comes ahead of whatever the base
        // class calls in turn.
        log.Add("SetPosition");
        PivotBall::SetPosition(position);
    }
    void SetVisible(bool visible) override
    {
        // Note writes the value after the name, so showing the ball reads SetVisible 1 and hiding
        // it SetVisible 0.
        Note(&log, "SetVisible", visible);
        PivotBall::SetVisible(visible);
    }
    void UpdateSize(const CameraParameters& camera) override
    {
        log.Add("UpdateSize");
        PivotBall::UpdateSize(camera);
    }

private:
    CallLog& log;
};

/// The host's correction of the view's shape, which changes nothing here.
class LoggingAdjuster : public AspectRatioAdjuster {
public:
    // Stays registered for as long as it lives; the destructor clears the registration.
    explicit LoggingAdjuster(CallLog& log) : log(log) { SetAspectRatioAdjuster(this); }
    // The end of a copy would clear the registration that the original still needs.
    LoggingAdjuster(const LoggingAdjuster&) = delete;
    LoggingAdjuster& operator=(const LoggingAdjuster&) = delete;
    ~LoggingAdjuster() override { SetAspectRatioAdjuster(nullptr); }

    void AdjustForAspectRatio(const CameraParameters&, int, int, double&, double&) override
    {
        log.Add("AdjustForAspectRatio");
    }

private:
    CallLog& log;
};

// Registers with the controller on construction and removes itself in the destructor through
// GetController, so the controller must outlive it. Of what it hears, only a change of mode is
// written.
class LoggingControllerObserver : public Cam3DControllerObserver {
public:
    LoggingControllerObserver(Cam3DController& controller, CallLog& log)
        : Cam3DControllerObserver(&controller), log(log)
    {
        controller.AddObserver(this);
    }
    LoggingControllerObserver(const LoggingControllerObserver&) = delete;
    LoggingControllerObserver& operator=(const LoggingControllerObserver&) = delete;
    ~LoggingControllerObserver() override { GetController()->RemoveObserver(this); }

    void OnInput(double, double, double, double, double, double) override {}
    void OnKeyDown(Cam3DControllerKeyID) override {}
    void OnKeyUp(Cam3DControllerKeyID) override {}
    void OnNavigationModeChanged(Cam3DControllerParameters::NavigationMode mode) override
    {
        Note(&log, "OnNavigationModeChanged", mode);
    }

private:
    CallLog& log;
};

/// A host with everything of this layer wired to it, and logging.
struct Rig {
    Rig()
    {
        host.Connect(ball);
        ball.Create();
        host.Connect(history);
        for (Tool* tool : std::initializer_list<Tool*>{&rectZoom, &centre, &pan, &zoom}) {
            host.Connect(*tool);
            tool->SetRewindHistory(&history);
            tool->SetPivotBall(&ball);
        }
        host.Connect(controller);
        controller.SetRewindHistory(&history);
        controller.SetPivotBall(&ball);
        controller.Create();
        host.LogCalls();
    }

    ~Rig()
    {
        // A case's hook may still be in place, and some hooks ask the controller for its state. An
        // empty one takes over, so the teardown sets nothing off.
        host.log.onCall = [](const std::string&) {};
        // The controller goes first, since it was given pointers to the history and the ball,
        // which are cleared and destroyed next.
        controller.Destroy();
        history.ClearHistory();
        ball.Destroy();
    }

    /// A sample of the 3D mouse, and a frame.
    void Sample(const Vector3& translation, const Vector3& rotation = {})
    {
        // The controller takes both vectors by reference to non-const, so it gets copies: what it
        // changes stays here, and the constant push can be passed.
        Vector3 shapedTranslation = translation;
        Vector3 shapedRotation = rotation;
        controller.On3DControllerInput(shapedTranslation, shapedRotation);
        host.Frame();
    }

    /// Begins a motion of the 3D mouse and steps it once.
    void BeginMotion()
    {
        Sample(push);
        Sample(push);
    }

    // Has no rotation to go with it: the case of the ball that is hidden after the delay needs a
    // motion that does not turn.
    static constexpr Vector3 push{100, 0, 0};

    // Declared first and so destroyed last, because members below keep references to its log or
    // are connected to it. For the same reason the two listeners stand at the end, after the
    // controller and the history that they listen to.
    TestHost host;
    CallLog& log = host.log;
    LoggingAdjuster adjuster{host.log};
    RewindHistory history;
    LoggingPivotBall ball{host.log};
    RectZoomTool rectZoom;
    PanTool pan;
    ZoomTool zoom;
    CenterTool centre{nullptr, nullptr, ID_STR_GD_LBL_BALL_CENTER};
    Cam3DController controller;
    LoggingControllerObserver controllerObserver{controller, host.log};
    LoggingHistoryListener historyListener{history, host.log};
};

// One row of the table: setUp brings the rig to the state in question, act is the step whose calls
// count, watched names the calls to look at, and calls is the exact sequence that they must form.
struct OrderCase {
    const char* name;
    std::function<void(Rig&)> setUp;
    std::function<void(Rig&)> act;
    // An initializer_list does not own its elements. The copies that ValuesIn makes still point to
    // the arrays behind orderCases, which live as long as the program, so a case has to be written
    // in that table and not put together in a function.
    std::initializer_list<std::string_view> watched;
    std::vector<std::string> calls;
};

// Googletest finds this by argument-dependent lookup and prints the name in its messages instead
// of the bytes of the struct.
void PrintTo(const OrderCase& orderCase, std::ostream* out)
{
    *out << orderCase.name;
}

// For cases that start from a fresh rig. The test calls setUp without checking it, and calling an
// empty std::function would throw.
void Nothing(Rig&) {}

// Calls not named in watched are left out, so a row speaks only for the order among those it
// names. That is why the plain zoom press stands here twice: once for the camera calls around
// BeginOperation and once for the ball. An empty list of calls means that none of the watched ones
// may come, and a number after a name is a value noted with the call, as in SetVisible 0.
const OrderCase orderCases[] = {
    {"BallIsPlacedAndItsLabelSetBeforeEitherPass",
     [](Rig& rig) { rig.ball.SetVisible(true); },
     [](Rig& rig) { rig.ball.Draw(); },
     {"AdjustForAspectRatio", "BeginRender", "EndRender"},
     {"AdjustForAspectRatio", "BeginRender 2", "EndRender", "BeginRender 0", "EndRender"}},

    {"RectangleZoomPressAsksForNoRedraw",
     Nothing,
     [](Rig& rig) { rig.rectZoom.OnMouseDown(400, 300); },
     {"Refresh"},
     {}},
    {"RectangleZoomCancelAsksForARedrawWhileIdle",
     Nothing,
     [](Rig& rig) { rig.rectZoom.OnKeyDown(ID_KEY_CANCEL); },
     {"Refresh"},
     {"Refresh"}},
    {"RectangleZoomCancelAsksForOneRedrawDuringADrag",
     [](Rig& rig) {
         // Any redraw that this drag asks for is cleared before the cancel, so the one expected is
         // the cancel's own.
         rig.rectZoom.OnMouseDown(400, 300);
         rig.rectZoom.OnMouseMove(450, 350);
     },
     [](Rig& rig) { rig.rectZoom.OnKeyDown(ID_KEY_CANCEL); },
     {"Refresh"},
     {"Refresh"}},

    {"CentreOnTheModelPlacesTheBallAndThenHandsTheCameraBack",
     [](Rig& rig) { rig.centre.OnMouseDown(10, 10); },
     [](Rig& rig) { rig.centre.OnMouseMove(400, 300); },
     {"SetPosition", "SetVisible", "UpdateSize", "SetCameraParameters", "Refresh"},
     {"SetPosition", "SetVisible 1", "UpdateSize", "SetCameraParameters", "Refresh"}},
    {"CentreOffTheModelPlacesTheBallAndHandsTheCameraBack",
     [](Rig& rig) { rig.centre.OnMouseDown(400, 300); },
     [](Rig& rig) { rig.centre.OnMouseMove(10, 10); },
     {"SetPosition", "SetVisible", "UpdateSize", "SetCameraParameters", "Refresh"},
     {"SetPosition", "SetVisible 0", "UpdateSize", "SetCameraParameters", "Refresh"}},

    // The press keeps the pivot that the engine holds; each pick reads the host's camera once and picks through it.
    {"CentrePressReadsTheHostCameraOnlyToPick",
     Nothing,
     [](Rig& rig) { rig.centre.OnMouseDown(400, 300); },
     {"UpdateCameraParameters", "SetCameraParameters"},
     {"UpdateCameraParameters", "SetCameraParameters"}},
    {"CentreMoveReadsTheHostCameraOnce",
     [](Rig& rig) { rig.centre.OnMouseDown(400, 300); },
     [](Rig& rig) { rig.centre.OnMouseMove(420, 310); },
     {"UpdateCameraParameters", "SetCameraParameters"},
     {"UpdateCameraParameters", "SetCameraParameters"}},
    {"CentreReleaseOffTheModelHidesTheBallThenPutsThePivotBack",
     [](Rig& rig) { rig.centre.OnMouseDown(400, 300); },
     [](Rig& rig) { rig.centre.OnMouseUp(10, 10); },
     {"UpdateCameraParameters", "SetVisible", "SetCameraParameters", "Refresh"},
     {"UpdateCameraParameters", "SetVisible 0", "SetCameraParameters", "Refresh", "SetVisible 0",
      "UpdateCameraParameters", "SetCameraParameters", "Refresh"}},
    {"CentreReleaseOnTheModelShowsTheBallAgainForTheMove",
     [](Rig& rig) { rig.centre.OnMouseDown(400, 300); },
     [](Rig& rig) { rig.centre.OnMouseUp(400, 300); },
     {"UpdateCameraParameters", "SetVisible", "SetCameraParameters", "BeginShot", "Refresh"},
     {"UpdateCameraParameters", "SetVisible 1", "SetCameraParameters", "Refresh", "SetVisible 0",
      "UpdateCameraParameters", "UpdateCameraParameters", "Refresh", "SetVisible 1", "Refresh"}},

    {"RectangleZoomReleaseReadsTheHostCameraOnce",
     [](Rig& rig) {
         // The release comes where the move already ended, so the rectangle is 100 by 100 pixels
         // for both.
         rig.rectZoom.OnMouseDown(350, 250);
         rig.rectZoom.OnMouseMove(450, 350);
     },
     [](Rig& rig) { rig.rectZoom.OnMouseUp(450, 350); },
     {"UpdateCameraParameters", "SetCameraParameters", "SetPosition", "SetVisible", "UpdateSize"},
     {"UpdateCameraParameters", "SetCameraParameters", "SetPosition", "SetVisible 0", "UpdateSize",
      "UpdateCameraParameters"}},

    // A press reads the host's camera once to pick through it; a constrained zoom has read it once before, for its
    // bound.
    {"PanPressReadsTheHostCameraOnce",
     Nothing,
     [](Rig& rig) { rig.pan.OnMouseDown(400, 300); },
     {"UpdateCameraParameters", "SetCameraParameters", "BeginOperation"},
     {"UpdateCameraParameters", "SetCameraParameters", "BeginOperation 0", "UpdateCameraParameters"}},
    {"ZoomPressReadsTheHostCameraOnceToPick",
     Nothing,
     [](Rig& rig) { rig.zoom.OnMouseDown(400, 300); },
     {"UpdateCameraParameters", "SetCameraParameters", "BeginOperation"},
     {"UpdateCameraParameters", "SetCameraParameters", "BeginOperation 5", "UpdateCameraParameters"}},
    {"ZoomPressPlacesShowsAndSizesTheBallBeforeTheZoomBegins",
     Nothing,
     [](Rig& rig) { rig.zoom.OnMouseDown(400, 300); },
     {"SetPosition", "SetVisible", "UpdateSize", "BeginOperation"},
     {"SetPosition", "SetVisible 1", "UpdateSize", "BeginOperation 5"}},
    {"ZoomAboutThePivotPlacesShowsAndSizesTheBallBeforeTheZoomBegins",
     [](Rig& rig) { rig.zoom.SetUseCurrentPivotPoint(true); },
     [](Rig& rig) { rig.zoom.OnMouseDown(400, 300); },
     {"SetPosition", "SetVisible", "UpdateSize", "BeginOperation"},
     {"SetPosition", "SetVisible 1", "UpdateSize", "BeginOperation 5"}},
    {"ConstrainedZoomPressReadsTheHostCameraForTheBoundAndToPick",
     [](Rig& rig) { rig.zoom.SetConstrainZoom(true); },
     [](Rig& rig) { rig.zoom.OnMouseDown(400, 300); },
     {"UpdateCameraParameters", "SetCameraParameters", "BeginOperation"},
     {"UpdateCameraParameters", "UpdateCameraParameters", "SetCameraParameters", "BeginOperation 5",
      "UpdateCameraParameters"}},

    // Whoever showed the ball, the motion's end hides it, and before the history hears of the end; the motion ends
    // after that, which is what asks for the redraw.
    {"MouseMotionEndHidesABallShownBeforeThenRecordsThenEnds",
     [](Rig& rig) {
         rig.ball.SetVisible(true);
         rig.BeginMotion();
     },
     [](Rig& rig) { rig.Sample({}); },
     {"EndOperation", "SetVisible", "OnElementAdded", "Refresh"},
     {"SetVisible 0", "OnElementAdded 1", "EndOperation 10", "Refresh"}},
    {"MouseMotionStillRunsWhenTheHistoryHearsOfItsEnd",
     [](Rig& rig) {
         rig.BeginMotion();
         // The hook is called as an entry is logged, so it catches the state at that moment. What
         // it writes itself is not the entry it waits for, so it cannot set itself off.
         rig.log.onCall = [&rig](const std::string& call) {
             if (call == "OnElementAdded 1") {
                 // The controller and the engine must both still count the motion as running for
                 // this to read 1.
                 Note(&rig.log, "operating",
                      rig.controller.IsOperating() &&
                          rig.host.engine.IsOperationActive(OPERATION_TYPE_CAM3D_CONTROLLER));
             }
         };
     },
     [](Rig& rig) { rig.Sample({}); },
     {"operating", "EndOperation"},
     {"operating 1", "EndOperation 10"}},
    {"MouseMotionWithoutTurningHidesABallShownBeforeAfterTheDelay",
     [](Rig& rig) {
         rig.ball.SetVisible(true);
         rig.BeginMotion();
     },
     [](Rig& rig) {
         // The clock passes the delay and the push goes on, so the motion does not end;
         // EndOperation is watched to show that it stays away.
         rig.host.clock.Advance(1);
         rig.Sample(Rig::push);
     },
     {"EndOperation", "SetVisible"},
     {"SetVisible 0"}},

    // Disabling stores the flag before the motion ends, so whoever hears of the end can neither push the mouse into a
    // motion that nothing would end nor have its own enabling undone.
    {"MouseDisabledInMotionIsAlreadyDisabledWhenItsEndIsHeard",
     [](Rig& rig) {
         rig.BeginMotion();
         rig.log.onCall = [&rig](const std::string& call) {
             // Asked at both moments, when the view is recorded and when the operation ends, and
             // the flag must read 0 at each.
             if (call == "OnElementAdded 1" || call == "EndOperation 10") {
                 Note(&rig.log, "enabled", rig.controller.GetEnabled());
             }
         };
     },
     [](Rig& rig) { rig.controller.SetEnabled(false); },
     {"OnElementAdded", "EndOperation", "enabled"},
     {"OnElementAdded 1", "enabled 0", "EndOperation 10", "enabled 0"}},

    // At the end of the motion the mode is still the one it ran in.
    {"MouseModeChangeEndsTheMotionAndThenTakesTheMode",
     [](Rig& rig) {
         // The motion runs in the mode that the controller starts with, which the hook must still
         // read as 0 when the operation ends. The new mode, 2, is reported only afterwards.
         rig.BeginMotion();
         rig.log.onCall = [&rig](const std::string& call) {
             if (call == "EndOperation 10") {
                 Note(&rig.log, "mode", rig.controller.GetNavigationMode());
             }
         };
     },
     [](Rig& rig) { rig.controller.SetNavigationMode(Cam3DControllerParameters::NAVMODE_FLY); },
     {"EndOperation", "mode", "OnNavigationModeChanged"},
     {"EndOperation 10", "mode 0", "OnNavigationModeChanged 2"}},
    {"MouseModeThatIsRefusedStillEndsTheMotionButIsNotReported",
     [](Rig& rig) { rig.BeginMotion(); },
     [](Rig& rig) { rig.controller.SetNavigationMode(static_cast<Cam3DControllerParameters::NavigationMode>(7)); },
     {"EndOperation", "OnNavigationModeChanged"},
     {"EndOperation 10"}},

    // A walk needs perspective: the switch hands back the engine's camera, and the host's is read first by the
    // operation's start.
    {"MouseWalkSwitchesTheEnginesCameraToPerspectiveAndThenBegins",
     [](Rig& rig) {
         // An orthographic view gives the walk something to switch, and autoSwitchProjection below
         // lets it do so.
         CameraParameters camera = rig.host.Camera();
         camera.projection = PROJECTION_ORTHOGRAPHIC;
         rig.host.SetCamera(camera);
         rig.host.Settings().autoSwitchProjection = true;
         // No motion is under way, so this ends none, and the report of the new mode is cleared
         // with the rest of the set-up.
         rig.controller.SetNavigationMode(Cam3DControllerParameters::NAVMODE_WALK);
     },
     [](Rig& rig) {
         // Calls the controller directly, because Sample would also run a frame, whose calls would
         // follow those of the start.
         Vector3 translation = Rig::push;
         Vector3 rotation;
         rig.controller.On3DControllerInput(translation, rotation);
     },
     {"UpdateCameraParameters", "SetCameraParameters", "BeginOperation"},
     {"SetCameraParameters", "BeginOperation 10", "UpdateCameraParameters"}},

    {"MouseDrawOpensAndClosesItsPassWithoutAMessage",
     Nothing,
     [](Rig& rig) { rig.controller.Draw(); },
     {"BeginRender", "RenderDynamicIcon2D", "EndRender"},
     {"BeginRender 0", "EndRender"}},
};

class LayerOrderTest : public testing::TestWithParam<OrderCase> {};

// The prefix is empty and the row's name completes the test's name, so two rows must not share
// one.
INSTANTIATE_TEST_SUITE_P(, LayerOrderTest, testing::ValuesIn(orderCases),
                         [](const testing::TestParamInfo<OrderCase>& info) { return std::string(info.param.name); });

TEST_P(LayerOrderTest, HostSeesTheCallsInThisOrder)
{
    Rig rig;
    GetParam().setUp(rig);
    // From here on the log holds only what act causes.
    rig.log.Clear();
    GetParam().act(rig);
    // Entries are picked by name, so watching EndOperation also finds EndOperation 10. Length and
    // order must both match: one Refresh too many fails just as two swapped calls do.
    EXPECT_THAT(rig.log.Of(GetParam().watched), ElementsAreArray(GetParam().calls));
}

} // namespace
} // namespace Orvanto::Testing
