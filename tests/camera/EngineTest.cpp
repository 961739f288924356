/*
 * Steps a camera engine by hand and checks what reaches the host's camera and the observers. The
 * fixture pairs a TestEngine, whose hostCamera, camerasApplied and redrawWanted show the engine's
 * output, with a Listener that logs callbacks and can act from inside them. A typical test begins
 * an operation or a shot, feeds it cursor positions or time through Frame or Settle, and then
 * reads those fields. Several tests call back into the engine from an observer or a camera hook,
 * where the order of calls decides the result. The settings tests at the start need no engine.
 */
#include "support/Allocations.h"
#include "support/Matchers.h"
#include "support/TestEngine.h"

#include <functional>

namespace Orvanto::Testing {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;
using testing::IsEmpty;

// Made before `main`, as a host's own static object would be.
const ApplicationParameters staticSettings;

/// Writes down what it hears, and then does what the test wants.
struct Listener : OperationObserver, ShotObserver {
    // The log holds the numeric type, so in the expected lists below 0 is a pan, 1 an orbit and 4
    // a dolly.
    void OnBeginOperation(OperationType type, CameraParameters&) override { Hear("begin " + std::to_string(type)); }
    void OnPerformOperation(OperationType type, double, CameraParameters&) override
    {
        Hear("step " + std::to_string(type));
    }
    void OnEndOperation(OperationType type) override { Hear("end " + std::to_string(type)); }
    void OnEndShot(Shot*, CameraParameters& camera) override
    {
        // Stored before Hear, so that a reaction already finds the final eye here.
        lastEye = camera.eye;
        Hear("shot ended");
    }

    void Hear(const std::string& what)
    {
        // Logged before the reaction runs. A reaction that sets off another callback to this
        // listener re-enters Hear, and the log still keeps the order of arrival.
        heard.push_back(what);
        react();
    }

    std::vector<std::string> heard;
    Vector3 lastEye;
    // Does nothing by default, because calling an empty std::function would throw.
    std::function<void()> react = [] {};
};

class EngineTest : public testing::Test {
protected:
    /// Tracks `distance` to the right.
    bool BeginTrack(double distance, double seconds)
    {
        // The engine's camera starts with its eye at x 0, so after one full track the eye's x
        // equals the distance.
        return engine.BeginShot(TrackShotParameters{.duration = seconds, .distance = distance});
    }

    TestEngine engine;
    Listener listener;
};

TEST(SettingsTest, DefaultsAreThereBeforeMain)
{
    EXPECT_EQ(staticSettings.snapOrbitThresholdH, 0.2617993877991494);
    EXPECT_EQ(staticSettings.zoomBackDistance, Math::MAX_VALUE);
    // Corner 7 is the one at the positive end of all three axes.
    EXPECT_EQ(staticSettings.globalBoundBox.GetCorner(7), Vector3(1));
    EXPECT_EQ(staticSettings.GetFlyMoveMultiplier(), 1);
}

TEST(SettingsTest, WalkingSpeedGlidesUntilItIsSet)
{
    TestClock clock;
    ApplicationParameters settings;
    settings.ChangeFlyMoveMultiplierInTime(3, 1, 0.5);
    clock.Advance(0.25);
    const ApplicationParameters copy = settings;
    // Half of the 0.5 s has passed, so the value is midway between 3 and 1.
    EXPECT_EQ(settings.GetFlyMoveMultiplier(), 2);

    settings.SetFlyMoveMultiplier(5);
    clock.Advance(1);
    // Setting a value ends the glide for good, even though the clock runs on. The copy was taken
    // in mid-glide and has its own state: it stands at 1 and knows nothing of the 5.
    EXPECT_EQ(settings.GetFlyMoveMultiplier(), 5);
    EXPECT_EQ(copy.GetFlyMoveMultiplier(), 1);
}

TEST(SettingsTest, MouseSettingsIgnoreWhatAModeDoesNotHave)
{
    using Mouse = Cam3DControllerParameters;
    Mouse mouse;
    mouse.SetNavigationMode(Mouse::NAVMODE_PAN);
    // Neither 4 nor -1 is a mode, so both calls must leave the pan mode set just before.
    mouse.SetNavigationMode(static_cast<Mouse::NavigationMode>(4));
    mouse.SetNavigationMode(static_cast<Mouse::NavigationMode>(-1));
    EXPECT_EQ(mouse.GetNavigationMode(), Mouse::NAVMODE_PAN);

    double values[] = {7, 8, 9};
    mouse.SetRotationMultipliers(Mouse::NAVMODE_FLY, values);
    // The array is reused as output here, so the 7, 8, 9 that come back at the end prove that the
    // setter copied them. Panning has no rotation multipliers, so the next call leaves the
    // translation values in the array.
    mouse.GetTranslationMultipliers(Mouse::NAVMODE_PAN, values);
    mouse.GetRotationMultipliers(Mouse::NAVMODE_PAN, values);
    EXPECT_THAT(values, ElementsAre(0.8, 0.8, 1));
    mouse.GetRotationMultipliers(Mouse::NAVMODE_FLY, values);
    EXPECT_THAT(values, ElementsAre(7, 8, 9));
}

TEST_F(EngineTest, ValuesThatAreNoOperationAreRefused)
{
    for (const int value : {-1, 11, 13}) {
        const auto type = static_cast<OperationType>(value);
        EXPECT_FALSE(engine.BeginOperation(type, 0, 0));
        EXPECT_FALSE(engine.UpdateOperationParams(1, 1, type));
        EXPECT_FALSE(engine.EndOperation(type));
        EXPECT_FALSE(engine.IsOperationActive(type));
        EXPECT_EQ(engine.GetActiveOperation(type), nullptr);
    }
    // The value for all operations names a group. It can be ended, even with nothing running, but
    // not begun.
    EXPECT_FALSE(engine.BeginOperation(OPERATION_TYPE_ALL_OPERATIONS, 0, 0));
    EXPECT_TRUE(engine.EndOperation(OPERATION_TYPE_ALL_OPERATIONS));
    // An idle frame reports no movement, asks for no redraw and hands the host no camera.
    EXPECT_FALSE(engine.Frame());
    EXPECT_FALSE(engine.redrawWanted);
    EXPECT_EQ(engine.camerasApplied, 0);
}

TEST_F(EngineTest, OperationsRunTogetherInTheOrderOfTheirTypes)
{
    engine.AddOperationObserver(&listener);
    engine.BeginOperation(OPERATION_TYPE_DOLLY, 0, 0);
    engine.BeginOperation(OPERATION_TYPE_PAN, 9, 9);
    // Beginning an active operation again restarts it from the new press point without an "end" in
    // the log. The drag is then 512 by 0 pixels; measured from 9, 9 it would also have a vertical
    // part, and the eye's y would not stay 0.
    engine.BeginOperation(OPERATION_TYPE_PAN, 0, 0);
    engine.UpdateOperationParams(512, 0, OPERATION_TYPE_ALL_OPERATIONS);
    EXPECT_TRUE(engine.Frame());
    EXPECT_TRUE(engine.redrawWanted);
    EXPECT_THAT(engine.hostCamera.eye, IsNear({-10, 0, 8}));

    engine.EndOperation(OPERATION_TYPE_ALL_OPERATIONS);
    EXPECT_FALSE(engine.IsOperationActive(OPERATION_TYPE_ALL_OPERATIONS));
    // Begins are logged in the order of the calls. Steps and ends follow the numeric type, so the
    // pan comes before the dolly that was begun first.
    EXPECT_THAT(listener.heard, ElementsAre("begin 4", "begin 0", "begin 0", "step 0", "step 4", "end 0", "end 4"));
}

TEST_F(EngineTest, ObserverMayLeaveAndEndTheOperationWhileItIsTold)
{
    Listener second;
    engine.BeginOperation(OPERATION_TYPE_ORBIT, 0, 0);
    // Each observer is added twice, to show that a double entry is told twice and that one removal
    // takes out both entries.
    for (Listener* each : {&listener, &listener, &second, &second}) {
        engine.AddOperationObserver(each);
    }
    listener.react = [&] {
        // Leaving comes before ending, so the listener doesn't hear the end that it causes. The
        // other way round, that end would run this reaction a second time from within itself.
        engine.RemoveOperationObserver(&listener);
        engine.EndOperation(OPERATION_TYPE_ORBIT);
    };
    engine.Frame();
    EXPECT_THAT(listener.heard, ElementsAre("step 1"));
    // The end is sent from inside the notification of the step, so the order in which the second
    // observer hears the two is left open. It must get both of them, once per entry.
    EXPECT_THAT(second.heard, testing::UnorderedElementsAre("step 1", "step 1", "end 1", "end 1"));
    EXPECT_FALSE(engine.Frame());
}

TEST_F(EngineTest, ShotStartsItsClockAtItsFirstStepAndTellsItsLastObserver)
{
    Listener replaced;
    // Without a running shot there is nothing to attach an observer to.
    EXPECT_FALSE(engine.SetActiveShotObserver(&replaced));
    BeginTrack(4, 1);
    engine.SetActiveShotObserver(&replaced);
    engine.SetActiveShotObserver(&listener);

    std::vector<double> positions;
    // The position is stored after the frame that returns false too, because that frame brings the
    // last move.
    for (bool moving = true; moving;) {
        moving = engine.Frame(0.5);
        positions.push_back(engine.hostCamera.eye.x);
    }
    // The second frame is time 0 of the shot, so the last three frames stand for 0, 0.5 and 1 s,
    // which at 4 units a second gives 0, 2 and 4.
    EXPECT_THAT(positions, ElementsAre(0, 0, 2, 4));
    EXPECT_THAT(replaced.heard, IsEmpty());
    EXPECT_THAT(listener.heard, ElementsAre("shot ended"));
    EXPECT_EQ(listener.lastEye, Vector3(4, 0, 10));
    EXPECT_FALSE(engine.IsShotActive());
}

TEST_F(EngineTest, ShotArrivesExactlyHoweverSmallItsLastStep)
{
    BeginTrack(0.01, 1);
    engine.Settle();
    // Compared exactly on purpose. The steps of so short a track can be smaller than the slack
    // CameraCheckEqual allows, and the camera must land on the end all the same.
    EXPECT_EQ(engine.hostCamera.eye.x, 0.01);
}

TEST_F(EngineTest, FastForwardLeavesTheEndToTheFrameStep)
{
    EXPECT_FALSE(engine.AdvanceActiveShot(1));
    BeginTrack(4, 1);
    // The calls ask for 1.5 s of a 1 s shot. The eye still stops at 2, the place for half time,
    // and the shot stays active until a frame step finishes it.
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(engine.AdvanceActiveShot(0.5));
    }
    EXPECT_EQ(engine.hostCamera.eye.x, 2);
    EXPECT_TRUE(engine.IsShotActive());

    engine.Frame();
    EXPECT_EQ(engine.hostCamera.eye.x, 4);
    EXPECT_FALSE(engine.IsShotActive());
}

TEST_F(EngineTest, ShotBegunWhileAnotherEndsRunsInFull)
{
    BeginTrack(4, 1);
    engine.SetActiveShotObserver(&listener);
    listener.react = [&] {
        // The shot is already ending, so this call must not report a second end.
        engine.EndShot();
        // The new shot starts from x 4 and ends at 7. It doesn't inherit the observer; if it did,
        // each end would start another track and Settle would never come to rest.
        BeginTrack(3, 1);
    };
    engine.Settle();
    EXPECT_THAT(listener.heard, ElementsAre("shot ended"));
    EXPECT_EQ(engine.hostCamera.eye.x, 7);
}

TEST_F(EngineTest, ShotBegunFromTheCameraHookIsNotTakenForTheFinishedOne)
{
    struct ChainingEngine : TestEngine {
        void SetCameraParameters(const CameraParameters& newCamera) override
        {
            TestEngine::SetCameraParameters(newCamera);
            // True for the first camera that reaches the host, which already is the end of the
            // first shot at x 4. The new shot is therefore begun while the engine is still
            // finishing the old one.
            if (camerasApplied == 1) {
                BeginShot(TrackShotParameters{.duration = 1, .distance = 3});
            }
        }
    } chaining;
    chaining.BeginShot(TrackShotParameters{.distance = 4});
    chaining.Settle();
    // 4 + 3. If the engine ended whatever shot is active after the hook returns, the second track
    // would be lost and the eye would stay at 4.
    EXPECT_EQ(chaining.hostCamera.eye.x, 7);
}

TEST_F(EngineTest, NewShotGetsPastAnObserverThatFollowsUpEveryEnd)
{
    listener.react = [&] {
        if (BeginTrack(100, 1)) {
            engine.SetActiveShotObserver(&listener);
        }
    };
    // Called directly and not through Hear, so this first track of 100 leaves nothing in the log.
    listener.react();
    // Ending the track of 100 makes the observer begin another, which is ended in turn. That gives
    // two log entries and no endless chain, and since no frame has run, neither track has moved
    // the eye.
    BeginTrack(3, 1);
    engine.Settle();
    EXPECT_THAT(listener.heard, ElementsAre("shot ended", "shot ended"));
    EXPECT_EQ(engine.hostCamera.eye.x, 3);
}

TEST_F(EngineTest, StepThatIsNotFiniteIsDropped)
{
    // The position computed from this distance is NaN. Settle must come to an end even so.
    BeginTrack(std::nan(""), 1);
    engine.Settle();
    engine.Settings().panMultiplier = INFINITY;
    engine.BeginOperation(OPERATION_TYPE_PAN, 0, 0);
    // 5 pixels times an infinite multiplier gives an infinite move. The infinite selection centre
    // further down is refused in the same way, as it would become the pivot.
    engine.UpdateOperationParams(5, 5, OPERATION_TYPE_PAN);
    engine.Frame();
    engine.SetGeometrySelection(1, Vector3(INFINITY));
    EXPECT_EQ(engine.camerasApplied, 0);
    EXPECT_THAT(engine.GetCameraParameters(), IsSameView(StandardCamera()));
}

TEST_F(EngineTest, CopyHasTheSettingsButNothingThatRuns)
{
    engine.Settings().panMultiplier = 3;
    BeginTrack(4, 1);
    engine.BeginOperation(OPERATION_TYPE_PAN, 0, 0);

    // The base class is copied through a small subclass, because its three host hooks need bodies.
    struct Copy : CameraOperations {
        explicit Copy(const CameraOperations& other) : CameraOperations(other) {}
        void SetCameraParameters(const CameraParameters&) override {}
        void UpdateCameraParameters(CameraParameters&) override {}
        void Refresh() override {}
    } copy(engine);
    EXPECT_EQ(copy.GetApplicationParameters().panMultiplier, 3);
    EXPECT_FALSE(copy.IsShotActive());
    EXPECT_FALSE(copy.IsOperationActive(OPERATION_TYPE_ALL_OPERATIONS));
}

TEST_F(EngineTest, AutomaticProjectionIsOrthographicOnlyAtRestOnAnAxis)
{
    engine.hostCamera.autoProjection = true;
    // Nothing moves, and yet the frame sets the projection, since the camera looks straight along
    // the z axis.
    EXPECT_FALSE(engine.Frame());
    EXPECT_EQ(engine.hostCamera.projection, PROJECTION_ORTHOGRAPHIC);

    engine.BeginOperation(OPERATION_TYPE_ORBIT, 0, 0);
    // An active orbit is enough for perspective, even though the cursor hasn't moved.
    engine.Frame();
    EXPECT_EQ(engine.hostCamera.projection, PROJECTION_PERSPECTIVE);
    engine.EndOperation(OPERATION_TYPE_ORBIT);

    // A turning shot keeps it perspective too, even while it rests on the axis. A sliding one doesn't.
    engine.BeginShot(TrackShotParameters{.duration = 1});
    engine.Frame();
    EXPECT_EQ(engine.hostCamera.projection, PROJECTION_ORTHOGRAPHIC);
    engine.BeginShot(OrbitShotParameters{.duration = 1});
    engine.Frame();
    EXPECT_EQ(engine.hostCamera.projection, PROJECTION_PERSPECTIVE);

    // A view that is being aligned counts as there a few degrees early, if the change can be blended.
    for (const bool blended : {false, true}) {
        // Looking from here at the origin is off the axis by atan(1 / 10), about 5.7 degrees.
        engine.hostCamera.eye = {1, 0, 10};
        engine.Settings().useProjectionTransitions = blended;
        engine.BeginShot(ViewAlignShotParameters{.direction = {true}, .duration = 1});
        engine.Frame();
        EXPECT_EQ(engine.hostCamera.projection, blended ? PROJECTION_ORTHOGRAPHIC : PROJECTION_PERSPECTIVE);
    }
}

TEST_F(EngineTest, BlendFollowsTheProjectionWhileFramesFlowAndJumpsAtRest)
{
    engine.Settings().useProjectionTransitions = true;
    engine.hostCamera.projection = PROJECTION_ORTHOGRAPHIC;
    engine.hostCamera.projectionBlend = 0;
    engine.BeginOperation(OPERATION_TYPE_PAN, 0, 0);
    // In 0.05 s the blend grows by 0.35, which is 7 a second. The first frame adds nothing, and
    // the fourth stops at 1 where 1.05 would be reached.
    for (const double blend : {0.0, 0.35, 0.7, 1.0, 1.0}) {
        engine.Frame(0.05);
        EXPECT_THAT(engine.hostCamera.projectionBlend, DoubleNear(blend, 1e-9));
    }
    engine.EndOperation(OPERATION_TYPE_PAN);
    engine.Settle();

    EXPECT_TRUE(engine.AutoSwitchToPerspectiveProjection());
    // The switch itself moves the blend just below 1. With nothing running, the next frame then
    // takes it to 0 in one go and not at 7 a second.
    EXPECT_EQ(engine.hostCamera.projectionBlend, 1 - Math::EPSILON_VALUE);
    engine.Frame();
    EXPECT_EQ(engine.hostCamera.projectionBlend, 0);
}

TEST_F(EngineTest, SwitchToPerspectiveNeedsLeaveOnlyWhenSomethingChanges)
{
    engine.Settings().autoSwitchProjection = false;
    // The camera is in perspective already, so the answer is true without any permission.
    EXPECT_TRUE(engine.AutoSwitchToPerspectiveProjection());
    engine.hostCamera.autoProjection = true;
    // Turning off the automatic mode would be a change, and it isn't allowed here. The camera must
    // not reach the host.
    EXPECT_FALSE(engine.AutoSwitchToPerspectiveProjection());
    EXPECT_EQ(engine.camerasApplied, 0);

    engine.Settings().autoSwitchProjection = true;
    EXPECT_TRUE(engine.AutoSwitchToPerspectiveProjection());
    EXPECT_FALSE(engine.hostCamera.autoProjection);
}

TEST_F(EngineTest, LevellingTakesOutTheRoll)
{
    // There is no roll to take out, so no shot is begun.
    EXPECT_FALSE(engine.AlignToSceneUpDirection(0.5));
    EXPECT_FALSE(engine.IsShotActive());

    engine.Settings().worldUp = {0, 0, 1};
    engine.hostCamera.eye = {0, -8, 6};
    engine.hostCamera.up = {1, 0, 1};
    EXPECT_TRUE(engine.AlignToSceneUpDirection(0.5));
    engine.Settle();
    EXPECT_THAT(engine.hostCamera.eye, IsNear({0, -8, 6}));
    // The view runs along {0, 0.8, -0.6}. Taking that part out of the world's up leaves {0, 0.48,
    // 0.64}, which has length 0.8 and becomes {0, 0.6, 0.8}.
    EXPECT_THAT(engine.hostCamera.up, IsNear({0, 0.6, 0.8}));
}

TEST_F(EngineTest, FrameStepAllocatesNothing)
{
    if (!canCountAllocations) {
        GTEST_SKIP();
    }
    engine.Settings().doSnapOrbit = true;
    for (int type = OPERATION_TYPE_PAN; type <= OPERATION_TYPE_CAM3D_CONTROLLER; ++type) {
        engine.BeginOperation(static_cast<OperationType>(type), 0, 0);
    }
    // Beginning a shot does allocate, which also proves that the counter works. Without this
    // check, the zero below could come from a counter that sees nothing.
    EXPECT_GT(CountAllocations([&] { BeginTrack(4, 0.25); }), 0);
    const auto drag = [&] {
        for (int x = 0; x < 40; ++x) {
            engine.UpdateOperationParams(x, 2 * x, OPERATION_TYPE_ALL_OPERATIONS);
            engine.Frame();
        }
    };
    EXPECT_EQ(CountAllocations(drag), 0);
}

} // namespace
} // namespace Orvanto::Testing
