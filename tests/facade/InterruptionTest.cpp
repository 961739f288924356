// Calls at unlucky moments, each of which the fuzzer once found to break a promise.

#include "facade/FacadeFixture.h"
#include "support/HistoryListener.h"

#include <utility>

namespace Orvanto::Testing {
namespace {

/// Answers every step through a history and the closing of its filmstrip or, if it is told so, every new element.
class HistoryAnswer : HistoryListener {
public:
    enum Moment {
        stepping,
        adding
    };

    // The answer is given at every matching event for as long as the object lives. Tests that can
    // bear it only once wrap it in FirstTimeOnly or keep a flag of their own.
    HistoryAnswer(RewindHistory& history, std::function<void()> answer, Moment moment = stepping)
        : HistoryListener(history), answer(std::move(answer)), moment(moment)
    {}

private:
    void Answer(Moment now)
    {
        // Events of the other moment are dropped, so a test picks the exact point at which its
        // answer cuts in.
        if (now == moment) {
            answer();
        }
    }

    void OnCurrentElementChanged(int) override { Answer(stepping); }
    void OnTimelineClosed() override { Answer(stepping); }
    void OnElementAdded(int, const CameraParameters&) override { Answer(adding); }

    std::function<void()> answer;
    Moment moment;
};

/// Gives `answer` only on the first call, and notes in `answered` that it was given.
std::function<void()> FirstTimeOnly(bool& answered, std::function<void()> answer)
{
    // Keeps a reference to `answered`, so the flag has to outlive the function. The tests declare
    // it before the HistoryAnswer that holds the function.
    return [&answered, answer = std::move(answer)] {
        // The flag is set before the answer runs. If the answer itself causes another event, the
        // nested call finds it set and does nothing.
        if (!std::exchange(answered, true)) {
            answer();
        }
    };
}

// Watches the engine itself, so that a test can run code from inside the very call that ends an
// operation, before that call has finished its work.
struct InterruptionTest : FacadeFixture<>, OperationObserver {
    InterruptionTest() { engine.AddOperationObserver(this); }
    // The body runs before the members and the host are torn down, so the engine lets go of the
    // observer while both still exist.
    ~InterruptionTest() override { engine.RemoveOperationObserver(this); }

    void OnBeginOperation(OperationType, CameraParameters&) override {}
    void OnPerformOperation(OperationType, double, CameraParameters&) override {}
    void OnEndOperation(OperationType) override
    {
        // Emptied before it is called, so an answer that ends another operation does not run
        // itself again. A test can also see from the empty function that it was given.
        if (const auto answer = std::exchange(whenAnOperationEnds, nullptr)) {
            answer();
        }
    }

    // Leaves the button down and the orbit running, so that the next call that has to end the drag
    // sets off `whenAnOperationEnds`.
    void PullOrbitSector()
    {
        OpenWheel();
        Pull(SectorPixel(Sector::Orbit), {500, 350});
    }

    void ActivateToolThatEndsWith(std::function<void()> answer)
    {
        // Replaces the tool's Deactivate, so the answer runs while the manager is in the middle of
        // changing tools.
        struct Answering : PanTool {
            void Deactivate() override { answer(); }

            std::function<void()> answer;
        };
        // The manager gets the raw pointer through AddTool, and nothing here deletes it.
        auto* const tool = new Answering;
        tool->answer = std::move(answer);
        manager->AddTool(endOfToolIDs, tool);
        manager->SetActiveTool(endOfToolIDs);
    }

    bool PlayStory() { return storyboard.PlaybackSequence(storyboard.GetStory()->GetFirstSequence()); }

    void ExpectNothingDisabled()
    {
        EXPECT_FALSE(cube.GetParameters().disabled);
        EXPECT_FALSE(bar.GetToolbar()->IsDisabled());
    }

    /// Called once.
    std::function<void()> whenAnOperationEnds;
};

TEST_F(InterruptionTest, DestroyDuringTheMoveOfA3DMouseButtonLeavesNoHistory)
{
    controller.MapKey(1, ID_C3DKEY_TOP);
    controller.On3DControllerKeyDown(1);
    // Stops in the middle of the move. Destroy has to end the move before it empties the history,
    // or the view recorded at the end would stay behind as an element.
    Run(0.25);
    manager->Destroy();
    EXPECT_EQ(History().GetElementCount(), 0);
    EXPECT_TRUE(renderer.HoldsNothing());
}

TEST_F(InterruptionTest, ADestroyedWheelMakesNoThumbnailUntilItIsCreatedAgain)
{
    manager->Destroy();
    History().AddHistoryElement(Camera(), nullptr);
    EXPECT_TRUE(renderer.HoldsNothing());

    Create();
    EXPECT_TRUE(History().GetElementThumbnail(History().AddHistoryElement(Camera(), nullptr)));
}

TEST_F(InterruptionTest, AWheelDestroyedWhileItIsSwitchedStaysClosed)
{
    PullOrbitSector();
    // SetActiveWheel first ends the running orbit, and that destroys the wheel from within. On its
    // return it must notice this and neither open the new wheel nor leave a timer due.
    whenAnOperationEnds = [&] { wheel.Destroy(); };
    wheel.SetActiveWheel(Gyrodial::WHEEL_TYPE_2D);
    EXPECT_EQ(wheel.GetActiveWheel(), Gyrodial::WHEEL_TYPE_NONE);
    EXPECT_FALSE(Platform::RunDueTimers());
}

TEST_F(InterruptionTest, AWheelDestroyedWhileItIsCreatedAgainStaysDestroyed)
{
    PullOrbitSector();
    whenAnOperationEnds = [&] { wheel.Destroy(); };
    EXPECT_FALSE(wheel.Create());
    // Taken out first, so that the manager's Destroy cannot clean up for the wheel: whatever the
    // wheel had made after its own Destroy would still be held by the renderer.
    manager->SetGyrodial(nullptr);
    manager->Destroy();
    EXPECT_TRUE(renderer.HoldsNothing());
}

TEST_F(InterruptionTest, TheWheelMayBeTakenOutAsItsOpeningPutsAToolAway)
{
    // Opening a wheel puts the active tool away, so the manager loses the wheel while that wheel
    // is still inside SetActiveWheel.
    ActivateToolThatEndsWith([&] { manager->SetGyrodial(nullptr); });
    wheel.SetActiveWheel(Gyrodial::WHEEL_TYPE_2D);
    EXPECT_EQ(manager->GetGyrodial(), nullptr);
    wheel.Destroy();
}

TEST_F(InterruptionTest, TheWheelMayBeTakenOutAsThe3DMouseStepsThroughItsHistory)
{
    // Adds a second view to the history, so that the back button has one to step to.
    manager->FitAllToView();
    Settle();
    const HistoryAnswer answer(History(), [&] { manager->SetGyrodial(nullptr); });
    controller.MapKey(1, ID_C3DKEY_HISTORY_BACK);
    controller.On3DControllerKeyDown(1);
    EXPECT_EQ(manager->GetGyrodial(), nullptr);
    wheel.Destroy();
}

TEST_F(InterruptionTest, AWheelTakenOutAsAZoomHidesItLeavesTheMouseAtRest)
{
    OpenWheel();
    Click(SectorPixel(Sector::Rewind));
    const HistoryAnswer answer(History(), [&] { manager->SetGyrodial(nullptr); });
    // Zooming hides the wheel, and the history event that comes with it takes the wheel out while
    // the roll is still being handled. The assertion below proves that the answer was given.
    Roll(1);
    ASSERT_EQ(manager->GetGyrodial(), nullptr);
    ExpectAtRest();
    wheel.Destroy();
}

TEST_F(InterruptionTest, ABallDestroyedAsItIsHandedOverIsLeftWithNone)
{
    // The host works a tool of its own or the 3D mouse, so that handing over the ball or the rest of the wiring cuts it
    // short, and whoever hears of that destroys the manager and the ball with it.
    int id = endOfToolIDs;
    // Works the tool directly, without the manager, and leaves its orbit running. The answer is
    // set only after the orbit has begun, so that it waits for the handing over to end it.
    const auto hostsOrbit = [&](Tool& tool) {
        tool.OnMouseDown(400, 300);
        tool.OnMouseMove(420, 310);
        EXPECT_TRUE(engine.IsOperationActive(OPERATION_TYPE_ORBIT));
        whenAnOperationEnds = [&] { manager->Destroy(); };
    };
    const std::pair<const char*, std::function<PivotBall*()>> handings[] = {
        {"a tool, by Create",
         [&] {
             auto* const tool = new OrbitTool;
             // Counted up first, so each tool that this test adds gets an id of its own.
             manager->AddTool(++id, tool);
             manager->Destroy();
             hostsOrbit(*tool);
             Create();
             return tool->GetPivotBall();
         }},
        {"a tool that the host wired to another history, by Create",
         [&] {
             auto* const tool = new OrbitTool;
             manager->AddTool(++id, tool);
             manager->Destroy();
             tool->SetRewindHistory(nullptr);
             hostsOrbit(*tool);
             Create();
             return tool->GetPivotBall();
         }},
        {"a tool that the host wired itself, by AddTool",
         [&] {
             auto* const tool = new OrbitTool;
             // Wired by hand so that it can orbit before the manager knows it. The interruption
             // then comes from inside AddTool, while the manager exists and has a ball to hand
             // over.
             Connect(*tool);
             tool->SetRewindHistory(&History());
             hostsOrbit(*tool);
             manager->AddTool(++id, tool);
             return tool->GetPivotBall();
         }},
        {"the 3D mouse, by Create",
         [&] {
             manager->Destroy();
             controller.SetRewindHistory(&History());
             Vector3 translation(200, 0, 0);
             Vector3 rotation;
             controller.On3DControllerInput(translation, rotation);
             EXPECT_TRUE(controller.IsOperating());
             whenAnOperationEnds = [&] { manager->Destroy(); };
             Create();
             return controller.GetPivotBall();
         }},
    };
    for (const auto& [handing, handOver] : handings) {
        SCOPED_TRACE(handing);
        // Each round ends with the manager destroyed, so the next has to create it anew.
        Create();
        // The ball is gone with the manager, so the receiver must not be left pointing to it. The
        // empty answer checked below shows that the interruption took place.
        EXPECT_EQ(handOver(), nullptr);
        EXPECT_EQ(manager->GetPivotBall(), nullptr);
        EXPECT_FALSE(whenAnOperationEnds);
    }
}

TEST_F(InterruptionTest, CreateIsRefusedFromWithinDestroyAndCreate)
{
    for (const auto outer : {&ViewManager::Create, &ViewManager::Destroy}) {
        PullOrbitSector();
        // Starts as true, so that false afterwards proves both that the inner Create was tried and
        // that it was refused.
        bool created = true;
        whenAnOperationEnds = [&] { created = manager->Create(); };
        // The refused inner call must not spoil the outer one, which still reports success.
        EXPECT_TRUE((*manager.*outer)());
        EXPECT_FALSE(created);
        Release();
    }
}

TEST_F(InterruptionTest, AMoveBegunAsDestroyRecordsTheLastOneIsEndedByTheNextDestroy)
{
    manager->FitAllToView();
    Run(0.25);
    {
        bool begun = false;
        // Destroy records the interrupted move, and the new element starts another. `begun` stops
        // further attempts once one has succeeded, and the block takes the listener away before
        // the second Destroy.
        const HistoryAnswer answer(
            History(), [&] { begun = begun || manager->FitAllToView(); }, HistoryAnswer::adding);
        manager->Destroy();
        ASSERT_TRUE(begun);
    }
    manager->Destroy();
    EXPECT_FALSE(engine.IsShotActive());
    // An observer left here would be an object that the engine goes on calling after its owner was
    // destroyed.
    EXPECT_EQ(engine.GetActiveShotObserver(), nullptr);
}

TEST_F(InterruptionTest, DestroyFromWithinCreateHasTheLastWord)
{
    PullOrbitSector();
    whenAnOperationEnds = [&] { manager->Destroy(); };
    // Create has to end the running drag first, which destroys the manager from within. It must
    // then give up and return false instead of making new resources.
    EXPECT_FALSE(manager->Create());
    EXPECT_TRUE(renderer.HoldsNothing());
}

TEST_F(InterruptionTest, AToolActivatedWhileAnotherIsPutAwayIsPutAwayToo)
{
    // Putting the first tool away activates another one. SetActiveTool has to put that one away
    // too before it goes on to the orbit tool, or the bar would still show it as selected.
    ActivateToolThatEndsWith([&] { manager->SetActiveTool(centerToolID); });
    EXPECT_TRUE(manager->SetActiveTool(orbitToolID));
    EXPECT_FALSE(bar.IsItemSelected(centerToolID));
}

TEST_F(InterruptionTest, ASectorsMoveEndsInAMinimisedWindow)
{
    OpenWheel(Gyrodial::WHEEL_TYPE_VIEW_OBJECT);
    Click(SectorPixel(Sector::Zoom));
    ASSERT_TRUE(manager->GetPivotBall()->IsVisible());
    // With no pixel left to draw, the move must still run to its end, because only then is the
    // ball hidden.
    Resize(0, 0);
    Settle();
    EXPECT_FALSE(manager->GetPivotBall()->IsVisible());
}

TEST_F(InterruptionTest, AStoryStoppedAsItEndsTheCubesDragLeavesNothingDisabled)
{
    Pull(CubeCenter(), openSpace);
    // Starting the preview ends the cube's drag, and the story is stopped at that moment.
    // PreviewShot must not go on to disable the widgets for it, as no end of a story would follow
    // to enable them.
    whenAnOperationEnds = [&] { storyboard.StopPlayback(); };
    storyboard.PreviewShot(storyboard.GetStory()->GetFirstSequence()->GetFirstShot(), false);
    ASSERT_FALSE(storyboard.IsPlayingBack());
    ExpectNothingDisabled();
}

TEST_F(InterruptionTest, AStoryboardTakenOutAsItStartsToPlayLeavesNothingDisabled)
{
    Pull(CubeCenter(), openSpace);
    // The same moment, but the manager loses the storyboard altogether and so hears nothing more
    // of the story. The widgets must be usable all the same.
    whenAnOperationEnds = [&] { manager->SetStoryboard(nullptr); };
    PlayStory();
    storyboard.Destroy();
    ExpectNothingDisabled();
}

TEST_F(InterruptionTest, A3DMouseTakenOutDuringAPressIsNotLeftDisabled)
{
    manager->SetActiveTool(orbitToolID);
    for (const bool destroyed : {false, true}) {
        manager->SetCam3DController(&controller);
        if (destroyed) {
            manager->Destroy();
            // Destroy has put the tool away, so it is chosen again. The second round shows that
            // the rule also holds for a destroyed manager.
            manager->SetActiveTool(orbitToolID);
        }
        Pull(openSpace, {450, 380});
        ASSERT_FALSE(controller.GetEnabled());
        // The press has disabled the 3D mouse. Once it is taken out, the release no longer reaches
        // it, so taking it out has to enable it again.
        manager->SetCam3DController(nullptr);
        EXPECT_TRUE(controller.GetEnabled());
        Release();
    }
}

TEST_F(InterruptionTest, A3DMouseEnabledByWhoeverHearsOfItsDisablingStaysEnabled)
{
    Vector3 translation(200, 0, 0);
    Vector3 rotation;
    controller.On3DControllerInput(translation, rotation);
    ASSERT_TRUE(controller.IsOperating());
    // Disabling ends the motion, and the answer enables the device from within that call. The
    // outer call must not then write its own false over the later wish.
    whenAnOperationEnds = [&] { controller.SetEnabled(true); };
    controller.SetEnabled(false);
    EXPECT_TRUE(controller.GetEnabled());
}

TEST_F(InterruptionTest, A3DMouseTakenOutAsItsMotionIsRecordedLeavesNoBall)
{
    const std::pair<const char*, std::function<void()>> endings[] = {
        {"a click", [&] { Click(openSpace); }},
        {"the cap at rest",
         [&] {
             Vector3 rest;
             controller.On3DControllerInput(rest, rest);
         }},
    };
    for (const auto& [ending, endTheMotion] : endings) {
        SCOPED_TRACE(ending);
        // The round before took the 3D mouse out, so it is wired again before the next ending is
        // tried.
        manager->SetCam3DController(&controller);
        Create();
        // Turns over several frames, until the motion shows the ball and has a view worth
        // recording.
        for (int sample = 0; sample < 6; ++sample) {
            Vector3 translation;
            Vector3 rotation(0, 200, 0);
            controller.On3DControllerInput(translation, rotation);
            Frame();
        }
        ASSERT_TRUE(manager->GetPivotBall()->IsVisible());

        // Ending the motion records its view, and the answer takes the device out at that moment.
        // The ball must still be hidden, although its user is no longer wired.
        const HistoryAnswer answer(
            History(), [&] { manager->SetCam3DController(nullptr); }, HistoryAnswer::adding);
        endTheMotion();
        ASSERT_EQ(manager->GetCam3DController(), nullptr);
        ExpectAtRest();
    }
}

TEST_F(InterruptionTest, AWheelThatLostAReleaseTakesNoneOfAPressOnACleanScreen)
{
    PullOrbitSector();
    // Ends the wheel's drag while the button is still down, so the wheel does not see the release.
    // The next Pull then presses again without one.
    manager->SetCleanScreen(true);
    storyboard.SetVisible(true);
    constexpr Vector2 firstSlide(90, 90);
    Pull(firstSlide, firstSlide + Vector2(60, 0));
    ASSERT_TRUE(storyboard.DraggingStoryBoardItem());
    // Makes the wheel available again in the middle of the storyboard's drag. The release that
    // follows belongs to the storyboard, and the wheel must not take it for the one that it
    // missed.
    manager->SetCleanScreen(false);
    Release();
    ExpectAtRest();
}

TEST_F(InterruptionTest, AWheelPressedAfterTheScreenWasMadeWholeByThePressTakesTheRelease)
{
    // The press ends the 3D mouse's motion, and the host answers its record by leaving the clean screen.
    OpenWheel();
    MoveTo(SectorPixel(Sector::Orbit));
    manager->SetCleanScreen(true);
    for (int sample = 0; sample < 6; ++sample) {
        Vector3 translation(200, 0, 0);
        Vector3 rotation;
        controller.On3DControllerInput(translation, rotation);
        Frame();
    }
    const HistoryAnswer answer(
        History(), [&] { manager->SetCleanScreen(false); }, HistoryAnswer::adding);

    // The motion is ended before the press is passed on, so by then the wheel is back under the
    // pointer and starts its orbit. As it took the press, it must get the release too.
    Pull(pointer, {500, 350});
    ASSERT_TRUE(engine.IsOperationActive(OPERATION_TYPE_ORBIT));
    Release();
    ExpectAtRest();
}

TEST_F(InterruptionTest, ABarThatSlidesToAnEdgeWithNoRoomComesToRest)
{
    manager->SetNavigationBarLinkedToFacetbox(false);
    bar.SetScaleFactor(1.25);
    cube.SetScaleFactor(1.25);
    Settle();
    Drag(BarButton(NavigationBar::NAVBAR_ITEM_GRIP), {600, 300});
    // Makes sure that the bar is still sliding when the window shrinks.
    ASSERT_TRUE(bar.GetToolbar()->GetToolbarBounds().IsChangingInTime());
    // Leaves the bar no room at the edge that it is heading for. The slide must end all the same,
    // or the viewport would not come to rest.
    Resize(41, 41);
    ExpectAtRest();
}

TEST_F(InterruptionTest, A3DMouseUnwiredAsItsButtonInterruptsAMoveDoesNotFollowItsOwn)
{
    const std::pair<const char*, Cam3DControllerKeyID> buttons[] = {
        {"a view", ID_C3DKEY_TOP},
        {"a turn", ID_C3DKEY_ROTATE_POS90},
        {"home", ID_C3DKEY_HOME},
        {"fit", ID_C3DKEY_FIT},
    };
    const std::pair<const char*, std::function<void()>> unwirings[] = {
        {"taken out",
         [&] {
             manager->SetCam3DController(nullptr);
             controller.Destroy();
         }},
        {"left without an engine", [&] { controller.SetOrvanto(nullptr); }},
    };
    // Each of the two ways to cut the device off is tried with each of the four buttons, eight
    // rounds in all, and each round wires the device again first.
    for (const auto& [unwiring, unwire] : unwirings) {
        for (const auto& [button, key] : buttons) {
            SCOPED_TRACE(std::string(unwiring) + ", " + button);
            manager->SetCam3DController(&controller);
            Create();
            controller.MapKey(1, key);
            // Gives the button a move to interrupt. Recording that move's view is what calls the
            // answer while the key is still being handled.
            manager->FitAllToView();
            Run(0.25);

            bool answered = false;
            // Limited to one call, because the listener lives to the end of the round and Destroy
            // may add further elements.
            const HistoryAnswer answer(History(), FirstTimeOnly(answered, unwire), HistoryAnswer::adding);
            controller.On3DControllerKeyDown(1);
            ASSERT_TRUE(answered);
            manager->Destroy();
            // The device must not begin its own move once it is cut off: the manager could no
            // longer end it, and the engine would keep the device as its observer.
            EXPECT_EQ(engine.GetActiveShotObserver(), nullptr);
        }
    }
}

TEST_F(InterruptionTest, AStoryboardTakenOutAsItsTargetInterruptsAMoveDoesNotFollowIt)
{
    manager->FitAllToView();
    Run(0.25);
    bool answered = false;
    // Also destroys the storyboard, so that TargetShot returns into an object that has already
    // given up its wiring.
    const auto takeOut = [&] {
        manager->SetStoryboard(nullptr);
        storyboard.Destroy();
    };
    const HistoryAnswer answer(History(), FirstTimeOnly(answered, takeOut), HistoryAnswer::adding);
    // Interrupts the running move, whose recorded view takes the storyboard out from inside this
    // call. It must then drop the target instead of starting towards it as the engine's observer.
    storyboard.TargetShot(storyboard.GetStory()->GetFirstSequence()->GetFirstShot());
    ASSERT_TRUE(answered);
    manager->Destroy();
    EXPECT_EQ(engine.GetActiveShotObserver(), nullptr);
}

} // namespace
} // namespace Orvanto::Testing
