// The wheel as a whole: opening, following, tooltips, keys, settings and resources.

#include "WheelFixture.h"
#include "support/Allocations.h"

namespace Orvanto::Testing {
namespace {

// Drives a wheel through pointer moves, presses, keys and a hand-turned clock, and judges it by
// what reaches the test host: drawn images and texts, the cursor, live icons and loaded images,
// and the log of notifications. Most tests open a wheel on a chosen sector, act, and then read the
// latest frame. Time passes when a test advances the host's clock, so the delays can be checked to
// a fraction of a second. The later tests count what the renderer still holds after a wheel is
// closed, hidden or destroyed, and the last one counts memory allocations.
TEST_F(WheelTest, EveryWheelOpensUnderThePointerAndIsDraggedAlongByItsEdge)
{
    for (int type = 0; type < wheelCount; ++type) {
        SCOPED_TRACE(type);
        // Types up to WHEEL_TYPE_2D are drawn 128 pixels wide and the mini wheels 64, so half of
        // that is the distance from the centre to the dragged edge.
        const double radius = type <= WHEEL_TYPE_2D ? 64 : 32;

        // The second time it has been put away before.
        for (const Vector2& at : {Vector2(200, 150 + type), Vector2(300, 400)}) {
            Open(static_cast<Gyrodial::WheelType>(type), at);
            ASSERT_FALSE(host.Frame().images.empty());
            EXPECT_EQ(host.Frame().images.front().bounds.center, at);
            EXPECT_EQ(host.Frame().images.front().bounds.halfSize, Vector2(radius));
        }
        // A move of 20 stays inside even the smaller radius of 32, so the wheel must not follow
        // yet.
        EXPECT_EQ(MoveBy({20, 0}).images.front().bounds.center, Vector2(300, 400));
        // The pointer ends at 300 + 20 + 300 = 620. The wheel trails it by its radius, which puts
        // the centre near 556 for a large wheel and 588 for a mini one, within 4 pixels.
        EXPECT_THAT(MoveBy({300, 0}).images.front().bounds.center, IsNear(Vector2(620 - radius, 400), 4));
        host.Settle();
    }
}

TEST_F(WheelTest, SwitchingOpensAtThePointerAndTellsOnlyOfChanges)
{
    Open(WHEEL_TYPE_2D);
    MoveTo({100, 120});
    wheel.SetActiveWheel(WHEEL_TYPE_MINI_VIEW_OBJECT);
    EXPECT_EQ(Center(), Vector2(100, 120));
    // The images of the wheel that was left must be gone, not merely undrawn.
    EXPECT_FALSE(host.renderer.IsLoaded(ID_TEX_2DGDWords));

    // Opening the open wheel again and passing a value that names no wheel must both leave no line
    // in the log.
    wheel.SetActiveWheel(WHEEL_TYPE_MINI_VIEW_OBJECT);
    wheel.SetActiveWheel(WHEEL_TYPE_COUNT);
    wheel.SetDefaultWheelType(WHEEL_TYPE_2D);
    wheel.SetActiveWheel(WHEEL_TYPE_NONE);
    wheel.SetDefaultWheelType(WHEEL_TYPE_COUNT);
    EXPECT_THAT(log.Take(), ElementsAre("opened 3", "opened 4", "closed"));
    // The default ends as the wheel that was open. Neither the 2D default given while it was open
    // nor the invalid one given after closing may survive.
    EXPECT_EQ(wheel.GetDefaultWheelType(), WHEEL_TYPE_MINI_VIEW_OBJECT);
}

TEST_F(WheelTest, DragHidesTheWheelAndLeavesItUnderThePointer)
{
    OpenAt(WHEEL_TYPE_FULL_NAVIGATION, Sector::Pan);
    // The grip between pointer and centre is kept from before the press, because the wheel has to
    // come back with the same one.
    const Vector2 offset = Center() - Pointer();
    EXPECT_TRUE(Press());
    EXPECT_TRUE(wheel.WantCursorWrapping());

    // The drag runs past the right edge of a view 800 wide, so x = 900 wraps to 100. The label
    // sits 64 above the wrapped pointer.
    const DrawnFrame& frame = MoveBy({500, -100});
    EXPECT_THAT(frame.images, IsEmpty());
    ASSERT_TRUE(frame.Text(ID_STR_GD_LBL_CURSOR_PAN));
    EXPECT_EQ(frame.Text(ID_STR_GD_LBL_CURSOR_PAN)->bounds.center, Vector2(100, 200 - 64));
    EXPECT_EQ(host.renderer.cursor, ID_CUR_GDPan);
    // The hidden wheel travels along with the wrapped pointer and keeps its old grip.
    EXPECT_EQ(Center(), Vector2(100, 200) + offset);

    Parameters().showToolLabels = false;
    EXPECT_THAT(MoveBy({-800, 0}).icons, IsEmpty());
    EXPECT_TRUE(Release());
    EXPECT_TRUE(host.Frame().Image(ID_TEX_FGDP));
    EXPECT_EQ(host.renderer.cursor, ID_CUR_DEFAULT);

    // The drag accounts for the first two lines of the log. A press and release without a move
    // between them adds the third and starts no drag.
    Click();
    EXPECT_THAT(log.Take(), ElementsAre("dragging 6", "dragged", "clicked 6"));
}

TEST_F(WheelTest, DragThatBeginsOnABorderKeepsItsSector)
{
    // Dragging the wheel by its edge leaves it between pixels.
    for (int row = -3; row <= 3; ++row) {
        for (int column = -3; column <= 3; ++column) {
            Open(WHEEL_TYPE_FULL_NAVIGATION);
            // The jump away from the wheel makes it trail by its edge, which gives it the
            // fractional centre that the 49 points below are measured from.
            MoveTo({200, 150});
            MoveTo(Center() + Vector2(column, row));
            const int pressed = Lit().id;
            Press();
            // One pixel is enough to cross a border here, yet the lit sector must remain the one
            // that was pressed.
            MoveBy({1, 1});
            EXPECT_EQ(Lit().id, pressed);
            Release();
        }
    }
}

TEST_F(WheelTest, MiniWheelKeepsItsSectorUntilThePointerIsWellClear)
{
    Open(WHEEL_TYPE_MINI_VIEW_OBJECT);
    MoveTo(middle + Vector2(15, 15));
    // At 2 pixels left of the middle the zoom label still stands, and at 5 pixels, after the last
    // move, it has given way to orbit. The change therefore lies between the two.
    MoveTo(middle + Vector2(-2, 15));
    const DrawnIcon* const label = host.Frame().Text(ID_STR_GD_LBL_MINIWHEEL_ZOOM);
    ASSERT_TRUE(label);
    // The label is centred on the wheel and not on the pointer, and at 128 pixels it is twice as
    // wide as the wheel.
    EXPECT_EQ(label->bounds.center, middle);
    EXPECT_EQ(label->bounds.halfSize, Vector2(64));
    EXPECT_TRUE(MoveBy({-3, 0}).Text(ID_STR_GD_LBL_MINIWHEEL_ORBIT));
}

TEST_F(WheelTest, TooltipComesAfterTwoSecondsAndGoesAfterSix)
{
    OpenAt(WHEEL_TYPE_FULL_NAVIGATION, Sector::Orbit);
    // Moves the clock without drawing, and tells whether the wheel itself asked for a redraw. The
    // flag is cleared first, or an earlier request would count.
    const auto asksForFrameAfter = [&](double seconds) {
        host.engine.redrawWanted = false;
        host.clock.Advance(seconds);
        return host.engine.redrawWanted;
    };
    EXPECT_FALSE(asksForFrameAfter(1.5));
    EXPECT_TRUE(asksForFrameAfter(0.5));
    const DrawnIcon* const tooltip = host.Draw().Text(ID_STR_GD_TIP_FULL_ORBIT);
    ASSERT_TRUE(tooltip);
    // The tooltip's centre lies 90 pixels above the wheel's, 64 of them being the wheel's radius.
    EXPECT_EQ(tooltip->bounds.center, Center() - Vector2(0, 64 + 10 + 16));

    MoveTo(HeartOf(Sector::Zoom));
    EXPECT_TRUE(host.Draw().Text(ID_STR_GD_TIP_FULL_ZOOMRECT)) << "the next one comes at once";
    Parameters().showTooltips = false;
    EXPECT_THAT(host.Draw().icons, IsEmpty());
    Parameters().showTooltips = true;

    // The clock has now been advanced by 1.5 + 0.5 + 4 = 6 seconds with no request to take the
    // tooltip away. The next half second must bring it.
    EXPECT_FALSE(asksForFrameAfter(4));
    EXPECT_TRUE(asksForFrameAfter(0.5));
    EXPECT_THAT(host.Draw().icons, IsEmpty());

    MoveBy({200, 100});
    host.Run(1.75);
    // The pointer already pulls the wheel by its edge, so this small move shifts the wheel too.
    // Without a fresh count the two waits would make 3.5 seconds and show the tooltip.
    MoveBy({20, 10});
    host.Run(1.75);
    EXPECT_THAT(host.Draw().icons, IsEmpty()) << "moving the wheel starts the count again";
    // Now 2.25 seconds have passed since the last move, which is more than the two needed.
    host.Run(0.5);
    EXPECT_EQ(host.Draw().icons.size(), 1U);
}

TEST_F(WheelTest, BasicWheelsIgnoreTheDisplaySwitches)
{
    Parameters().showTooltips = Parameters().showToolLabels = Parameters().showMessages = false;
    OpenAt(WHEEL_TYPE_VIEW_OBJECT, Sector::Center, {100, 100});
    // Long enough to pass the two-second delay, so a tooltip must be up although its switch is
    // off.
    host.Run(2.5);
    EXPECT_TRUE(host.Frame().Text(ID_STR_GD_TIP_EXT_CENTER));
    Press();
    EXPECT_TRUE(host.Frame().Text(ID_STR_GD_LBL_CURSOR_CENTER));
    EXPECT_TRUE(host.Frame().Text(ID_STR_GD_HUD_ON_OBJECT));
}

TEST_F(WheelTest, CursorLabelOfAWrappingDragIsBroughtInOnlyFromBeyondTheEdges)
{
    struct Case {
        Vector2 pointer;
        Vector2 label;
    };
    // The view is 800 by 600 and the label stands 64 above the pointer. A pointer exactly on an
    // edge stays: 800 remains 800. Beyond it whole view sizes are taken off or added: 830 gives
    // 30, -10 gives 790 and 2410 gives 10. Exact multiples land on the far edge from where they
    // came, so 1600 gives 0 and -800 gives 800.
    const Case cases[] = {
        {{800, 300}, {800, 236}},   {{830, 600}, {30, 536}},  {{0, 0}, {0, -64}},       {{-10, 650}, {790, -14}},
        {{-800, -600}, {800, 536}}, {{1600, 1200}, {0, -64}}, {{2410, 300}, {10, 236}},
    };
    OpenAt(WHEEL_TYPE_FULL_NAVIGATION, Sector::Pan);
    Press();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.pointer));
        MoveTo(c.pointer);
        const DrawnIcon* const label = host.Frame().Text(ID_STR_GD_LBL_CURSOR_PAN);
        ASSERT_TRUE(label);
        EXPECT_EQ(label->bounds.center, c.label);
    }
}

TEST_F(WheelTest, HotKeyTogglesAndClosingSaysHowToComeBack)
{
    Tap(ID_KEY_WHEEL_TOGGLE);
    EXPECT_EQ(wheel.GetActiveWheel(), WHEEL_TYPE_FULL_NAVIGATION);
    Tap(ID_KEY_WHEEL_TOGGLE);
    EXPECT_THAT(log.Take(), ElementsAre("opened 2", "closed"));

    // The message lasts three seconds: it is still drawn after 2.75, and the next quarter must
    // both ask for a frame and leave that frame empty.
    const DrawnIcon* const message = host.Frame(2.75).Text(ID_STR_GD_HUD_REACTIVATE);
    ASSERT_TRUE(message);
    EXPECT_EQ(message->bounds.center, Vector2(400, textIconSize.y));
    host.engine.redrawWanted = false;
    host.clock.Advance(0.25);
    EXPECT_TRUE(host.engine.redrawWanted);
    EXPECT_TRUE(host.Frame().IsEmpty());

    Parameters().showMessages = false;
    Tap(ID_KEY_WHEEL_TOGGLE);
    Tap(ID_KEY_WHEEL_TOGGLE);
    EXPECT_TRUE(host.Frame().IsEmpty());
}

TEST_F(WheelTest, HotKeyIsMuteOnlyIfItWentDownDuringAPressOnTheWheel)
{
    for (const Sector sector : {Sector::Orbit, Sector::Zoom, Sector::Pan, Sector::UpDown}) {
        SCOPED_TRACE(static_cast<int>(sector));
        OpenAt(WHEEL_TYPE_FULL_NAVIGATION, sector);
        Press();
        Tap(ID_KEY_WHEEL_TOGGLE);
        wheel.OnKeyDown(ID_KEY_WHEEL_TOGGLE);
        Release();
        // The key went down during the press and comes up after it. The wheel still takes the
        // event, but must not toggle.
        EXPECT_TRUE(wheel.OnKeyUp(ID_KEY_WHEEL_TOGGLE));
        EXPECT_EQ(wheel.GetActiveWheel(), WHEEL_TYPE_FULL_NAVIGATION);

        // A host whose hot key is one key, after any press.
        Press();
        Release();
        Tap(ID_KEY_WHEEL_TOGGLE);
        EXPECT_EQ(wheel.GetActiveWheel(), WHEEL_TYPE_NONE);
    }
}

TEST_F(WheelTest, DisabledWheelIsFaintAndTakesNothing)
{
    OpenAt(WHEEL_TYPE_FULL_NAVIGATION, Sector::Orbit);
    // The words stay fully opaque at this setting, so the 0.7 found below comes from disabling the
    // wheel.
    wheel.SetLargeWheelOpacity(GyrodialParameters::OPACITY_75);
    EXPECT_EQ(host.Frame().Image(ID_TEX_FGDO)->opacity, 2);
    EXPECT_EQ(host.Frame().Image(ID_TEX_FGDWords)->opacity, 1);

    wheel.SetEnabled(false);
    EXPECT_TRUE(host.Frame().Image(ID_TEX_FGDDisabled));
    EXPECT_FLOAT_EQ(host.Frame().Image(ID_TEX_FGDWords)->opacity, 0.7F);
    EXPECT_FALSE(Press());
    EXPECT_FALSE(Release());
    EXPECT_FALSE(wheel.OpenMenu());

    wheel.SetEnabled(true);
    Press();
    // Disabling bars new presses but does not cut off a drag under way: the move is still taken
    // and the orbit goes on.
    wheel.SetEnabled(false);
    EXPECT_TRUE(MoveTo({0, 0})) << "a drag may cross other widgets";
    EXPECT_TRUE(Runs(OPERATION_TYPE_ORBIT));
}

TEST_F(WheelTest, ReleaseWithoutItsPressDoesNothing)
{
    // On this sector a stray release that was acted upon would show up as a closed wheel in the
    // log.
    OpenAt(WHEEL_TYPE_FULL_NAVIGATION, Sector::Close);
    EXPECT_FALSE(Release());
    EXPECT_THAT(log.Take(), IsEmpty());
}

TEST_F(WheelTest, ScaleSizesTheWheelsAndTheFilmstrip)
{
    wheel.SetScaleFactor(1.5F);
    Open(WHEEL_TYPE_2D);
    // The figures are the unscaled ones times 1.5: 128 becomes 192, 64 becomes 96, and the mini
    // radius of 32 becomes 48.
    EXPECT_EQ(Menu().GetRegionMap()->GetWidth(), 192);
    EXPECT_EQ(History().GetThumbnailSize(), 96);

    Open(WHEEL_TYPE_MINI_VIEW_OBJECT);
    EXPECT_EQ(host.Frame().images.front().bounds.halfSize, Vector2(48));
    EXPECT_EQ(host.renderer.cursor, ID_CUR_GDBlank);
    wheel.SetMiniWheelSize(GyrodialParameters::SIZE_MINI_LARGE);
    EXPECT_EQ(wheel.GetCurrentCursor(), ID_CUR_DEFAULT);

    // A wheel of size zero must still get through a move and settle. Nothing is compared
    // afterwards.
    wheel.SetMiniWheelSize(0);
    MoveBy({50, 50});
    host.Settle();
}

TEST_F(WheelTest, WalkSpeedStepsThroughRoundFigures)
{
    // Going up, a speed is multiplied by 1.25 and rounded up to a tenth: 1.3 gives 1.625 and so
    // 1.7. From 42.2 the result would be 52.75, so it stops at 50, and the repeated 50 shows that
    // it stays there.
    for (const double speed :
         {1.3, 1.7, 2.2, 2.8, 3.5, 4.4, 5.5, 6.9, 8.7, 10.9, 13.7, 17.2, 21.5, 26.9, 33.7, 42.2, 50.0, 50.0}) {
        wheel.IncrementWalkSpeed();
        EXPECT_NEAR(host.Settings().GetFlyMoveMultiplier(), speed, 1e-9);
    }
    // Going down, four fifths are taken and cut to a tenth at the higher speeds: 25.6 gives 20.48
    // and so 20.4. From 0.7 on the steps are single tenths, and 0.1 is the floor.
    for (const double speed : {40.0, 32.0, 25.6, 20.4, 16.3, 13.0, 10.4, 8.3, 6.6, 5.2, 4.1, 3.2, 2.5,
                               2.0,  1.6,  1.2,  0.9,  0.7,  0.6,  0.5,  0.4, 0.3, 0.2, 0.1, 0.1}) {
        wheel.DecrementWalkSpeed();
        EXPECT_NEAR(Parameters().walkSpeedFactor, speed, 1e-9);
    }
    // From the floor the steps are tenths up to 0.6. After that 0.75 becomes 0.8, and 0.8 leads
    // exactly to 1.0.
    for (const double speed : {0.2, 0.3, 0.4, 0.5, 0.6, 0.8, 1.0}) {
        wheel.IncrementWalkSpeed();
        EXPECT_NEAR(Parameters().walkSpeedFactor, speed, 1e-9);
    }
}

TEST_F(WheelTest, ClosingReturnsTheImagesAndDestroyingReturnsTheRest)
{
    const int iconsAtRest = host.renderer.LiveIconCount();
    ForEverySector([&](Gyrodial::WheelType type, Sector sector) {
        host.SetCamera(host.Settings().homeCamera);
        OpenAt(type, sector);
        Drag({10, 10});
        wheel.SetActiveWheel(WHEEL_TYPE_NONE);
        // Recorded views outlive the closing of the wheel, so they are dropped before the icons
        // are compared with the count at rest.
        History().ClearHistory();
        EXPECT_EQ(host.renderer.LoadedImageCount(), 0);
        EXPECT_EQ(host.renderer.LiveIconCount(), iconsAtRest);
    });

    // A second round shows that a wheel created again works like the first. The count of 2 also
    // shows that no views are left over from the previous life.
    for (int life = 0; life < 2; ++life) {
        OpenAt(WHEEL_TYPE_FULL_NAVIGATION, Sector::Orbit);
        Drag({30, 0});
        EXPECT_EQ(History().GetElementCount(), 2);
        EXPECT_TRUE(wheel.Destroy());
        EXPECT_TRUE(wheel.Destroy());
        Tap(ID_KEY_WHEEL_TOGGLE);
        EXPECT_FALSE(Press());
        EXPECT_TRUE(host.Frame().IsEmpty());
        EXPECT_TRUE(host.renderer.HoldsNothing());
        EXPECT_FALSE(Platform::RunDueTimers());
        EXPECT_TRUE(wheel.Create());
    }
}

TEST(WheelResourcesTest, MenuThatTheHostPutsAwayOrShowsItselfUnloadsAndLoadsAtOnce)
{
    WheelRig rig(true);
    int iconsPutAway = 0;
    // Hides a menu directly, without telling the wheel, and shows it again. The fatal assertion
    // leaves just this lambda, not the whole test.
    const auto putAwayAndShowAgain = [&](TrackMenu& menu) {
        rig.host.Frame();
        ASSERT_GT(rig.host.renderer.LoadedImageCount(), 0);
        const int iconsShown = rig.host.renderer.LiveIconCount();
        menu.SetVisible(false);
        menu.SetActive(false);
        EXPECT_EQ(rig.host.renderer.LoadedImageCount(), 0);
        iconsPutAway = rig.host.renderer.LiveIconCount();

        // Another widget has the host apply its own uses meanwhile.
        rig.host.renderer.ApplyTextureUsage();
        // This one call must bring back the images and the same number of icons, although the menu
        // was made inactive as well.
        menu.SetVisible(true);
        EXPECT_GT(rig.host.renderer.LoadedImageCount(), 0);
        EXPECT_EQ(rig.host.renderer.LiveIconCount(), iconsShown);
        EXPECT_FALSE(rig.host.Frame().IsEmpty()); // and not one image that the host was never asked to load
    };

    {
        SCOPED_TRACE("the welcome screen");
        putAwayAndShowAgain(*rig.wheel.GetWelcomeTrackMenu());
    }
    {
        SCOPED_TRACE("the open wheel");
        rig.Open(WHEEL_TYPE_FULL_NAVIGATION);
        putAwayAndShowAgain(rig.Menu());
    }
    rig.Menu().SetVisible(false);
    rig.Menu().Destroy();
    EXPECT_EQ(rig.host.renderer.LoadedImageCount(), 0);
    // Destroying a hidden menu must leave the same icons as hiding it did. The figure compared is
    // that of the open wheel, since it was the last to pass through the lambda.
    EXPECT_EQ(rig.host.renderer.LiveIconCount(), iconsPutAway);
}

TEST_F(WheelTest, WheelWithoutItsMapStaysEmpty)
{
    // The region map depends on an icon that the renderer now refuses, so the menus below have no
    // regions. Keys and drags must cope with that.
    host.renderer.failIcons = true;
    Parameters().welcomeDisabled = false;
    EXPECT_TRUE(wheel.Create());
    EXPECT_TRUE(host.Frame().IsEmpty());
    for (int type = 0; type < wheelCount; ++type) {
        Open(static_cast<Gyrodial::WheelType>(type));
        EXPECT_FALSE(Menu().GetRegion(0));
        Tap(ID_KEY_SHIFT);
        Tap(ID_KEY_CTRL);
        Drag({30, 30});
        EXPECT_TRUE(host.Frame().IsEmpty());
    }
    EXPECT_TRUE(host.renderer.HoldsNothing());
}

TEST_F(WheelTest, GivenPivotBallIsUsedAndNeverDeleted)
{
    // The ball lives on the stack, so a wheel that deleted it would corrupt memory.
    PivotBall ball;
    host.Connect(ball);
    wheel.SetPivotBall(&ball);
    OpenAt(WHEEL_TYPE_VIEW_OBJECT, Sector::Zoom);
    Press();
    EXPECT_TRUE(ball.IsVisible());
    EXPECT_EQ(ball.GetLabel(), ID_STR_GD_LBL_BALL_CENTER);
    wheel.Destroy();
    EXPECT_FALSE(ball.IsVisible());
    EXPECT_EQ(wheel.GetPivotBall(), &ball);
    // The fixture's wheel outlives this local ball, so it has to let go of the pointer before the
    // ball is gone.
    wheel.SetPivotBall(nullptr);
}

TEST(WheelCostTest, SteadyFramesAndMovesAllocateNothing)
{
    if (!canCountAllocations) {
        GTEST_SKIP();
    }
    ForEverySector([](Gyrodial::WheelType type, Sector sector) {
        WheelRig rig;
        rig.Travel(3);
        rig.OpenAt(type, sector);
        // With recording on, the test renderer's own notes could allocate and spoil the count.
        rig.host.renderer.recording = false;
        const auto wiggle = [&](double reach) {
            rig.MoveBy({reach, reach});
            rig.MoveBy({-reach, -reach});
        };
        // A reach of 200 on both axes takes the pointer well off the wheel, so dragging the wheel
        // along is part of what is counted.
        EXPECT_EQ(CountAllocations([&] { wiggle(200); }), 0);

        rig.OpenAt(type, sector);
        rig.Press();
        // The first moves of a drag may allocate as the tool starts. They are made before the
        // count, which covers the steady part.
        wiggle(10);
        EXPECT_EQ(CountAllocations([&] { wiggle(10); }), 0);
    });
}

} // namespace
} // namespace Orvanto::Testing
