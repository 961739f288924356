// No gesture sticks and nothing dangles, whenever and from wherever the host steps in.

#include "WheelFixture.h"

#include <climits>
#include <random>

namespace Orvanto::Testing {
namespace {

// Cuts gestures short in many ways and checks that nothing of them lives on. The function here
// defines rest: no operation runs, no strip or surface choice is open, the pivot ball is hidden,
// the borrowed zoom settings are back, and a menu that is still active is visible and responsive.
// Named tests break off a drag by a particular call, by a lost release or by deleting the wheel.
// The last test lets a random host act between and inside notifications, then reconnects
// everything and expects rest again.
void ExpectAtRest(WheelRig& rig)
{
    EXPECT_FALSE(rig.Runs());
    EXPECT_FALSE(rig.wheel.IsDragActive());
    EXPECT_FALSE(rig.History().IsTimelineOpen());
    EXPECT_FALSE(rig.host.renderer.choosingSurface);
    EXPECT_FALSE(rig.wheel.GetPivotBall() && rig.wheel.GetPivotBall()->IsVisible());
    EXPECT_EQ(rig.host.Settings().zoomInSnapSize, ApplicationParameters::defaultZoomInSnapSize);
    EXPECT_EQ(rig.host.Settings().zoomBackDistance, ApplicationParameters::defaultZoomBackDistance);
    if (rig.wheel.GetActiveTrackMenu()) {
        EXPECT_TRUE(rig.Menu().GetVisible());
        EXPECT_FALSE(rig.Menu().GetSuspendUpdateActiveRegion() || rig.Menu().GetIgnoreMouseMovement());
    }
}

TEST(InterruptionTest, EveryGestureEndsWithItsWheel)
{
    // The third entry moves on to the next type. The types tried below are 0 to 2, so it picks 1
    // to 3 and always a real wheel.
    void (*const interruptions[])(Gyrodial&) = {
        [](Gyrodial& wheel) { wheel.CancelGesture(); },
        [](Gyrodial& wheel) { wheel.SetActiveWheel(WHEEL_TYPE_NONE); },
        [](Gyrodial& wheel) { wheel.SetActiveWheel(Gyrodial::WheelType((wheel.GetActiveWheel() + 1) % 7)); },
        [](Gyrodial& wheel) { wheel.SetVisible(false); },
        [](Gyrodial& wheel) { wheel.Destroy(); },
        [](Gyrodial& wheel) { wheel.SetOrvanto(nullptr); },
        [](Gyrodial& wheel) { wheel.SetRenderer(nullptr); },
        [](Gyrodial& wheel) { wheel.SetPivotBall(nullptr); },
    };
    for (const auto& interrupt : interruptions) {
        // Traces the index of the interruption, taken as the distance from the start of the array.
        SCOPED_TRACE(&interrupt - interruptions);
        ForEverySector([&](Gyrodial::WheelType type, Sector sector) {
            if (type > WHEEL_TYPE_FULL_NAVIGATION) {
                return;
            }
            // A new rig for each sector, because some interruptions leave the wheel without
            // engine, renderer or menus.
            WheelRig rig;
            rig.Travel(1);
            rig.OpenAt(type, sector);
            // Kept from before the interruption, as afterwards another menu or none may be the
            // active one.
            TrackMenu& menu = rig.Menu();
            rig.Press();
            rig.MoveBy({10, 10});
            interrupt(rig.wheel);
            ExpectAtRest(rig);

            // The view at the moment of the interruption. The move, the release and the wait that
            // follow must not change it.
            const CameraParameters stopped = rig.host.Camera();
            rig.MoveBy({50, 50});
            // The wheel took the press, so it also takes the release, even though the gesture is
            // already over.
            EXPECT_TRUE(rig.Release());
            // Gives pending timers time to fire, so that one left behind would move the camera or
            // show the menu.
            rig.host.Run(0.75);
            EXPECT_THAT(rig.host.Camera(), IsSameView(stopped));
            EXPECT_THAT(rig.host.renderer.menus, IsEmpty());
            EXPECT_EQ(menu.GetVisible(), rig.wheel.GetActiveTrackMenu() == &menu);
            // The end of the drag is told once, by the interruption, and not again by the late
            // release.
            EXPECT_EQ(std::ranges::count(rig.log.lines, "dragged"), 1);
        });
    }
}

TEST_F(WheelTest, ClosingRecordsWhatTheDragReached)
{
    OpenAt(WHEEL_TYPE_2D, Sector::Pan);
    Press();
    MoveBy({50, 0});
    wheel.SetActiveWheel(WHEEL_TYPE_NONE);
    CameraParameters recorded;
    // Element 0 is the view before the drag and element 1 the one it reached, which closing has to
    // record without a release.
    ASSERT_TRUE(History().GetElementCamera(1, recorded));
    EXPECT_THAT(recorded.eye, IsNear(host.Camera().eye));
}

TEST_F(WheelTest, DragWhoseReleaseWasLostEndsWithTheNextPress)
{
    OpenAt(WHEEL_TYPE_2D, Sector::Pan);
    Press();
    MoveBy({50, 0});
    // This press finds the old drag still open and must end it first. Hence "dragged" stands
    // before the click in the log.
    Click();
    EXPECT_THAT(log.Take(), ElementsAre("dragging 6", "dragged", "clicked 6"));
    ExpectAtRest(*this);
}

TEST_F(WheelTest, ACreatedWheelHasNoClaimOnAnEarlierPress)
{
    // The host took the wheel out during a press and created it again, and the press may have gone on elsewhere.
    OpenAt(WHEEL_TYPE_2D, Sector::Pan);
    Press();
    EXPECT_TRUE(wheel.Destroy());
    EXPECT_TRUE(wheel.Create());
    // After Destroy alone the wheel would still claim the release of its press. Create drops that
    // claim, so both the key and the release go back to the host.
    EXPECT_FALSE(wheel.OnKeyDown(ID_KEY_SHIFT));
    EXPECT_FALSE(Release());
}

TEST_F(WheelTest, NoTimerShowsAClosedWheel)
{
    Travel(2);
    for (const bool released : {false, true}) {
        OpenAt(WHEEL_TYPE_2D, Sector::Rewind);
        // Taken while the wheel is open, since after closing there is no active menu to ask.
        const TrackMenu& menu = Menu();
        // The cast gives both branches the type void, which the conditional operator needs here.
        released ? Click() : void(Press());
        wheel.SetActiveWheel(WHEEL_TYPE_NONE);
        host.Run(1);
        EXPECT_FALSE(menu.GetVisible());
        EXPECT_FALSE(History().IsTimelineOpen());
        EXPECT_EQ(host.renderer.LoadedImageCount(), 0);
    }
}

TEST(InterruptionTest, WheelMayBeDeletedInMidDrag)
{
    TestHost host;
    {
        Gyrodial wheel;
        host.Connect(wheel);
        wheel.Create();
        wheel.SetViewportSize(TestHost::width, TestHost::height);
        // Puts the pointer in the middle first, because a wheel opens under it. The next move then
        // goes 30 pixels left and down, onto the orbit sector.
        wheel.OnMouseMove(400, 300);
        wheel.SetActiveWheel(WHEEL_TYPE_VIEW_OBJECT);
        wheel.OnMouseMove(370, 330);
        wheel.OnLeftMouseDown(370, 330);
        ASSERT_TRUE(host.engine.IsOperationActive(OPERATION_TYPE_ORBIT));
    }
    // The host outlives the block above, so it can be asked what the deleted wheel left running,
    // loaded or scheduled.
    EXPECT_FALSE(host.engine.IsOperationActive(OPERATION_TYPE_ALL_OPERATIONS));
    EXPECT_TRUE(host.renderer.HoldsNothing());
    EXPECT_FALSE(Platform::RunDueTimers());
}

/// A host that does anything at any time, also from inside the notifications of the wheel, the engine and the history.
class Meddler : OperationObserver, RewindHistoryObserver {
public:
    // Hooks into the wheel's notifications through the log, and into the engine and the history as
    // an observer, so that each of the three can lead to Interject.
    Meddler(WheelRig& rig, unsigned seed) : RewindHistoryObserver(&rig.History()), rig(rig), dice(seed)
    {
        rig.log.answer = [this] { Interject(); };
        rig.host.engine.AddOperationObserver(this);
        rig.History().AddObserver(this);
    }

    ~Meddler() override
    {
        // The rig outlives the meddler, so the callback that captured it is replaced by one that
        // does nothing.
        rig.log.answer = [] {};
        rig.host.engine.RemoveOperationObserver(this);
        rig.History().RemoveObserver(this);
    }

    void Act()
    {
        // Out of 100 rolls, 30 move the pointer, 30 press or release, 15 send keys, 15 draw and 10
        // rearrange the wheel.
        const int roll = Roll(100);
        if (roll < 30) {
            // One roll in a hundred uses extreme coordinates. The others stay within 60 pixels of
            // the middle, where the wheel was opened.
            rig.MoveTo(roll == 0 ? Vector2(INT_MIN, INT_MAX) : Vector2(340 + Roll(120), 240 + Roll(120)));
        } else if (roll < 60) {
            roll % 2 == 0 ? rig.Press() : rig.Release();
        } else if (roll < 75) {
            // Half of the draws are limited to the first two keys, so those come up far more often
            // than the rest.
            const auto key = static_cast<KeyID>(Roll(2) == 0 ? Roll(2) : Roll(13));
            roll % 2 == 0 ? rig.wheel.OnKeyDown(key) : rig.wheel.OnKeyUp(key);
        } else if (roll < 90) {
            // Time passes just at the outermost level. Inside a notification the host may draw,
            // but it does not advance the clock.
            depth == 0 ? rig.host.Frame(Roll(3) * 0.125) : rig.host.Draw();
        } else {
            Rearrange();
        }
    }

private:
    // The generator gives the same series for the same seed, so a failing seed can be replayed.
    // The number of sides must not be zero.
    int Roll(unsigned sides) { return static_cast<int>(dice() % sides); }

    void Rearrange()
    {
        Gyrodial& wheel = rig.wheel;
        // True four times out of five, so things are more often given back than taken away and the
        // wheel stays usable for most of a round.
        const bool on = Roll(5) > 0;
        const std::function<void()> changes[] = {
            [&] { wheel.SetActiveWheel(static_cast<Gyrodial::WheelType>(Roll(9))); },
            [&] { rig.Open(static_cast<Gyrodial::WheelType>(Roll(7))); },
            [&] { wheel.SetVisible(on); },
            [&] { wheel.SetEnabled(on); },
            [&] { wheel.SetOrvanto(on ? &rig.host.engine : nullptr); },
            [&] { wheel.SetRenderer(on ? &rig.host.renderer : nullptr); },
            [&] { wheel.SetViewportSize(on * TestHost::width, on * TestHost::height); },
            [&] { on ? wheel.Create() : wheel.Destroy(); },
            [&] { wheel.CancelGesture(); },
        };
        changes[Roll(std::size(changes))]();
    }

    void Interject()
    {
        // Acting inside a notification can cause further notifications. The depth limit ends that
        // recursion after two levels.
        if (depth < 2 && Roll(4) == 0) {
            ++depth;
            Roll(2) == 0 ? Act() : Rearrange();
            --depth;
        }
    }

    void OnBeginOperation(OperationType, CameraParameters&) override { Interject(); }
    void OnPerformOperation(OperationType, double, CameraParameters&) override { Interject(); }
    void OnEndOperation(OperationType) override { Interject(); }
    void OnCurrentElementChanged(int) override { Interject(); }
    void OnElementAdded(int, const CameraParameters&) override { Interject(); }
    void OnElementUpdated(int, const CameraParameters&) override { Interject(); }
    void OnElementRemoved(int) override { Interject(); }
    void OnHistoryCleared() override { Interject(); }
    void OnTimelineClosed() override { Interject(); }
    void OnTimelineOpened() override { Interject(); }
    void OnTimelineSlid(int, double) override { Interject(); }

    WheelRig& rig;
    std::mt19937 dice;
    int depth = 0;
};

TEST(InterruptionTest, WheelComesToRestAfterAnyMeddling)
{
    // Stops at the first seed that fails, so the trace names the one to look at.
    for (unsigned seed = 0; seed < 100 && !HasFailure(); ++seed) {
        SCOPED_TRACE(seed);
        WheelRig rig(seed % 4 == 0);
        rig.Parameters().preserveSceneUp = seed % 2 == 0;
        rig.Parameters().clickZoomEnabled = true;
        for (unsigned round = 0; round < 8; ++round) {
            rig.Open(static_cast<Gyrodial::WheelType>((seed + round) % wheelCount));
            {
                // This scope ends the meddling before the recovery below, so the final calls run
                // without interference. The dice seed differs for each round: seed 2 uses 16 to
                // 23.
                Meddler meddler(rig, seed * 8 + round);
                for (int step = 0; step < 40; ++step) {
                    meddler.Act();
                }
            }
            rig.Release();
            // The engine, the renderer, the view size and the two switches may have been taken
            // away at random, so they are restored before rest is expected.
            rig.host.Connect(rig.wheel);
            rig.wheel.SetViewportSize(TestHost::width, TestHost::height);
            rig.wheel.SetVisible(true);
            rig.wheel.SetEnabled(true);
            rig.host.Frame(0.5);
            rig.host.Settle();
            ExpectAtRest(rig);
        }
    }
}

} // namespace
} // namespace Orvanto::Testing
