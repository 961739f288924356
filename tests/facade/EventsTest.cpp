/*
 * Sends whole user gestures through the view manager and checks which widget takes them and what
 * they leave behind in the camera, the history, the cursor and the menus. A mouse call's return
 * value tells whether the event was consumed. Pull leaves the button down so that a test can look
 * at the drag in progress, while Drag and Click also release it. ExpectAtRest then lets moves and
 * stories run out and checks that nothing is left active.
 */
#include "facade/FacadeFixture.h"

namespace Orvanto::Testing {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

using EventsTest = FacadeFixture<>;

TEST_F(EventsTest, AUserWorksEveryWidgetAndRewindsThroughAllOfIt)
{
    // The view after each step, with the starting view first. Its last entry is where the camera
    // was before the current step, and the rewinding at the end walks back down it.
    std::vector<CameraParameters> visited = {Camera()};
    // Demands that the step has moved the camera, since two equal neighbours would let a rewind
    // that does nothing pass unnoticed.
    const auto arrive = [&] {
        ExpectAtRest();
        EXPECT_THAT(Camera(), Not(LooksLike(visited.back())));
        visited.push_back(Camera());
    };

    Click(BarButton(NavigationBar::NAVBAR_ITEM_FULL_NAVIGATION_WHEEL));
    ASSERT_EQ(wheel.GetActiveWheel(), Gyrodial::WHEEL_TYPE_FULL_NAVIGATION);
    EXPECT_TRUE(bar.IsItemSelected(NavigationBar::NAVBAR_ITEM_FULL_NAVIGATION_WHEEL));
    MoveTo(openSpace);
    Pull(SectorPixel(Sector::Orbit), SectorPixel(Sector::Orbit) + Vector2(30, 20));
    EXPECT_TRUE(manager->WantCursorWrapping());
    EXPECT_TRUE(Settings().mouseNavigationActive);
    EXPECT_TRUE(Release());
    // The orbit turns the eye around the origin, so its distance from there has to stay 10.
    EXPECT_NEAR(Camera().eye.Length(), 10, 1e-9);
    arrive();

    MoveTo(CubeCenter());
    // Read before the click, because the click turns the view and with it the part that lies under
    // the pointer.
    const Vector3 part = cube.GetActivePartDirection();
    EXPECT_TRUE(Click(CubeCenter()));
    arrive();
    EXPECT_TRUE(cube.ViewOnPartAxis());
    EXPECT_EQ(cube.GetClosestViewDirection(), part);

    Click(BarButton(panToolID));
    EXPECT_EQ(wheel.GetActiveWheel(), Gyrodial::WHEEL_TYPE_NONE);
    EXPECT_TRUE(bar.IsItemSelected(panToolID));
    EXPECT_FALSE(bar.IsItemSelected(NavigationBar::NAVBAR_ITEM_FULL_NAVIGATION_WHEEL));
    // The scene point under the pixel where the pan begins. A true pan keeps it under the pointer,
    // so after a drag by (40, 20) it must project to within half a pixel of (440, 320).
    const Vector3 grabbed = ScenePointAt({400, 300});
    EXPECT_TRUE(Drag({400, 300}, {440, 320}));
    EXPECT_THAT(Project(grabbed), IsNear(Vector2(440, 320), 0.5));
    arrive();

    Click(BarButton(NavigationBar::NAVBAR_ITEM_REELCAST));
    EXPECT_TRUE(bar.IsItemSelected(NavigationBar::NAVBAR_ITEM_REELCAST));
    Click(playButton);
    EXPECT_TRUE(storyboard.IsPlayingBack());
    arrive();
    Click(BarButton(NavigationBar::NAVBAR_ITEM_REELCAST));

    MoveTo(openSpace);
    // The key opens the wheel again, and that puts the pan tool away.
    Type(ID_KEY_WHEEL_TOGGLE);
    EXPECT_EQ(manager->GetActiveTool(), 0);
    EXPECT_FALSE(bar.IsItemSelected(panToolID));
    // The start, the orbit, the cube's click, the pan and the story make five views. With more or
    // fewer in the history, the rewinding clicks below would not line up with `visited`.
    ASSERT_EQ(Views().size(), visited.size());
    while (visited.size() > 1) {
        // The last entry is the view that the camera has now, so it goes first. The click then has
        // to reach the new last entry, which takes four clicks in all.
        visited.pop_back();
        Click(SectorPixel(Sector::Rewind));
        Run(1);
        EXPECT_THAT(Camera(), LooksLike(visited.back())) << "view " << visited.size();
    }
    ExpectAtRest();
}

TEST_F(EventsTest, TwoViewportsLeaveEachOtherAlone)
{
    FacadeHost other;
    other.Resize(500, 700);
    other.OpenWheel();
    const CameraParameters otherStart = other.Camera();
    // Read from the other viewport but compared with both: with the other's while this one's cube
    // is being dragged, to show that the setting is not shared, and with this one's at the end, to
    // show that the drag has put it back.
    const double multiplier = other.Settings().orbitMultiplier;

    Pull(CubeCenter(), CubeCenter() + Vector2(-30, -10));
    other.ExpectAtRest();
    EXPECT_THAT(other.Camera(), IsSameView(otherStart));
    EXPECT_EQ(other.Settings().orbitMultiplier, multiplier);

    // The drags overlap in time, and the other viewport goes away in the middle of its own.
    other.Pull(other.SectorPixel(Sector::Pan), {300, 400});
    const CameraParameters dragged = Camera();
    other.manager->Destroy();
    EXPECT_TRUE(other.renderer.HoldsNothing());
    EXPECT_THAT(Camera(), IsSameView(dragged));
    // The first drag has to go on after the other manager is destroyed, so a further move must
    // still turn the camera.
    MoveTo(pointer + Vector2(-40, 0));
    EXPECT_THAT(Camera(), Not(LooksLike(dragged)));
    Release();
    ExpectAtRest();
    // The start and the one drag. Had the other viewport's end cut the drag in two, there would be
    // a third view.
    EXPECT_EQ(Views().size(), 2u);
    EXPECT_EQ(Settings().orbitMultiplier, multiplier);
}

TEST_F(EventsTest, WhereWidgetsOverlapThePressGoesToTheFirstInOrder)
{
    // The bar, the toolbar, the ribbon, the cube, the wheel and the storyboard all on one pixel, peeled off in turn.
    PlaceCube(FacetboxParameters::LOCATION_BOTTOM_LEFT);
    cube.GetParameters().offsetX = 40;
    storyboard.SetVisible(true);
    wheel.SetActiveWheel(Gyrodial::WHEEL_TYPE_MINI_VIEW_OBJECT);
    manager->SetRibbonSize(width, height);
    manager->SetRibbonVisible(true);
    const Vector2 spot = CubeCenter();
    // Brings a button of each strip onto `spot`. The layout is settled first, then the button is
    // measured and the corner offset shifted by the difference: a button 40 pixels right of the
    // spot lowers the offset's x by 40. The second Refresh applies the shift. Without animation
    // the strip does not have to slide there.
    for (Toolbar* const strip : {bar.GetToolbar(), &toolbar}) {
        const auto button = [&] { return strip == &toolbar ? ToolbarButton() : BarButton(orbitToolID); };
        strip->SetWantAnimation(false);
        strip->SetRibbonSize(0, 0);
        strip->SetSizeLimits(width, height);
        strip->SetPosition(Toolbar::POSITION_BOTTOM_LEFT);
        strip->Refresh();
        strip->SetCornerOffset(strip->GetCornerOffset() + spot - button());
        strip->Refresh();
    }

    // Joins the names of all that hold the press, so two takers would give something like
    // "barcube" and fail as well. The flags are read before the release, which ends the drags that
    // they report.
    const auto takers = [&] {
        Pull(spot, spot + Vector2(8, 0));
        std::string names;
        names += bar.IsMouseDownOnItem() ? "bar" : "";
        names += toolbar.IsMouseDownOnItem() ? "toolbar" : "";
        names += cube.IsDragActive() ? "cube" : "";
        names += wheel.IsDragActive() ? "wheel" : "";
        MoveTo(openSpace);
        Release();
        ExpectAtRest();
        return names;
    };
    EXPECT_EQ(takers(), "bar");
    manager->SetNavigationBar(nullptr);
    EXPECT_EQ(takers(), "toolbar");
    manager->RemoveToolbar(&toolbar);
    // Now the ribbon is on top. It is none of the four widgets asked, so no name comes back, and
    // only the return value of the Press below shows that it consumes the event.
    EXPECT_EQ(takers(), "");
    MoveTo(spot);
    EXPECT_TRUE(Press());
    Release();
    manager->SetRibbonVisible(false);
    EXPECT_EQ(takers(), "cube");

    // Over the strip the wheel is greyed, so the click opens a sequence.
    manager->SetFacetboxVisible(false);
    // A sequence that opens shows its shots as further thumbnails, so a higher count afterwards
    // proves that the click reached the storyboard.
    const std::size_t slides = Draw().Icons(IconKind::Thumbnail).size();
    MoveTo(spot);
    EXPECT_FALSE(wheel.GetEnabled());
    EXPECT_TRUE(Click(spot));
    EXPECT_GT(Draw().Icons(IconKind::Thumbnail).size(), slides);
    storyboard.SetVisible(false);
    EXPECT_EQ(takers(), "wheel");
}

TEST_F(EventsTest, TheToolGetsOnlyPressesOnTheScene)
{
    storyboard.SetVisible(true);
    manager->SetRibbonSize(200, 40);
    manager->SetRibbonVisible(true);
    manager->SetActiveTool(panToolID);
    Settle();
    // Two pixels left of the bar's bounds, level with a button. A press there still starts no pan,
    // so the area that the bar claims is wider than its bounds.
    const Vector2 besideBar(bar.GetToolbar()->GetToolbarBounds().PeekValue().Min().x - 2, BarButton(panToolID).y);
    // The ribbon lies in the bottom left corner and covers x from 0 to 199 and y from 560
    // downwards. So {199, 560} is its last column and first row, and one pixel to the right or
    // above is scene again.
    const std::pair<Vector2, bool> presses[] = {
        {openSpace, true},  {{199, 560}, false},      {{200, 560}, true},    {{199, 559}, true},
        {besideBar, false}, {ToolbarButton(), false}, {CubeCenter(), false}, {{80, 80}, false},
    };
    for (const auto& [pixel, pans] : presses) {
        Pull(pixel, {400, 400});
        EXPECT_EQ(engine.IsOperationActive(OPERATION_TYPE_PAN), pans) << testing::PrintToString(pixel);
        Release();
        ExpectAtRest();
    }
}

TEST_F(EventsTest, WhileOneButtonIsHeldTheOthersAndAMoveToNowhereAreIgnored)
{
    manager->SetActiveTool(orbitToolID);
    MoveTo(openSpace);
    MiddleDown();
    EXPECT_FALSE(Press());
    MiddleUp();
    // The middle button has ended its orbit, and the refused left press must not have begun one:
    // neither the move nor the left button's release finds anything to act on.
    EXPECT_FALSE(MoveTo({450, 380}));
    EXPECT_FALSE(Release());

    OpenWheel();
    MoveTo(SectorPixel(Sector::Orbit));
    Press();
    // A move to the pixel where the pointer already is must not turn the press into a drag.
    EXPECT_FALSE(MoveTo(pointer));
    EXPECT_FALSE(wheel.IsDragActive());
    EXPECT_FALSE(MiddleDown());
    EXPECT_FALSE(MiddleUp());
    EXPECT_FALSE(manager->OnRightMouseDown(pointer.x, pointer.y));
    // None of the refused buttons may have taken the wheel's press away, so its release is still
    // consumed.
    EXPECT_TRUE(Release());
    ExpectAtRest();
}

TEST_F(EventsTest, APressWhoseReleaseWasLostEndsAtTheNextPress)
{
    manager->SetActiveTool(orbitToolID);
    for (const Vector2& start : {openSpace, CubeCenter()}) {
        // No release follows. The orbit, begun by the tool in open space and by the cube on its
        // own pixel, stays active until the click on the toolbar, whose press must end it before
        // it is handled.
        Pull(start, start - Vector2(30, 0));
        ASSERT_TRUE(engine.IsOperationActive(OPERATION_TYPE_ORBIT));
        Click(ToolbarButton());
        ExpectAtRest();
    }
    EXPECT_EQ(manager->GetActiveTool(), orbitToolID);

    // Nor does the wheel, which comes before the tool, take the tool's release for the one that it missed.
    OpenWheel();
    Pull(SectorPixel(Sector::Orbit), openSpace);
    manager->SetActiveTool(panToolID);
    Drag(openSpace, {430, 380});
    ExpectAtRest();
}

TEST_F(EventsTest, ADragOffTheCubeShowsTheBallHidesThePointerAndBringsItBack)
{
    OpenWheel();
    // Cut to whole pixels, so that the position to which the pointer is warped back can be
    // compared exactly.
    const Vector2 grab(static_cast<int>(CubeCenter().x), static_cast<int>(CubeCenter().y));
    // Twelve pixels do not take the pointer away for good: the orbit cursor stays visible, and the
    // release warps nothing.
    Pull(grab, grab - Vector2(12, 0));
    EXPECT_EQ(renderer.cursor, ID_CUR_GDOrbit);
    EXPECT_TRUE(renderer.drawn.Text(ID_STR_GD_LBL_BALL_PIVOT));
    EXPECT_FALSE(wheel.IsVisible());
    EXPECT_FALSE(controller.GetEnabled());
    Release();
    EXPECT_THAT(renderer.pointerWarps, IsEmpty());

    Pull(grab, openSpace);
    // Having gone as far as open space, the pointer stays hidden for the rest of the drag, even
    // when it passes over the cube again.
    MoveTo(grab - Vector2(5, 5));
    EXPECT_EQ(renderer.cursor, ID_CUR_GDBlank);
    MoveTo(openSpace);
    Release();
    EXPECT_THAT(renderer.pointerWarps, ElementsAre(grab));
    EXPECT_EQ(renderer.cursor, ID_CUR_FBPointer);
    EXPECT_TRUE(wheel.IsVisible());
    // The warp has put the pointer back on the cube, so the wheel is shown again but stays greyed
    // under it.
    EXPECT_FALSE(wheel.GetEnabled());
    EXPECT_TRUE(controller.GetEnabled());
    ExpectAtRest();
}

// The pointer comes back to the cube as the drag ends. Were the mouse still counted as dragging then, the cube would
// take the pointer to be elsewhere, and the wheel would wake up over it and take a click beside the cube that comes
// before the frame after next.
TEST_F(EventsTest, AQuickClickBesideTheCubeAfterADragOffItIsNoClickOfTheWheel)
{
    OpenWheel();
    const Vector2 grab(static_cast<int>(CubeCenter().x), static_cast<int>(CubeCenter().y));
    Pull(grab, openSpace);
    Release();
    const Vector2 besideTheCube = grab + Vector2(-40, -60);
    // These calls go straight to the manager instead of through the fixture's helpers, so that
    // nothing but the events themselves comes between the release and the click.
    manager->OnMouseMove(besideTheCube.x, besideTheCube.y);
    // The point has to be inside the cube's region but off its parts: there the cube does not take
    // the click, yet its region still keeps the wheel disabled.
    ASSERT_TRUE(cube.IsMouseInRegion() && !cube.IsMouseOnPart());
    EXPECT_FALSE(wheel.GetEnabled());
    EXPECT_FALSE(manager->OnLeftMouseDown(besideTheCube.x, besideTheCube.y));
    manager->OnLeftMouseUp(besideTheCube.x, besideTheCube.y);
    ExpectAtRest();
}

TEST_F(EventsTest, ARightClickOpensTheMenuOfWhatIsUnderThePointer)
{
    storyboard.SetVisible(true);
    EXPECT_FALSE(RightClick(openSpace));
    // Opens a sequence, so that the last thumbnail of the next frame is one of its shots.
    Click({80, 80});
    const Vector2 shot = Draw().Icons(IconKind::Thumbnail).back().bounds.center;
    OpenWheel();
    for (const Vector2& pixel : {CubeCenter(), openSpace, BarButton(panToolID), shot}) {
        EXPECT_TRUE(RightClick(pixel));
    }
    // Four clicks are consumed but only three menus open: the bar takes a right click without
    // showing one.
    EXPECT_THAT(renderer.menus, ElementsAre(ID_MENU_FACETBOX, ID_MENU_FULL_NAVIGATION_WHEEL, ID_MENU_STORYBOARD_SHOT));
}

TEST_F(EventsTest, AStoryLocksEverythingElseOutUntilItEnds)
{
    storyboard.SetVisible(true);
    manager->SetActiveTool(panToolID);
    MoveTo(openSpace);
    Press();
    // While the tool holds the left button, the key must not start the story.
    Type(ID_KEY_PLAY_PAUSE);
    EXPECT_FALSE(storyboard.IsPlayingBack());
    Release();

    Click(playButton);
    EXPECT_FALSE(controller.GetEnabled());
    EXPECT_FALSE(Click(CubeCenter()));
    EXPECT_FALSE(Click(BarButton(orbitToolID)));
    EXPECT_FALSE(Click(openSpace));
    // Unlike the left clicks, a right click is consumed during the story, but it opens no menu.
    EXPECT_TRUE(RightClick(CubeCenter()));
    EXPECT_THAT(renderer.menus, IsEmpty());
    EXPECT_TRUE(storyboard.IsPlayingBack());

    // Lets the story run to its end, after which the 3D mouse, the bar and the cube must all
    // respond again.
    ExpectAtRest();
    EXPECT_TRUE(controller.GetEnabled());
    EXPECT_TRUE(Click(BarButton(orbitToolID)));
    EXPECT_TRUE(Click(CubeCenter()));
}

TEST_F(EventsTest, AWheelThatHidesForAWalkLeavesThePressToTheRecording)
{
    storyboard.SetVisible(true);
    OpenWheel();
    MoveTo(SectorPixel(Sector::Orbit));
    ASSERT_TRUE(storyboard.BeginRecordWalk());
    // The pointer still rests where the orbit sector was. With the wheel hidden, the same press
    // must start the recording's flight instead of an orbit.
    Pull(pointer, pointer + Vector2(0, 60));
    EXPECT_TRUE(engine.IsOperationActive(OPERATION_TYPE_FLY));
    Release();
    ExpectAtRest();
    EXPECT_TRUE(wheel.IsVisible());
}

TEST_F(EventsTest, TheTooltipIsThatOfWhatIsUnderThePointer)
{
    storyboard.SetVisible(true);
    // The order matters at the end: open space comes right after the cube, so the empty text also
    // shows that the cube's tooltip does not linger.
    const std::pair<Vector2, std::wstring> tooltips[] = {
        {ToolbarButton(), L"Button 100"},
        {BarButton(orbitToolID), L"Button 20"},
        {playButton, TextOf(ID_STR_RL_PLAY_STORY)},
        {CubeCenter(), TextOf(ID_STR_FB_TOOLTIP_PART)},
        {openSpace, L""},
    };
    for (const auto& [pixel, text] : tooltips) {
        MoveTo(pixel);
        EXPECT_EQ(manager->GetTooltip(), text);
    }
}

TEST_F(EventsTest, OnACleanScreenTheToolWorksWhereTheCubeAndTheBarWere)
{
    // Looked up while both widgets are still shown, since the test needs the places that they are
    // about to leave.
    const Vector2 hidden[] = {CubeCenter(), BarButton(orbitToolID)};
    manager->SetActiveTool(panToolID);
    manager->SetCleanScreen(true);
    for (const Vector2& pixel : hidden) {
        MoveTo(pixel);
        // The hidden widgets go on tracking the mouse, so their own state would still claim the
        // pointer. It is the manager that has to keep tooltips, menus and presses from them.
        EXPECT_TRUE(cube.IsMouseOnPart() || bar.IsMouseInRegion());
        EXPECT_EQ(manager->GetTooltip(), L"");
        EXPECT_FALSE(manager->OnRightMouseDown(pixel.x, pixel.y));
        EXPECT_FALSE(manager->OnRightMouseUp(pixel.x, pixel.y));
        Pull(pixel, pixel - Vector2(20, 0));
        EXPECT_TRUE(engine.IsOperationActive(OPERATION_TYPE_PAN));
        Release();
    }
    ExpectAtRest();
    EXPECT_TRUE(Click(ToolbarButton()));
}

TEST_F(EventsTest, CleaningTheScreenDuringADragEndsIt)
{
    manager->SetNavigationBarLinkedToFacetbox(false);
    OpenWheel();
    const ApplicationParameters before = Settings();
    // Functions rather than pixels, because each handle has to be looked up after the round before
    // has settled.
    const std::function<Vector2()> handles[] = {
        [&] { return SectorPixel(Sector::Orbit); },
        [&] { return CubeCenter(); },
        [&] { return BarButton(NavigationBar::NAVBAR_ITEM_GRIP); },
    };
    for (const auto& handle : handles) {
        Settle();
        const Vector2 start = handle();
        Pull(start, start - Vector2(40, 20));
        // Dragging the bar by its grip is no navigation of the camera, so for that handle the held
        // item is what shows that the drag has begun.
        ASSERT_TRUE(Settings().mouseNavigationActive || bar.IsMouseDownOnItem());
        manager->SetCleanScreen(true);
        // The release comes after the drag was ended for it and must find nothing more to do.
        Release();
        ExpectAtRest();
        EXPECT_EQ(Settings().orbitMultiplier, before.orbitMultiplier);
        // The drag that was cut short is still recorded, with the view that it had reached.
        EXPECT_THAT(Views().back(), LooksLike(Camera()));
        manager->SetCleanScreen(false);
    }
    // The start, the wheel's orbit and the cube's orbit. Moving the bar adds no view.
    EXPECT_EQ(Views().size(), 3u);
}

TEST_F(EventsTest, AnyIntIsAPlaceAndASize)
{
    constexpr int extremes[] = {INT_MIN, -1, 0, INT_MAX};
    storyboard.SetVisible(true);
    manager->SetRibbonVisible(true);
    int turn = 0;
    for (const int a : extremes) {
        for (const int b : extremes) {
            // Goes round the five locations during the 16 pairs, so each location meets at least
            // three of them.
            cube.GetParameters().location = static_cast<FacetboxParameters::Location>(turn++ % 5);
            OpenWheel();
            MiddleDown();
            manager->SetRibbonSize(b, a);
            // Resized between the middle button's press and release, so a drag has to survive a
            // viewport of negative, zero or huge size.
            manager->SetViewportSize(a, b);
            MoveTo(Vector2(b, a));
            MiddleUp();
            // Integer division makes 0 of both -1 and 0, and about 17.9 million in either
            // direction of the two limits.
            Roll(a / 120);
            Click(Vector2(a, b));
            RightClick(Vector2(a, a));
            manager->SetRibbonSize(0, 0);
            // Back to the normal size, so that the next round's wheel opens in a viewport with
            // room for it.
            manager->SetViewportSize(width, height);
        }
    }
    Run(1);
    ExpectAtRest();
}

} // namespace
} // namespace Orvanto::Testing
