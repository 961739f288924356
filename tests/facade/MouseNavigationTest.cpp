/*
 * Checks navigation with the middle button and the mouse wheel while the navigation wheel is open:
 * the button pans, Shift turns that into an orbit, and notches zoom. The tests compare the camera,
 * the drawn cursor text, and the history, where one movement adds its starting and its ending
 * view. Further tests change things from inside a callback, for example by taking the wheel out or
 * turning Shift as an operation ends. Subclasses of the manager then show how far its overridable
 * methods can change this behaviour.
 */
#include "facade/FacadeFixture.h"
#include "support/HistoryListener.h"

#include <utility>

namespace Orvanto::Testing {
namespace {

using testing::ElementsAre;
using testing::Not;

struct MouseNavigationTest : FacadeFixture<> {
    MouseNavigationTest()
    {
        OpenWheel();
        MoveTo({420, 310});
    }

    // The distance from the pointer to the wheel. Comparing it before and after a movement shows
    // whether the wheel came back to the same place relative to a pointer that has moved.
    Vector2 WheelOffset() { return wheel.GetActiveTrackMenu()->GetRegionMap()->GetPosition() - pointer; }
};

TEST_F(MouseNavigationTest, TheMiddleButtonPansAndTheWheelComesBackUnderThePointer)
{
    const Vector3 grabbed = ScenePointAt(pointer);
    const Vector2 offset = WheelOffset();
    EXPECT_TRUE(MiddleDown());
    EXPECT_TRUE(MoveTo({220, 400}));
    // The scene point that was under the pointer at the press stays under it, to within half a
    // pixel, wherever the pointer goes.
    EXPECT_THAT(Project(grabbed), IsNear(pointer, 0.5));
    EXPECT_TRUE(renderer.drawn.Text(ID_STR_GD_LBL_CURSOR_PAN));
    EXPECT_FALSE(renderer.drawn.Image(ID_TEX_FGDWords));
    EXPECT_EQ(renderer.cursor, ID_CUR_GDPan);
    EXPECT_TRUE(manager->WantCursorWrapping());

    EXPECT_TRUE(MiddleUp());
    ExpectAtRest();
    EXPECT_TRUE(renderer.drawn.Image(ID_TEX_FGDWords));
    EXPECT_EQ(WheelOffset(), offset);
    EXPECT_FALSE(manager->WantCursorWrapping());
    EXPECT_EQ(Views().size(), 2u);
}

// Shift goes down before the pointer has moved, so the pan has shifted nothing and the orbit keeps
// the target at the origin. After Shift is released, a pan moves eye and target together, so the
// vector between them must stay as the orbit left it.
TEST_F(MouseNavigationTest, ShiftTurnsThePanIntoAnOrbitAndBack)
{
    MiddleDown();
    manager->OnKeyDown(ID_KEY_SHIFT);
    MoveTo({460, 310});
    EXPECT_FALSE(engine.IsOperationActive(OPERATION_TYPE_PAN));
    EXPECT_THAT(Camera().target, IsNear(Vector3()));
    EXPECT_LT(Camera().eye.x, -1);
    EXPECT_TRUE(renderer.drawn.Text(ID_STR_GD_LBL_CURSOR_ORBIT));
    EXPECT_FALSE(renderer.drawn.models.empty());

    const Vector3 view = Camera().target - Camera().eye;
    manager->OnKeyUp(ID_KEY_SHIFT);
    MoveTo({460, 350});
    EXPECT_LT(Camera().target.y, -0.1);
    EXPECT_THAT(Camera().target - Camera().eye, IsNear(view));
    MiddleUp();
    ExpectAtRest();
}

// The second roll comes a quarter of a second after the first and joins the same zoom, so the
// history holds 2 views and not 3. Moving the pointer does not end the zoom, and the wheel
// reappears at its old offset from the new position.
TEST_F(MouseNavigationTest, NotchesMakeOneZoomTowardThePointerThatEndsByItself)
{
    const Vector3 aim = ScenePointAt(pointer);
    EXPECT_TRUE(Roll(2));
    Run(0.25);
    EXPECT_TRUE(Roll(2));
    EXPECT_LT(Camera().eye.z, 10);
    EXPECT_THAT(Project(aim), IsNear(pointer, 0.5));
    EXPECT_TRUE(renderer.drawn.Text(ID_STR_GD_LBL_CURSOR_ZOOM));

    const Vector2 offset = WheelOffset();
    EXPECT_TRUE(MoveTo({250, 250}));
    EXPECT_TRUE(Settings().mouseNavigationActive);
    ExpectAtRest();
    EXPECT_TRUE(wheel.IsVisible());
    EXPECT_EQ(WheelOffset(), offset);
    EXPECT_EQ(Views().size(), 2u);
}

TEST_F(MouseNavigationTest, CtrlAndTheViewObjectWheelZoomTowardThePivot)
{
    manager->OnKeyDown(ID_KEY_CTRL);
    Roll(2);
    ExpectAtRest();
    manager->OnKeyUp(ID_KEY_CTRL);
    const double first = Camera().eye.z;
    wheel.SetActiveWheel(Gyrodial::WHEEL_TYPE_VIEW_OBJECT);
    Roll(2);
    EXPECT_LT(first, 10);
    EXPECT_LT(Camera().eye.z, first);
    // The pointer is off centre, so a zoom toward it would push the eye sideways. An eye still on
    // the z axis shows that both zooms went toward the pivot.
    EXPECT_THAT(Camera().eye, PointsAlong({0, 0, 1}));
}

// The zoom would end by itself a little later, but a new movement must close it first. The history
// then holds three views: the start, the view the notch had reached, and the end of the follower.
TEST_F(MouseNavigationTest, WhateverStartsRightAfterANotchEndsTheZoomFirst)
{
    const std::function<void()> followers[] = {
        [&] { Drag(pointer, pointer + Vector2(20, 0)); },
        [&] {
            MiddleDown();
            MoveTo(pointer + Vector2(20, 0));
            MiddleUp();
        },
        [&] { manager->FitAllToView(); },
    };
    for (const auto& follow : followers) {
        History().ClearHistory();
        // The first follower drags with the left button and needs the pointer on the pan sector.
        // The followers move the pointer, so it is put back for each round.
        MoveTo(SectorPixel(Sector::Pan));
        const CameraParameters start = Camera();
        Roll(2);
        const CameraParameters zoomed = Camera();
        follow();
        ExpectAtRest();
        EXPECT_THAT(Camera(), Not(LooksLike(zoomed)));
        EXPECT_THAT(Views(), ElementsAre(LooksLike(start), LooksLike(zoomed), LooksLike(Camera())));
    }
}

TEST_F(MouseNavigationTest, ItTakesAnOpenEnabledWheelThatIsNotForTouring)
{
    // Tries both the middle button and a notch, requires them to agree, and returns whether they
    // were taken.
    const auto navigates = [&] {
        const bool pans = MiddleDown();
        MiddleUp();
        EXPECT_EQ(Roll(1), pans);
        ExpectAtRest();
        return pans;
    };
    EXPECT_TRUE(navigates());
    MoveTo(CubeCenter());
    EXPECT_FALSE(navigates());
    OpenWheel(Gyrodial::WHEEL_TYPE_TOUR_BUILDING);
    EXPECT_FALSE(navigates());
    wheel.SetActiveWheel(Gyrodial::WHEEL_TYPE_NONE);
    EXPECT_FALSE(navigates());

    // With no wheel open, the notch is taken by the active tool instead.
    manager->AddTool(1, new MouseWheelZoomTool);
    manager->SetActiveTool(1);
    EXPECT_TRUE(Roll(1));
}

/// Takes the wheel out of the manager on hearing of the history's element with that index.
struct WheelTaker : HistoryListener {
    WheelTaker(FacadeHost& app, int index) : HistoryListener(app.History()), app(app), index(index) {}

    void OnElementAdded(int added, const CameraParameters&) override
    {
        if (added == index) {
            app.manager->SetGyrodial(nullptr);
        }
    }

    FacadeHost& app;
    int index;
};

TEST(MouseNavigationReentryTest, TheWheelMayBeTakenOutAsTheHistoryTellsOfTheStartOrTheEnd)
{
    for (const bool zooms : {false, true}) {
        for (const int index : {0, 1}) {
            FacadeHost app;
            const WheelTaker taker(app, index);
            app.OpenWheel();
            zooms ? app.Roll(1) : app.manager->OnMiddleMouseDown(400, 300);
            app.MoveTo({450, 300});
            // Sent in the zoom's rounds as well, where no middle button went down.
            app.manager->OnMiddleMouseUp(450, 300);
            app.ExpectAtRest();
            EXPECT_EQ(app.manager->GetGyrodial(), nullptr);
            // The manager no longer knows this wheel, so destroying it falls to the test.
            app.wheel.Destroy();
        }
    }
}

/// Opens the wheel and drags with the middle button from the open space to (450, 360): an orbit with Shift held, or a
/// pan. The button stays down. False when the manager takes no middle button.
bool BeginMiddleButtonMove(FacadeHost& app, bool orbits)
{
    app.OpenWheel();
    app.MoveTo(openSpace);
    if (orbits) {
        app.manager->OnKeyDown(ID_KEY_SHIFT);
    }
    if (!app.manager->OnMiddleMouseDown(400, 380)) {
        return false;
    }
    app.MoveTo({450, 360});
    return true;
}

/// Turns Shift over once, on hearing that an operation ends.
struct ShiftOnEnd : OperationObserver {
    ShiftOnEnd(FacadeHost& app, bool (ViewManager::*shift)(KeyID)) : app(app), shift(shift)
    {
        app.engine.AddOperationObserver(this);
    }
    ~ShiftOnEnd() override { app.engine.RemoveOperationObserver(this); }

    void OnBeginOperation(OperationType, CameraParameters&) override {}
    void OnPerformOperation(OperationType, double, CameraParameters&) override {}
    void OnEndOperation(OperationType) override
    {
        // The flag is set before Shift is sent, so an operation that ends because of that Shift
        // does not send it again.
        if (!std::exchange(turned, true)) {
            (*app.manager.*shift)(ID_KEY_SHIFT);
        }
    }

    FacadeHost& app;
    bool (ViewManager::*shift)(KeyID);
    bool turned = false;
};

TEST(MouseNavigationReentryTest, AShiftHeardAsTheMiddleButtonsMoveEndsStartsNoMoveThatNothingEnds)
{
    // Released, a pan or an orbit has ended already: the other, which Shift would turn it into, does not begin.
    for (const bool orbits : {false, true}) {
        FacadeHost app;
        ASSERT_TRUE(BeginMiddleButtonMove(app, orbits));
        // The key event is the one that would swap the movement: releasing Shift turns an orbit
        // into a pan, and pressing it turns a pan into an orbit.
        const ShiftOnEnd answer(app, orbits ? &ViewManager::OnKeyUp : &ViewManager::OnKeyDown);
        EXPECT_TRUE(app.manager->OnMiddleMouseUp(450, 360));
        EXPECT_TRUE(answer.turned);
        app.ExpectAtRest();
        EXPECT_TRUE(app.wheel.IsVisible());
    }
}

/// Takes the wheel out of the manager on hearing that an operation ends.
struct WheelTakerOnEnd : OperationObserver {
    explicit WheelTakerOnEnd(FacadeHost& app) : app(app) { app.engine.AddOperationObserver(this); }
    ~WheelTakerOnEnd() override { app.engine.RemoveOperationObserver(this); }

    void OnBeginOperation(OperationType, CameraParameters&) override {}
    void OnPerformOperation(OperationType, double, CameraParameters&) override {}
    void OnEndOperation(OperationType) override { app.manager->SetGyrodial(nullptr); }

    FacadeHost& app;
};

TEST(MouseNavigationReentryTest, AShiftWhoseOtherMoveCannotBeginEndsTheMiddleButtonsNavigation)
{
    // The wheel is taken out as the pan or orbit ends, which leaves the other tool nothing to move.
    for (const bool orbits : {false, true}) {
        FacadeHost app;
        ASSERT_TRUE(BeginMiddleButtonMove(app, orbits));
        {
            // The inner scope removes the observer right after the Shift, so it answers to the
            // swap and not to anything that ends later.
            const WheelTakerOnEnd taker(app);
            orbits ? app.manager->OnKeyUp(ID_KEY_SHIFT) : app.manager->OnKeyDown(ID_KEY_SHIFT);
        }
        ASSERT_EQ(app.manager->GetGyrodial(), nullptr);
        EXPECT_FALSE(app.Settings().mouseNavigationActive);
        // The button is still held when the navigation has already ended, so its late release must
        // start or end nothing more.
        app.manager->OnMiddleMouseUp(450, 360);
        app.ExpectAtRest();
        app.wheel.Destroy();
    }
}

// Counts the requests to end the pan and declines them.
struct NeverEnding : ViewManager {
    bool EndPanningWithMouse() override { return ++asked, false; }

    int asked = 0;
};

using DeclinedEndTest = FacadeFixture<NeverEnding>;

// Destroy asks the subclass once, which gives it the chance to react, but goes on to stop the pan
// in spite of the false answer.
TEST_F(DeclinedEndTest, ASubclassHearsThatDestroyEndsThePanButCannotKeepItRunning)
{
    OpenWheel();
    ASSERT_TRUE(MiddleDown());
    MoveTo(openSpace);
    manager->Destroy();
    EXPECT_EQ(Subclass().asked, 1);
    ExpectAtRest();
}

struct AlwaysNavigating : ViewManager {
    bool WantMiddleMouseNavigation() override { return true; }
};

using OverriddenNavigationTest = FacadeFixture<AlwaysNavigating>;

// The override allows navigation although the wheel was never opened, and the middle button then
// works. Taking the wheel out ends that pan, so the release finds nothing to end. With no wheel
// set, neither an orbit with Shift held nor a pan with Shift released may begin, whatever the
// override says.
TEST_F(OverriddenNavigationTest, ItWorksWithTheWheelClosedAndDoesNotBeginWithoutOne)
{
    MoveTo(openSpace);
    EXPECT_TRUE(MiddleDown());
    manager->SetGyrodial(nullptr);
    ExpectAtRest();
    EXPECT_FALSE(MiddleUp());

    for (const auto shift : {&ViewManager::OnKeyDown, &ViewManager::OnKeyUp}) {
        (*manager.*shift)(ID_KEY_SHIFT);
        EXPECT_FALSE(MiddleDown());
        EXPECT_FALSE(MoveTo(pointer + Vector2(30, 0)));
        EXPECT_FALSE(MiddleUp());
    }
    EXPECT_FALSE(Roll(1));
    wheel.Destroy();
}

} // namespace
} // namespace Orvanto::Testing
