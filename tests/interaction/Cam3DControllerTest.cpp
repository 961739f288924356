/*
 * Tests the 3D mouse's controller by feeding it samples of the cap and presses of its buttons, and
 * by looking at the camera, the settings, the history and the running operations afterwards.
 * Sample and Press act on the controller that MakeController has wired to the fixture, and the
 * Listener records what observers are told. Samples that follow each other form one motion, which
 * a sample of zeros ends. The later tests break into a motion from within a notification, where
 * the controller may change or vanish under its own call.
 */
#include "interaction/NavigationFixture.h"
#include "support/HistoryListener.h"

#include <Orvanto/interaction/Cam3DController.h>

#include <functional>
#include <string>
#include <utility>

namespace Orvanto::Testing {
namespace {

using enum Cam3DControllerParameters::NavigationMode;
using testing::ElementsAre;

struct Listener : Cam3DControllerObserver {
    // Names no subject, because MakeController registers it with each new controller by hand.
    Listener() : Cam3DControllerObserver(nullptr) {}

    void OnInput(double tx, double ty, double tz, double rx, double ry, double rz) override
    {
        translations.emplace_back(tx, ty, tz);
        rotations.emplace_back(rx, ry, rz);
    }
    void OnKeyDown(Cam3DControllerKeyID key) override { pressed.push_back(key); }
    void OnKeyUp(Cam3DControllerKeyID key) override { released.push_back(key); }
    void OnNavigationModeChanged(Cam3DControllerParameters::NavigationMode mode) override { modes.push_back(mode); }

    std::vector<Vector3> translations;
    std::vector<Vector3> rotations;
    std::vector<Cam3DControllerKeyID> pressed;
    std::vector<Cam3DControllerKeyID> released;
    std::vector<Cam3DControllerParameters::NavigationMode> modes;
};

constexpr Vector3 push(100, 0, 0);
constexpr Vector3 twist(0, 100, 0);

class Cam3DControllerTest : public NavigationFixture {
protected:
    Cam3DControllerTest()
    {
        MakeController();
        // Frames of the host draw whichever controller is current. Some tests reset the pointer
        // and go on drawing, hence the check.
        host.draw = [this] {
            if (controller) {
                controller->Draw();
            }
        };
    }

    void MakeController()
    {
        // The new controller exists before the assignment destroys the old one, so a motion that
        // the old one still had ends here. Wiring has to come before Create, which refuses an
        // unwired controller.
        controller = std::make_unique<Cam3DController>();
        Wire(*controller);
        controller->Create();
        controller->AddObserver(&listener);
    }

    bool Sample(Vector3 translation, Vector3 rotation, int count = 1)
    {
        bool taken = false;
        for (int i = 0; i < count; ++i) {
            // The controller writes its shaped values back into its arguments, so each round
            // starts from a copy. Otherwise the second sample would be the shaped form of the
            // first.
            Vector3 shapedTranslation = translation;
            Vector3 shapedRotation = rotation;
            taken = controller->On3DControllerInput(shapedTranslation, shapedRotation);
            host.Frame();
        }
        // Tells whether the last sample was taken; the results of the earlier ones are dropped.
        return taken;
    }

    void Press(Cam3DControllerKeyID id)
    {
        // Physical button 1 is mapped anew for each press, so a test needs to name only the
        // function. No release is sent.
        EXPECT_TRUE(controller->MapKey(1, id));
        EXPECT_TRUE(controller->On3DControllerKeyDown(1));
    }

    void PressAndWait(Cam3DControllerKeyID id)
    {
        Press(id);
        host.Settle();
    }

    Listener listener;
    std::unique_ptr<Cam3DController> controller;
};

TEST_F(Cam3DControllerTest, SamplesLoseTheDeadZoneAndAreScaledByMode)
{
    // A deflection of 5 vanishes and -6 keeps one unit, which gives -0.00045. The 105 keeps 100
    // units, which give 0.09 at 0.0009 each. The NAN has to come out as 0.
    Sample({5, -6, NAN}, {105, 0, 0});
    EXPECT_THAT(listener.translations.back(), IsNear(Vector3(0, -0.00045, 0)));
    EXPECT_THAT(listener.rotations.back(), IsNear(Vector3(0.09, 0, 0)));

    controller->SetNavigationMode(NAVMODE_FLY);
    controller->SetEnableTranslation(false);
    Sample(push, {105, 0, 0}, 2);
    EXPECT_EQ(listener.translations.back(), Vector3());
    // The same 105 gives a fifth of the former rotation when flying, and with the opposite sign.
    EXPECT_THAT(listener.rotations.back(), IsNear(Vector3(-0.018, 0, 0)));

    controller->SetEnabled(false);
    EXPECT_FALSE(controller->IsOperating());
    EXPECT_FALSE(Sample(push, twist));
}

TEST_F(Cam3DControllerTest, EachModeMakesOneHistoryElementOfOneMotion)
{
    const CameraParameters start = host.Camera();
    // A motion borrows some of the host's settings, so they are compared with this copy after each
    // mode.
    const auto settings = BorrowableSettings(host.Settings());
    for (const auto mode : {NAVMODE_OBJECT, NAVMODE_WALK, NAVMODE_FLY, NAVMODE_PAN}) {
        SCOPED_TRACE(mode);
        host.SetCamera(start);
        history.ClearHistory();
        controller->SetNavigationMode(mode);
        Sample(push, twist);
        // The first sample only begins the motion and leaves the eye in place. The eight that
        // follow move it.
        EXPECT_THAT(host.Camera().eye, IsNear(start.eye));
        Sample(push, twist, 8);
        EXPECT_GT((host.Camera().eye - start.eye).Length(), 1e-3);
        // The twist turns the view sideways in the other three modes, while panning keeps its
        // direction.
        EXPECT_EQ(std::abs(View().x) > 1e-3, mode != NAVMODE_PAN);
        EXPECT_EQ(ball.IsVisible(), mode == NAVMODE_OBJECT);

        Sample({}, {});
        ExpectNothingRuns();
        EXPECT_EQ(BorrowableSettings(host.Settings()), settings);
        // The history was cleared before the motion, so the two elements are the views before and
        // after it, however many samples there were.
        EXPECT_EQ(history.GetElementCount(), 2);
    }
}

TEST_F(Cam3DControllerTest, TheBallWaitsForASteadyRotationAndOutlastsAPause)
{
    // Four samples of rotation are not enough to show the ball, and the fifth brings it up. After
    // that it survives 33 samples without rotation and goes with the 34th.
    Sample({}, twist, 4);
    EXPECT_FALSE(ball.IsVisible());
    Sample({}, twist);
    EXPECT_TRUE(ball.IsVisible());
    Sample(push, {}, 33);
    EXPECT_TRUE(ball.IsVisible());
    Sample(push, {});
    EXPECT_FALSE(ball.IsVisible());
}

TEST_F(Cam3DControllerTest, WalkingAndFlyingSwitchToPerspectiveOrWarn)
{
    SetProjection(PROJECTION_ORTHOGRAPHIC);
    host.Settings().autoSwitchProjection = false;
    for (const auto& [mode, warning] : {std::pair(NAVMODE_WALK, ID_STR_3DCONNEXION_HUD_WALK_WARN),
                                        std::pair(NAVMODE_FLY, ID_STR_3DCONNEXION_HUD_FLY_WARN)}) {
        controller->SetNavigationMode(mode);
        // The push counts as taken although it moves nothing: it brings up the warning instead.
        // The text is still there after a quarter of a second and gone after the next.
        EXPECT_TRUE(Sample(push, {}));
        EXPECT_TRUE(host.Frame(0.25).Text(warning));
        EXPECT_TRUE(host.Frame(0.25).IsEmpty());
    }
    // Observers heard of none of the refused pushes.
    EXPECT_TRUE(listener.translations.empty());

    // Leaves a warning standing, so that the push after the setting changes has to remove it as
    // well as switch the projection.
    Sample(push, {});
    host.Settings().autoSwitchProjection = true;
    Sample(push, {});
    EXPECT_TRUE(controller->IsOperating());
    EXPECT_EQ(host.Camera().projection, PROJECTION_PERSPECTIVE);
    EXPECT_TRUE(host.Frame().IsEmpty());
}

TEST_F(Cam3DControllerTest, DestroyTakesTheWarningAndItsTimerAlong)
{
    SetProjection(PROJECTION_ORTHOGRAPHIC);
    host.Settings().autoSwitchProjection = false;
    controller->SetNavigationMode(NAVMODE_WALK);
    Sample(push, {});
    // Counted while the warning is up, so the difference after Destroy is what the controller
    // itself had held.
    const int icons = host.renderer.LiveIconCount();
    EXPECT_TRUE(controller->Destroy());
    EXPECT_EQ(host.renderer.LiveIconCount(), icons - 2);
    EXPECT_TRUE(host.Draw().IsEmpty());
    // The warning is timed, and a timer that outlived Destroy would call back into a controller
    // that has let go of everything.
    EXPECT_FALSE(Platform::RunDueTimers());
}

TEST_F(Cam3DControllerTest, TheWarningsFollowAChangeOfRenderer)
{
    SetProjection(PROJECTION_ORTHOGRAPHIC);
    host.Settings().autoSwitchProjection = false;
    controller->SetNavigationMode(NAVMODE_WALK);
    auto first = std::make_unique<TestRenderer>(host.engine);
    controller->SetRenderer(first.get());
    // Called again so that the controller is set up with the renderer that it has just been given.
    controller->Create();
    Sample(push, {});

    controller->SetRenderer(&host.renderer);
    // The first renderer may go only after the controller has turned to the other one. The next
    // push then has to bring the warning up through the host's renderer, without another Create.
    first.reset();
    EXPECT_TRUE(host.Frame().IsEmpty());
    Sample(push, {});
    EXPECT_TRUE(host.Frame().Text(ID_STR_3DCONNEXION_HUD_WALK_WARN));
}

TEST_F(Cam3DControllerTest, ViewButtonsLookAlongTheWorldsAxes)
{
    const std::pair<Cam3DControllerKeyID, Vector3> views[] = {
        {ID_C3DKEY_TOP, {0, -1, 0}}, {ID_C3DKEY_BOTTOM, {0, 1, 0}}, {ID_C3DKEY_RIGHT, {0, 0, 1}},
        {ID_C3DKEY_BACK, {1, 0, 0}}, {ID_C3DKEY_LEFT, {0, 0, -1}},  {ID_C3DKEY_FRONT, {-1, 0, 0}},
    };
    for (const auto& [key, view] : views) {
        PressAndWait(key);
        EXPECT_THAT(View(), PointsAlong(view, 1e-6)) << key;
        // Each button adds the view that it reaches at the end of the history, so the last element
        // has to match the camera.
        EXPECT_THAT(Recorded(history.GetElementCount() - 1), IsSameView(host.Camera()));
    }
}

TEST_F(Cam3DControllerTest, RotateButtonsRollAQuarterTurnEachWayWhetherAlignedOrNot)
{
    const CameraParameters start = host.Camera();
    // Both eyes are 10 away from the origin, as 6 and 8 make 10. The first looks along an axis of
    // the world and the second doesn't.
    for (const Vector3& eye : {Vector3(0, 0, 10), Vector3(6, 0, 8)}) {
        host.SetCamera(start);
        ChangeCamera([&](CameraParameters& camera) { camera.eye = eye; });
        PressAndWait(ID_C3DKEY_ROTATE_POS90);
        const Vector3 up = host.Camera().up;
        EXPECT_THAT(View(), PointsAlong(-eye, 1e-6));
        EXPECT_NEAR(up.y, 0, 1e-6);

        // Setting the camera upright again gives the second button the same start as the first, so
        // the two up vectors have to be exact opposites.
        ChangeCamera([](CameraParameters& camera) { camera.up = {0, 1, 0}; });
        PressAndWait(ID_C3DKEY_ROTATE_NEG90);
        EXPECT_THAT(host.Camera().up, PointsAlong(-up, 1e-6));
    }
}

TEST_F(Cam3DControllerTest, HistoryButtonsReturnToTheViewsOfFitAndHome)
{
    // Starts 50 away from the origin, so that fitting has to bring the eye clearly closer. With
    // Home after it, the history holds three views: this one, the fitted one and {0, 0, 10}.
    ChangeCamera([](CameraParameters& camera) { camera.eye = {30, 0, 40}; });
    PressAndWait(ID_C3DKEY_FIT);
    const Vector3 fitted = host.Camera().eye;
    EXPECT_LT(fitted.Length(), 20);
    PressAndWait(ID_C3DKEY_HOME);

    const std::pair<Cam3DControllerKeyID, Vector3> steps[] = {
        {ID_C3DKEY_HISTORY_FORWARD, {0, 0, 10}}, {ID_C3DKEY_HISTORY_BACK, fitted},
        {ID_C3DKEY_HISTORY_BACK, {30, 0, 40}},   {ID_C3DKEY_HISTORY_BACK, {30, 0, 40}},
        {ID_C3DKEY_HISTORY_FORWARD, fitted},
    };
    for (const auto& [key, eye] : steps) {
        PressAndWait(key);
        EXPECT_THAT(host.Camera().eye, IsNear(eye, 1e-6));
        EXPECT_EQ(history.GetElementCount(), 3);
    }
}

TEST_F(Cam3DControllerTest, AButtonDuringAMoveLosesNoRecordedView)
{
    const CameraParameters start = host.Camera();
    Press(ID_C3DKEY_FRONT);
    host.Run(0.125);
    // A push while a button's move is under way must not start a motion of its own.
    Sample(push, {});
    EXPECT_FALSE(controller->IsOperating());
    PressAndWait(ID_C3DKEY_BACK);
    // The second button breaks into the first one's move, yet the view from before both is still
    // the oldest element.
    EXPECT_THAT(Recorded(0), IsSameView(start));

    const Vector3 back = host.Camera().eye;
    Press(ID_C3DKEY_TOP);
    host.Run(0.125);
    // Going back during a move leads to the view where that move began, not to one further back,
    // and the current element agrees with the camera.
    PressAndWait(ID_C3DKEY_HISTORY_BACK);
    EXPECT_THAT(host.Camera().eye, IsNear(back, 1e-6));
    EXPECT_THAT(Recorded(history.GetCurrentElementIndex()).eye, IsNear(back, 1e-6));
}

TEST_F(Cam3DControllerTest, ObserversHearOfMappedButtonsAndAcceptedModes)
{
    controller->SetNavigationMode(NAVMODE_FLY);
    // Setting the mode that is already set tells observers nothing, and neither does the value 4,
    // which is refused.
    controller->SetNavigationMode(NAVMODE_FLY);
    controller->SetNavigationMode(static_cast<Cam3DController::NavigationMode>(4));
    Press(ID_C3DKEY_PAN_MODE);
    // The button toggles: the first press goes from flying to panning, the second back to flying.
    // With the call at the top, that makes three changes.
    Press(ID_C3DKEY_PAN_MODE);
    EXPECT_THAT(listener.modes, ElementsAre(NAVMODE_FLY, NAVMODE_PAN, NAVMODE_FLY));

    Sample(push, {}, 2);
    // Even a button with no view of its own ends the motion that the samples before it have begun.
    Press(ID_C3DKEY_CUSTOM_12);
    ExpectNothingRuns();
    EXPECT_TRUE(controller->On3DControllerKeyUp(1));
    // The refused mapping leaves button 2 without a function, so its press and its release are
    // refused too, and the lists below don't contain them.
    EXPECT_FALSE(controller->MapKey(2, static_cast<Cam3DControllerKeyID>(22)));
    EXPECT_FALSE(controller->On3DControllerKeyDown(2) || controller->On3DControllerKeyUp(2));
    EXPECT_THAT(listener.pressed, ElementsAre(ID_C3DKEY_PAN_MODE, ID_C3DKEY_PAN_MODE, ID_C3DKEY_CUSTOM_12));
    // Just one release was sent, as Press never sends any.
    EXPECT_THAT(listener.released, ElementsAre(ID_C3DKEY_CUSTOM_12));
}

TEST_F(Cam3DControllerTest, DestroyedInMotionItLeavesTheEngineClean)
{
    const auto settings = BorrowableSettings(host.Settings());
    for (const bool byButton : {false, true}) {
        for (const bool destroyFirst : {false, true}) {
            history.ClearHistory();
            // Each round needs a controller of its own, since the one before was destroyed either
            // by Destroy or with its pointer.
            MakeController();
            controller->SetKeepSceneUpright(false);
            if (byButton) {
                Press(ID_C3DKEY_TOP);
                host.Run(0.125);
            } else {
                Sample({}, twist, 8);
            }
            // A copy doesn't take over the motion. It is destroyed at the end of this line, which
            // must leave the original's motion to the steps below.
            EXPECT_FALSE(Cam3DController(*controller).IsOperating());
            if (destroyFirst) {
                controller->Destroy();
            } else {
                controller.reset();
            }
            ExpectNothingRuns();
            EXPECT_EQ(BorrowableSettings(host.Settings()), settings);
            // The view before the motion and the one where it was cut short.
            EXPECT_EQ(history.GetElementCount(), 2);
            host.Settle();
        }
    }
}

/// Answers the first element that the history gains.
class ElementAnswer : public HistoryListener {
public:
    ElementAnswer(RewindHistory& history, std::function<void()> answer)
        : HistoryListener(history), answer(std::move(answer))
    {}

    void OnElementAdded(int, const CameraParameters&) override
    {
        if (answer) {
            // The answer is taken out before it is called, so elements that it adds itself find
            // none and can't start it again.
            std::exchange(answer, nullptr)();
        }
    }

private:
    std::function<void()> answer;
};

// The history hears of the motion while it still runs, and whatever the answer does to it, the motion ends once and
// only a motion that the answer begins runs on.
TEST_F(Cam3DControllerTest, AnAnswerToTheMotionsRecordLeavesNothingRunning)
{
    const auto settings = BorrowableSettings(host.Settings());
    const std::function<void()> letGo = [&] { Sample({}, {}); };
    const struct {
        const char* name;
        std::function<void()> end;
        std::function<void()> answer;
        // Only the last case sets this, since its answer leaves a new motion running on purpose.
        bool begunAgain = false;
    } cases[] = {
        // Handing it another ball is the one ending that uses nothing of the controller afterwards.
        {"destroy it", [&] { controller->SetPivotBall(nullptr); }, [&] { controller.reset(); }},
        {"change its mode", letGo, [&] { controller->SetNavigationMode(NAVMODE_FLY); }},
        {"let go of the cap", letGo, letGo},
        {"end every operation", letGo, [&] { host.engine.EndOperation(OPERATION_TYPE_ALL_OPERATIONS); }},
        {"take its ball", letGo, [&] { controller->SetPivotBall(nullptr); }},
        {"take its engine", letGo, [&] { controller->SetOrvanto(nullptr); }},
        // A disabled mouse refuses the push, or the motion that it began would outlive the end with nothing to end it.
        {"disable it, let go and push again", [&] { controller->SetEnabled(false); },
         [&] {
             Sample({}, {});
             Sample(push, {});
         }},
        {"let go and push again", letGo,
         [&] {
             Sample({}, {});
             Sample(push, {});
         },
         true},
    };
    for (const auto& [name, end, answer, begunAgain] : cases) {
        SCOPED_TRACE(name);
        history.ClearHistory();
        MakeController();
        // Five samples would already show the ball, so after eight it is up, and the case that
        // takes it away has something to take.
        Sample({}, twist, 8);
        ASSERT_TRUE(ball.IsVisible());
        {
            // Lives in a block of its own, so it hears what the end of the motion adds to the
            // history and not what the checks below may cause.
            const ElementAnswer answering(history, answer);
            end();
        }
        // The first case has destroyed the controller by now, so the pointer is checked before it
        // is used.
        EXPECT_EQ(controller && controller->IsOperating(), begunAgain);
        EXPECT_EQ(host.engine.IsOperationActive(OPERATION_TYPE_CAM3D_CONTROLLER), begunAgain);
        if (begunAgain) {
            // Ends the new motion before the common checks. A single push moves nothing yet, so
            // the history stays at two elements.
            Sample({}, {});
        }
        ExpectNothingRuns();
        EXPECT_EQ(BorrowableSettings(host.Settings()), settings);
        EXPECT_EQ(history.GetElementCount(), 2);
        host.Settle();
    }
}

// A push heard as the motion ends begins no motion that outlives that end, nor leaves the settings lent to it.
TEST_F(Cam3DControllerTest, APushHeardAsTheMotionEndsLeavesNothingLent)
{
    host.Settings().cam3DControllerMode = NAVMODE_FLY;
    // These flags are off while the controller is told to keep the scene upright, so a value that
    // was lent and not put back shows up in the comparison.
    host.Settings().preserveOrbitUpDirection = host.Settings().alignOrbitUpDirection = false;
    const auto settings = BorrowableSettings(host.Settings());
    const struct {
        const char* name;
        std::function<void()> end;
    } cases[] = {
        {"let go of the cap", [&] { Sample({}, {}); }},
        {"disable it", [&] { controller->SetEnabled(false); }},
        {"change its mode", [&] { controller->SetNavigationMode(NAVMODE_WALK); }},
        {"press a button", [&] { Press(ID_C3DKEY_TOP); }},
        {"destroy it", [&] { controller->Destroy(); }},
        {"take its engine", [&] { controller->SetOrvanto(nullptr); }},
    };
    for (const auto& [name, end] : cases) {
        SCOPED_TRACE(name);
        MakeController();
        controller->SetKeepSceneUpright(true);
        Sample(push, {}, 2);
        ASSERT_TRUE(controller->IsOperating());
        {
            const LoggingOperationObserver hearing(host.engine, host.log);
            bool answered = false;
            host.log.onCall = [&](const std::string& call) {
                // Only the first matching end is answered. The push itself may end operations
                // again, and without the flag each of those would push once more.
                if (call == "OnEndOperation 10" && !std::exchange(answered, true)) {
                    Sample(push, {});
                }
            };
            end();
            // The hook refers to `answered`, which ends with this block, so it has to be replaced
            // before that.
            host.log.onCall = [](const std::string&) {};
        }
        EXPECT_FALSE(controller->IsOperating());
        EXPECT_FALSE(host.engine.IsOperationActive(OPERATION_TYPE_CAM3D_CONTROLLER));
        // The case that presses a button leaves its move running, and this lets it finish before
        // the settings are compared.
        host.Settle();
        EXPECT_EQ(BorrowableSettings(host.Settings()), settings);
    }
}

TEST_F(Cam3DControllerTest, UnwiredItRefusesAndMovesNothing)
{
    controller = std::make_unique<Cam3DController>();
    // Mapping a button and setting a mode come before any wiring here, so the calls below are
    // refused for want of an engine and not for want of a function.
    controller->MapKey(1, ID_C3DKEY_HOME);
    controller->SetNavigationMode(NAVMODE_WALK);
    // Each call is made only if the one before returned false, so the expectation holds only when
    // all three were made and refused.
    EXPECT_FALSE(controller->Create() || controller->Destroy() || controller->On3DControllerKeyDown(1));
    // Sample also paints, so drawing an unwired controller is covered as well.
    Sample(push, twist, 2);
    EXPECT_FALSE(controller->IsOperating() || controller->GetSelectionSensitivity());
}

} // namespace
} // namespace Orvanto::Testing
