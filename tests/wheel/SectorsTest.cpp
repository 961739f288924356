// What a press on each sector does.

#include "WheelFixture.h"

namespace Orvanto::Testing {
namespace {

// Points in window coordinates: the first hits the model and the second misses it, as the pivot
// and forward tests below rely on.
constexpr Vector2 onTheCube(440, 330);
constexpr Vector2 offTheModel(100, 500);

// Takes the camera before and after one drag and checks the effect that belongs to the sector.
// Close, Menu and Rewind return early because they add no history entry; the other sectors break
// out of the switch to reach the count at the end.
void ExpectDragDoesItsJob(WheelRig& rig, Gyrodial::WheelType type, Sector sector)
{
    // Indexed by wheel type, so the order must follow the values of the first four wheel types.
    // Menu may not be passed with a type beyond them, or the lookup runs off the array.
    constexpr MenuID menus[] = {ID_MENU_VIEW_OBJECT_WHEEL, ID_MENU_TOUR_BUILDING_WHEEL, ID_MENU_FULL_NAVIGATION_WHEEL,
                                ID_MENU_2D_WHEEL};
    const CameraParameters before = rig.host.Camera();
    // Must be read before the drag, since afterwards both the pointer and the camera differ. Pan
    // compares this point with the new pointer position.
    const Vector3 grabbed = rig.host.ScenePointAt(rig.Pointer());
    rig.Drag(sector == Sector::Rewind ? Vector2(-200, 0) : Vector2(10, 30));

    const CameraParameters after = rig.host.Camera();
    const Vector3 moved = after.eye - before.eye;
    // Compares unit view directions with the starting view along -z, so the rig has to start out
    // looking that way. A difference of 0.01 is roughly half a degree, which keeps rounding noise
    // from counting as a turn.
    const bool turned = ((after.target - after.eye).Normalize() - Vector3(0, 0, -1)).Length() > 0.01;
    switch (sector) {
    case Sector::Close:
        EXPECT_EQ(rig.wheel.GetActiveWheel(), WHEEL_TYPE_NONE);
        return;
    case Sector::Menu:
        EXPECT_THAT(rig.host.renderer.menus, ElementsAre(menus[type]));
        return;
    case Sector::Rewind:
        // The rig travelled one unit along x beforehand, so going back to the first entry moves
        // the eye by -1.
        EXPECT_THAT(moved, IsNear(Vector3(-1, 0, 0)));
        return;
    case Sector::Center:
        EXPECT_THAT(rig.host.Project(after.pivot), IsNear(WheelRig::middle, 0.01));
        // The front face of the cube lies at z = 2, so the pivot has to land on the surface rather
        // than inside the model.
        EXPECT_NEAR(after.pivot.z, 2, 1e-9);
        break;
    case Sector::Orbit:
        EXPECT_TRUE(turned);
        // The length is measured from the origin, so this holds as long as the pivot is there: an
        // orbit keeps the eye's distance to its pivot.
        EXPECT_NEAR(after.eye.Length(), before.eye.Length(), 1e-6);
        break;
    case Sector::Look:
        EXPECT_TRUE(turned);
        EXPECT_THAT(moved, IsNear(Vector3()));
        break;
    case Sector::Pan:
        // The scene point that was under the pointer at the press must still be under it after the
        // drag, to half a pixel.
        EXPECT_THAT(rig.host.Project(grabbed), IsNear(rig.Pointer(), 0.5));
        break;
    case Sector::UpDown:
        EXPECT_THAT(moved, PointsAlong({0, 1, 0}));
        break;
    case Sector::Forward:
    case Sector::Walk:
    case Sector::Zoom:
        EXPECT_LT(moved.z, -0.01);
        break;
    }
    // Travel(1) leaves two entries, and the drag adds exactly one more.
    EXPECT_EQ(rig.History().GetElementCount(), 3);
}

TEST(SectorsTest, EverySectorIsReachedAndDoesItsJobAtTheSmallestAndTheLargestSize)
{
    for (const auto& [large, mini] : {std::pair(64, 32), std::pair(256, 256)}) {
        SCOPED_TRACE(large);
        // Each sector gets a rig of its own, so a camera move, an open menu or a history entry
        // can't leak into the next one.
        ForEverySector([large = large, mini = mini](Gyrodial::WheelType type, Sector sector) {
            WheelRig rig;
            rig.wheel.SetLargeWheelSize(large);
            rig.wheel.SetMiniWheelSize(mini);
            // Has to come before the drag: Rewind needs an earlier view to return to, and the
            // history count expected above includes these entries.
            rig.Travel(1);
            rig.OpenAt(type, sector);
            ExpectDragDoesItsJob(rig, type, sector);
            EXPECT_FALSE(rig.Runs());
            EXPECT_TRUE(sector == Sector::Close || rig.Menu().GetVisible());
        });
    }
}

TEST_F(WheelTest, NoMapHasASpeckOfAnotherSector)
{
    // Each pixel must share its colour with at least one of its eight neighbours. A lone pixel
    // would be a spot where the pointer hits a sector that isn't drawn there.
    for (int type = 0; type < wheelCount; ++type) {
        Open(static_cast<Gyrodial::WheelType>(type));
        const PixelIcon2D& map = *Menu().GetRegionMap();
        const int side = map.GetImageWidth();
        // A pixel takes four bytes, and all four are compared.
        const auto pixel = [&](int index) { return std::span(map.GetImagePixels() + 4 * index, 4); };
        // Leaves out the outer rows so that the neighbour steps stay inside the buffer. With a
        // side of 32 the index runs from 33 to 990, and the farthest steps reach 33 - 33 = 0 and
        // 990 + 33 = 1023, the last pixel.
        for (int index = side + 1; index < side * (side - 1) - 1; ++index) {
            const auto isAlike = [&](int step) { return std::ranges::equal(pixel(index), pixel(index + step)); };
            const int neighbours[] = {-side - 1, -side, -side + 1, -1, 1, side - 1, side, side + 1};
            EXPECT_TRUE(std::ranges::any_of(neighbours, isAlike))
                << "wheel " << type << " at " << index % side << ", " << index / side;
        }
    }
}

TEST_F(WheelTest, CloseButtonHoldsTheWheelStillUntilTheRelease)
{
    // The wheel's picture must not follow the pointer while the button is held, and the release
    // still closes the wheel although it happens far from the close button.
    OpenAt(WHEEL_TYPE_2D, Sector::Close);
    const Vector2 center = Center();
    Press();
    EXPECT_EQ(MoveBy({-300, -40}).Image(ID_TEX_2DGDX)->bounds.center, center);
    Release();
    EXPECT_THAT(log.Take(), ElementsAre("dragging 1", "dragged", "closed"));
}

// Modifiers

TEST_F(WheelTest, ShiftHandsAWalkOverToUpDownAndBack)
{
    // Shift swaps the running engine operation in the middle of a drag, without a release, so the
    // menu has to stay hidden through both changes.
    for (const auto type :
         {WHEEL_TYPE_FULL_NAVIGATION, WHEEL_TYPE_MINI_TOUR_BUILDING, WHEEL_TYPE_MINI_FULL_NAVIGATION}) {
        OpenAt(type, Sector::Walk);
        Press();
        MoveBy({0, 20});
        wheel.OnKeyDown(ID_KEY_SHIFT);
        EXPECT_FALSE(Runs(OPERATION_TYPE_FLY));
        EXPECT_TRUE(Runs(OPERATION_TYPE_HEIGHT));
        EXPECT_TRUE(MoveBy({0, 50}).Image(ID_TEX_GDheight));

        wheel.OnKeyUp(ID_KEY_SHIFT);
        EXPECT_TRUE(Runs(OPERATION_TYPE_FLY));
        EXPECT_FALSE(Runs(OPERATION_TYPE_HEIGHT));
        EXPECT_FALSE(Menu().GetVisible());
        // Going back to the walk puts the pointer where it was when Shift went down, 20 pixels
        // from the press. The 50 pixels spent on the height would otherwise count as walking speed
        // or direction.
        EXPECT_EQ(host.renderer.pointerWarps.back(), middle + Vector2(0, 20));
        Release();
        EXPECT_TRUE(Menu().GetVisible());
    }
}

TEST_F(WheelTest, OrbitBecomesRollWithShiftAndPivotPickWithCtrl)
{
    for (const auto type : {WHEEL_TYPE_FULL_NAVIGATION, WHEEL_TYPE_MINI_VIEW_OBJECT, WHEEL_TYPE_MINI_FULL_NAVIGATION}) {
        // The round before left the pivot on the cube, so each wheel type starts again from the
        // home camera.
        host.SetCamera(host.Settings().homeCamera);
        Parameters().preserveSceneUp = true;
        OpenAt(type, Sector::Orbit, onTheCube);
        Press();
        wheel.OnKeyDown(ID_KEY_SHIFT);
        EXPECT_TRUE(Runs(OPERATION_TYPE_ORBIT)) << "an upright scene can't be rolled";
        EXPECT_FALSE(host.Frame().Text(ID_STR_GD_HUD_ORBIT_ROLL));
        wheel.OnKeyUp(ID_KEY_SHIFT);

        // Changed while Shift is up, so that the next key press decides between orbit and roll
        // under the new setting.
        Parameters().preserveSceneUp = false;
        wheel.OnKeyDown(ID_KEY_SHIFT);
        EXPECT_TRUE(Runs(OPERATION_TYPE_ROLL));
        EXPECT_FALSE(Runs(OPERATION_TYPE_ORBIT));
        wheel.OnKeyUp(ID_KEY_SHIFT);
        // The hint that offers the roll appears once rolling is possible; with an upright scene it
        // was absent.
        EXPECT_TRUE(host.Frame().Text(ID_STR_GD_HUD_ORBIT_ROLL));

        wheel.OnKeyDown(ID_KEY_CTRL);
        // Picking a pivot is the wheel's own work, so no engine operation may run while Ctrl is
        // down. Letting Ctrl go takes up the orbit again in the same drag, now about the picked
        // point.
        EXPECT_FALSE(Runs());
        wheel.OnKeyUp(ID_KEY_CTRL);
        EXPECT_TRUE(Runs(OPERATION_TYPE_ORBIT));
        EXPECT_THAT(host.Camera().pivot, IsNear(host.ScenePointAt(onTheCube), 1e-6));
        Release();
    }
}

TEST_F(WheelTest, PivotPickEndingOffTheModelPutsThePivotBack)
{
    // With Ctrl down before the press, the gesture is a pivot pick from its start and no orbit
    // comes before it.
    wheel.OnKeyDown(ID_KEY_CTRL);
    OpenAt(WHEEL_TYPE_FULL_NAVIGATION, Sector::Orbit, onTheCube);
    Press();
    EXPECT_FALSE(host.Frame().models.empty());
    // Off the model there is no point to mark, so the ball disappears and the cursor says so. A
    // release here must leave the old pivot, the origin, and add nothing to the history.
    EXPECT_THAT(MoveBy(offTheModel - onTheCube).models, IsEmpty());
    EXPECT_EQ(host.renderer.cursor, ID_CUR_GDInvalidArea);
    Release();
    EXPECT_EQ(host.Camera().pivot, Vector3());
    EXPECT_EQ(History().GetElementCount(), 0);
}

TEST_F(WheelTest, SectorsThatDriveTheEngineReadThePointerInTheWheelsViewport)
{
    // The host has told the wheel of its viewport, but not yet the engine.
    constexpr Vector2 viewport(1000, 700);
    wheel.SetViewportSize(static_cast<int>(viewport.x), static_cast<int>(viewport.y));
    // Needed by the last case, because Shift turns an orbit into a roll only when the scene
    // needn't stay upright.
    Parameters().preserveSceneUp = false;
    struct Case {
        Gyrodial::WheelType type;
        Sector sector;
        KeyID held;
    };
    // Delete stands for no modifier: it gives the first two cases a key to hold without changing
    // what their sectors do.
    for (const Case& c : {Case{WHEEL_TYPE_TOUR_BUILDING, Sector::UpDown, ID_KEY_DELETE},
                          Case{WHEEL_TYPE_TOUR_BUILDING, Sector::Forward, ID_KEY_DELETE},
                          Case{WHEEL_TYPE_FULL_NAVIGATION, Sector::Orbit, ID_KEY_SHIFT}}) {
        SCOPED_TRACE(static_cast<int>(c.sector));
        wheel.OnKeyDown(c.held);
        OpenAt(c.type, c.sector);
        Press();
        EXPECT_TRUE(Runs());
        // The engine's y runs the opposite way, and the flip has to use the wheel's height: y = 0
        // becomes 700 - 1 - 0 = 699.
        EXPECT_EQ(host.engine.cursor, Vector2(x, viewport.y - 1 - y));
        MoveBy({5, 20});
        EXPECT_EQ(host.engine.cursor, Vector2(x, viewport.y - 1 - y));
        Release();
        wheel.OnKeyUp(c.held);
        // Lets whatever the release started come to an end before the next wheel opens.
        host.Settle();
    }

    // Through the middle of that viewport the ray runs along the view, to the middle of the cube's face.
    host.SetCamera(StandardCamera());
    wheel.OnKeyDown(ID_KEY_CTRL);
    OpenAt(WHEEL_TYPE_FULL_NAVIGATION, Sector::Orbit, viewport * 0.5);
    Press();
    Release();
    // The press is at (500, 350). Measured against a viewport of another size that would not be
    // the middle, and x and y would come out different from 0.
    EXPECT_THAT(host.Camera().pivot, IsNear(Vector3(0, 0, 2), 1e-9));
}

TEST_F(WheelTest, OnlyTheSectorsThatTurnOrZoomAboutThePivotMoveTheBall)
{
    PivotBall& ball = *wheel.GetPivotBall();
    // A position that these gestures don't lead to, so any write to the ball shows up as a change.
    const Vector3 marked(7, 7, 7);
    for (const KeyID held : {ID_KEY_SHIFT, ID_KEY_DELETE}) {
        ball.SetPosition(marked);
        OpenAt(WHEEL_TYPE_FULL_NAVIGATION, Sector::Zoom);
        wheel.OnKeyDown(held);
        Press();
        MoveBy({80, 60});
        // Read while the button is still down, because the ball may be hidden again after the
        // release.
        const bool shown = ball.IsVisible();
        Release();
        wheel.OnKeyUp(held);
        host.Settle();
        if (held == ID_KEY_SHIFT) {
            EXPECT_FALSE(shown);
            EXPECT_EQ(ball.GetPosition(), marked) << "a rectangle zoom has no ball";
        } else {
            EXPECT_TRUE(shown);
            EXPECT_NE(ball.GetPosition(), marked);
        }
    }
    // These sectors have no use for the pivot, so they must neither show the ball nor touch its
    // position.
    for (const Sector sector : {Sector::Pan, Sector::Look, Sector::Walk}) {
        ball.SetPosition(marked);
        OpenAt(WHEEL_TYPE_FULL_NAVIGATION, sector);
        Press();
        MoveBy({20, 20});
        EXPECT_FALSE(ball.IsVisible());
        Release();
        host.Settle();
        EXPECT_EQ(ball.GetPosition(), marked);
    }
}

TEST_F(WheelTest, RollDialSitsOnThePivotAndItsNeedleShowsWhereUpWas)
{
    CameraParameters camera = host.Camera();
    // Away from the origin, so that a dial drawn in the middle of the view instead of on the pivot
    // would fail.
    camera.pivot = {2, 1, 0};
    host.SetCamera(camera);
    Parameters().preserveSceneUp = false;
    wheel.OnKeyDown(ID_KEY_SHIFT);
    OpenAt(WHEEL_TYPE_FULL_NAVIGATION, Sector::Orbit);
    Press();

    const DrawnFrame& frame = MoveBy({120, 0});
    const Vector2 pivot = host.Project(camera.pivot);
    // Uses the up vector copied before the roll but projects it with the rolled camera, which
    // gives the direction on screen in which the old up now points.
    const Vector2 sceneUp = (host.Project(camera.pivot + camera.up) - pivot).Normalize();
    // An x above 0.5 means a roll of more than 30 degrees. Without it a needle that never turns
    // could pass.
    EXPECT_GT(sceneUp.x, 0.5);
    ASSERT_TRUE(frame.Image(ID_TEX_GDrollTicks));
    const Vector2 dial = frame.Image(ID_TEX_GDrollTicks)->bounds.center;
    EXPECT_THAT(dial, IsNear(pivot, 1.5));
    ASSERT_EQ(frame.shapes.size(), 1U);
    // Measured from the dial's own center, not from the pivot, so the 1.5 pixels allowed to the
    // dial don't loosen the check of the needle.
    EXPECT_THAT(frame.shapes.front().Bounds().center, IsNear(dial + sceneUp * 42.5, 1e-3));
}

TEST_F(WheelTest, LookGlidesWithKeysAndLooksAtASurfaceWithShift)
{
    OpenAt(WHEEL_TYPE_FULL_NAVIGATION, Sector::Look, onTheCube);
    Press();
    EXPECT_TRUE(host.Frame().Text(ID_STR_GD_HUD_LOOK_BOTTOM));
    wheel.OnKeyDown(ID_KEY_MOVE_RIGHT);
    host.Run(0.25);
    EXPECT_GT(host.Camera().eye.x, 0.1);
    Release();

    // Taken after the glide, since the camera has moved and the same pixel now shows another
    // point.
    const Vector3 point = host.ScenePointAt(onTheCube);
    wheel.OnKeyDown(ID_KEY_SHIFT);
    Press();
    // Shift counts at the press. Letting it go at once must not turn the gesture back into a plain
    // look.
    wheel.OnKeyUp(ID_KEY_SHIFT);
    EXPECT_TRUE(host.Frame().Text(ID_STR_GD_LBL_CURSOR_LOOKAT));
    EXPECT_EQ(host.renderer.cursor, ID_CUR_GDLookSurface);
    EXPECT_FALSE(wheel.WantCursorWrapping());
    Release();

    // The release starts an animated move, and pointing at another sector meanwhile must not light
    // that one until the move is over.
    MoveTo(HeartOf(Sector::Pan));
    EXPECT_TRUE(host.Frame().Image(ID_TEX_FGDL)) << "the sector stays lit during the move";
    host.Settle();
    EXPECT_TRUE(host.Frame().Image(ID_TEX_FGDP));
    EXPECT_THAT(host.Project(point), IsNear(middle, 0.01));
}

TEST_F(WheelTest, ShiftBeforeTheFirstMoveZoomsToARectangle)
{
    OpenAt(WHEEL_TYPE_FULL_NAVIGATION, Sector::Zoom);
    Parameters().clickZoomEnabled = true;
    Press();
    // Shift comes after the press but before any movement, which is still early enough to choose
    // the rectangle.
    wheel.OnKeyDown(ID_KEY_SHIFT);
    const DrawnFrame& frame = MoveBy({80, 60});
    EXPECT_FALSE(Runs() || host.engine.IsShotActive());
    ASSERT_FALSE(frame.shapes.empty());
    // The rectangle spans from the press to the pointer, so its center is half the move away:
    // (400, 300) + (80, 60) / 2 = (440, 330).
    EXPECT_EQ(frame.shapes.front().Bounds().center, onTheCube);
    ASSERT_EQ(frame.icons.size(), 1U) << "no message";
    EXPECT_TRUE(frame.Text(ID_STR_GD_LBL_CURSOR_ZOOMRECT));

    // Read before the release, while the camera still stands. The middle of the rectangle has to
    // become the middle of the view.
    const Vector3 point = host.ScenePointAt(onTheCube);
    Release();
    host.Settle();
    EXPECT_THAT(host.Project(point), IsNear(middle, 0.01));
    EXPECT_EQ(History().GetElementCount(), 2);
}

TEST(SectorsTest, ZoomClicks)
{
    struct Case {
        Gyrodial::WheelType type;
        bool enabled;
        bool shift;
        double eyeZ;
    };
    // A basic wheel zooms about its pivot, the others about the cube's face.
    for (const Case& c : {Case{WHEEL_TYPE_2D, false, false, 10}, Case{WHEEL_TYPE_2D, true, false, 10 - 8.0 / 3},
                          Case{WHEEL_TYPE_2D, true, true, 14}, Case{WHEEL_TYPE_VIEW_OBJECT, false, false, 20.0 / 3}}) {
        WheelRig rig;
        rig.Parameters().clickZoomEnabled = c.enabled;
        if (c.shift) {
            rig.wheel.OnKeyDown(ID_KEY_SHIFT);
        }
        rig.OpenAt(c.type, Sector::Zoom);
        rig.Click();
        rig.host.Settle();
        EXPECT_NEAR(rig.host.Camera().eye.z, c.eyeZ, 1e-3);
    }
}

TEST_F(WheelTest, BasicZoomTellsOfItsLimit)
{
    OpenAt(WHEEL_TYPE_VIEW_OBJECT, Sector::Zoom);
    Press();
    EXPECT_TRUE(MoveBy({0, 290}).Text(ID_STR_GD_HUD_MAX_IN));
    Release();
    EXPECT_THAT(host.Frame().icons, IsEmpty());
}

// Walking

TEST_F(WheelTest, WalkHintsFadeIntoEachOther)
{
    OpenAt(WHEEL_TYPE_FULL_NAVIGATION, Sector::Walk);
    // Lets the given time pass, then draws. A missing hint gives -1, which keeps it apart from a
    // hint that is there with opacity 0.
    const auto opacityAfter = [&](double seconds, StringID id) {
        const DrawnIcon* const hint = host.Frame(seconds).Text(id);
        return hint ? hint->opacity : -1;
    };
    // The second walk must fade in from 0 again instead of carrying on from where the first one
    // ended.
    for (int walk = 0; walk < 2; ++walk) {
        Press();
        MoveTo(host.renderer.pointerWarps.back());
        EXPECT_EQ(opacityAfter(0, ID_STR_GD_HUD_WALK), 0);
        // A full fade takes 0.8 seconds, so 0.4 seconds give one half. On the way out, 0.6 seconds
        // leave 1 - 0.6 / 0.8 = 0.25.
        EXPECT_NEAR(opacityAfter(0.4, ID_STR_GD_HUD_WALK), 0.5, 1e-6);
        EXPECT_EQ(opacityAfter(1, ID_STR_GD_HUD_WALK), 1);
        MoveBy({0, 40});
        EXPECT_NEAR(opacityAfter(0.6, ID_STR_GD_HUD_WALK), 0.25, 1e-6);
        host.Run(1.25);
        EXPECT_EQ(opacityAfter(0, ID_STR_GD_HUD_WALK_UP_DOWN), 1);
        Release();
    }
    Parameters().showMessages = false;
    Press();
    EXPECT_THAT(host.Frame().icons, IsEmpty());
}

TEST_F(WheelTest, WalkFastKeyReturnsToTheChosenSpeed)
{
    OpenAt(WHEEL_TYPE_FULL_NAVIGATION, Sector::Walk);
    // Waits before it looks, and checks that the wheel's parameter and the engine's multiplier
    // agree.
    const auto expectSpeed = [&](double speed) {
        host.Run(0.75);
        EXPECT_NEAR(Parameters().walkSpeedFactor, speed, 1e-9);
        EXPECT_NEAR(host.Settings().GetFlyMoveMultiplier(), speed, 1e-9);
    };
    wheel.OnKeyDown(ID_KEY_WALK_FAST);
    Press();
    wheel.OnKeyUp(ID_KEY_WALK_FAST);
    expectSpeed(1);

    // Two steps up and one down leave the chosen speed one step above 1, at 1.3.
    Tap(ID_KEY_WALK_FASTER);
    Tap(ID_KEY_WALK_FASTER);
    Tap(ID_KEY_WALK_SLOWER);
    const std::function<void()> endings[] = {[&] { wheel.OnKeyUp(ID_KEY_WALK_FAST); }, [&] { Release(); },
                                             [&] { wheel.CancelGesture(); }};
    // The fast speed must end with the key, the button or the gesture, whichever goes first.
    for (const auto& end : endings) {
        Press();
        wheel.OnKeyDown(ID_KEY_WALK_FAST);
        // A held key repeats. If the repeat stored the current speed as the chosen one, the walk
        // would return to 2.2 instead of 1.3.
        wheel.OnKeyDown(ID_KEY_WALK_FAST);
        expectSpeed(2.2);
        end();
        expectSpeed(1.3);
    }
}

TEST_F(WheelTest, WalkWarningGoesWithItsWheel)
{
    host.SetCamera(StandardCamera(PROJECTION_ORTHOGRAPHIC));
    host.Settings().autoSwitchProjection = false;
    OpenAt(WHEEL_TYPE_FULL_NAVIGATION, Sector::Walk);
    Press();
    EXPECT_TRUE(host.Frame().Text(ID_STR_GD_HUD_WALK_WARN));

    host.Settings().autoSwitchProjection = true;
    // Opened without a release, so the first walk is cut off with its warning still showing. The
    // new walk may not inherit it.
    OpenAt(WHEEL_TYPE_FULL_NAVIGATION, Sector::Walk);
    Press();
    EXPECT_FALSE(host.Frame().Text(ID_STR_GD_HUD_WALK_WARN));
}

// Sliders

TEST_F(WheelTest, ForwardSliderRunsFromThePointToTheWallBehind)
{
    // The block's near face is at z = 14 - 1 = 13, behind the eye at 10. It stops the way back
    // there, as the last line of the test checks.
    host.renderer.scene.blocks.push_back({{0, 0, 14}, Vector3(1)});
    OpenAt(WHEEL_TYPE_TOUR_BUILDING, Sector::Forward);
    // Takes the pointer's offset from the middle, then the handle's expected offset and full
    // width. ASSERT_TRUE leaves just this lambda on a failure, so the rest of the test still runs.
    const auto expectHandle = [&](double drag, double drop, double side) {
        MoveTo(middle + Vector2(0, drag));
        const DrawnImage* const handle = host.Frame().Image(ID_TEX_GDforwardhandle);
        ASSERT_TRUE(handle);
        EXPECT_THAT(handle->bounds.center, IsNear(middle - Vector2(0, drop), 1e-6));
        EXPECT_NEAR(handle->bounds.halfSize.x, side / 2, 1e-6);
    };
    Press();
    // The handle starts halfway along its track: 72 lies midway between the ends at 6 and 138, and
    // the width 70 midway between 18 and 122.
    expectHandle(0, 72, 70);
    expectHandle(290, 6, 18);
    Release();

    host.SetCamera(host.Settings().homeCamera);
    MoveTo(middle);
    Open(WHEEL_TYPE_2D);
    OpenAt(WHEEL_TYPE_TOUR_BUILDING, Sector::Forward);
    Press();
    expectHandle(-1000, 138, 122);
    EXPECT_NEAR(host.Camera().eye.z, 13, 1e-3);
}

TEST_F(WheelTest, ForwardPutsBackOnlyWhatItChanged)
{
    host.Settings().zoomSenseReversed = true;
    OpenAt(WHEEL_TYPE_TOUR_BUILDING, Sector::Forward);
    Press();
    EXPECT_EQ(host.Settings().zoomInSnapSize, 200);
    EXPECT_FALSE(host.Settings().zoomSenseReversed);
    const DrawnIcon* const label = host.Frame().Text(ID_STR_GD_LBL_BALL_PIVOT);
    ASSERT_TRUE(label) << "the ball names the point while the button is held";
    EXPECT_NEAR(label->bounds.center.x, middle.x, 1);
    EXPECT_GT(label->bounds.center.y, middle.y);
    // A change by the host during the drag. Putting back a copy of the whole settings on release
    // would undo it, so just the borrowed values may be restored.
    host.Settings().viewportWidth = 900;
    Release();
    EXPECT_EQ(host.Settings().viewportWidth, 900);
    EXPECT_EQ(host.Settings().zoomInSnapSize, ApplicationParameters::defaultZoomInSnapSize);
    EXPECT_EQ(host.Settings().zoomBackDistance, ApplicationParameters::defaultZoomBackDistance);
    EXPECT_TRUE(host.Settings().zoomSenseReversed);
    host.Settle();
    EXPECT_EQ(wheel.GetPivotBall()->GetLabel(), ID_STR_GD_LBL_BALL_PIVOT);
}

TEST_F(WheelTest, ForwardClickGoesAThirdOfTheWayAndNowhereOffTheModel)
{
    const CameraParameters before = host.Camera();
    OpenAt(WHEEL_TYPE_TOUR_BUILDING, Sector::Forward, offTheModel);
    Press();
    EXPECT_TRUE(host.Frame().Text(ID_STR_GD_HUD_ON_OBJECT));
    EXPECT_EQ(host.renderer.cursor, ID_CUR_GDInvalidArea);
    EXPECT_EQ(host.Settings().zoomOutSnapSize, 200) << "the press lends the zoom's settings wherever it lands";
    // A press off the model borrows the settings too, so they must be returned even though nothing
    // moved and no history entry was added.
    Release();
    EXPECT_EQ(History().GetElementCount(), 0);
    EXPECT_EQ(host.Settings().zoomOutSnapSize, ApplicationParameters::defaultZoomOutSnapSize);
    EXPECT_THAT(host.Camera(), IsSameView(before));

    OpenAt(WHEEL_TYPE_TOUR_BUILDING, Sector::Forward);
    Click();
    // The click's move takes time: the slider stays in view and the menu stays hidden until it has
    // settled.
    host.Run(0.25);
    EXPECT_TRUE(host.Frame().Image(ID_TEX_GDforward));
    EXPECT_FALSE(Menu().GetVisible());
    host.Settle();
    EXPECT_TRUE(Menu().GetVisible());
    EXPECT_FALSE(wheel.GetPivotBall()->IsVisible());
    EXPECT_NEAR(host.Camera().eye.z, 10 - 8.0 / 3, 1e-3);
    EXPECT_EQ(History().GetElementCount(), 2);
}

TEST_F(WheelTest, UpDownSliderStaysAtThePressAndMarksTheStart)
{
    OpenAt(WHEEL_TYPE_TOUR_BUILDING, Sector::UpDown);
    Press();
    const DrawnFrame& frame = MoveBy({0, 100});
    // The handle's track stands for the scene's diameter, and the eye started at height 0, so its
    // height over twice the radius is the share travelled.
    const double share = host.Camera().eye.y / (2 * host.Settings().sceneBoundRadius);
    // Makes sure that the moving handle is at least 8.6 pixels from the start mark, so the two
    // can't be mixed up below.
    EXPECT_GT(share, 0.1);
    EXPECT_EQ(frame.Image(ID_TEX_GDheight)->bounds.center, middle);
    EXPECT_THAT(frame.Image(ID_TEX_GDheighthandleI)->bounds.center, IsNear(middle));
    EXPECT_THAT(frame.Image(ID_TEX_GDheighthandleA)->bounds.center, IsNear(middle + Vector2(0, 86 * share), 1e-6));

    // The viewport shrinks to nothing in the middle of the drag; the next move must cope with the
    // zero size and draw no image.
    host.Resize(0, 0);
    wheel.SetViewportSize(0, 0);
    EXPECT_THAT(MoveBy({0, 10}).images, IsEmpty());
}

// Rewind

TEST_F(WheelTest, RewindClickStepsBackAndShowsTheStripForHalfASecond)
{
    // Leaves four entries and the eye at x = 3, so each step back takes one off x.
    Travel(3);
    OpenAt(WHEEL_TYPE_2D, Sector::Rewind);
    Click();
    host.Run(0.25);
    // The strip shown after a click is for looking at: moving the pointer over it must not rewind
    // any further.
    const DrawnFrame& frame = MoveBy({-100, 0});
    EXPECT_EQ(frame.Icons(IconKind::Thumbnail).size(), 4U);
    EXPECT_FALSE(frame.Text(ID_STR_GD_LBL_CURSOR_REWIND));
    EXPECT_FALSE(Menu().GetVisible());
    host.Run(0.5);
    EXPECT_TRUE(Menu().GetVisible());
    EXPECT_FALSE(History().IsTimelineOpen());
    EXPECT_NEAR(host.Camera().eye.x, 2, 1e-9);

    Click();
    host.Run(0.125);
    // Had this click stepped back as well, x would end at 0 instead of 1.
    Click();
    EXPECT_TRUE(Menu().GetVisible()) << "a second click only ends the glimpse";
    host.Settle();
    EXPECT_NEAR(host.Camera().eye.x, 1, 1e-9);
    EXPECT_EQ(History().GetElementCount(), 4);
}

TEST_F(WheelTest, RewindOpensOnAHoldOrADragAndLeavesTheWheelAtTheBracket)
{
    Travel(2);
    OpenAt(WHEEL_TYPE_2D, Sector::Rewind);
    Press();
    // Half of the hold that opens the timeline; the next 0.125 seconds complete it.
    host.Run(0.125);
    EXPECT_FALSE(History().IsTimelineOpen());
    EXPECT_EQ(host.Frame(0.125).Text(ID_STR_GD_LBL_CURSOR_REWIND)->bounds.center, middle - Vector2(0, 76));
    Release();
    EXPECT_THAT(host.renderer.pointerWarps, IsEmpty());

    const Vector2 offset = Center() - Pointer();
    Press();
    // A move of (-3, 3) is about 4.2 pixels long and still counts as a click. One more to the left
    // makes (-4, 3), 5 pixels, and that opens the timeline.
    MoveBy({-3, 3});
    EXPECT_FALSE(History().IsTimelineOpen());
    MoveBy({-1, 0});
    EXPECT_TRUE(History().IsTimelineOpen());
    MoveBy({-200, 0});
    Release();
    // The pointer began at the third of three thumbnails, 68 pixels apart, so the first is 136 to
    // the left. The drag went farther, but the bracket stops at the first, and pointer and wheel
    // are put there with their offset kept.
    const Vector2 firstThumbnail = middle - Vector2(2 * 68, 0);
    EXPECT_THAT(host.renderer.pointerWarps, ElementsAre(firstThumbnail));
    EXPECT_EQ(Center(), firstThumbnail + offset);
    EXPECT_EQ(History().GetCurrentElementIndex(), 0);
}

TEST_F(WheelTest, RewindLabelClearsTheStripAtAnyScaleAndStaysInView)
{
    OpenAt(WHEEL_TYPE_2D, Sector::Rewind);
    Press();
    EXPECT_TRUE(host.Frame().Text(ID_STR_GD_HUD_REWIND_EMPTY));

    wheel.SetScaleFactor(2);
    Travel(1);
    OpenAt(WHEEL_TYPE_2D, Sector::Rewind, {400, 100});
    Press();
    // The distance of 76 doubles with the scale to 152. On the usual side the label would be at
    // 100 - 152 = -52, outside the view, so it moves to the other side of the strip.
    EXPECT_EQ(host.Frame(0.25).Text(ID_STR_GD_LBL_CURSOR_REWIND)->bounds.center, Vector2(400, 100 + 152));
}

} // namespace
} // namespace Orvanto::Testing
