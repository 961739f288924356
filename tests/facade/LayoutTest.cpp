/*
 * Checks where the manager puts the cube, the linked bar, the storyboard's slides and the welcome
 * menu when they compete for the edges of the viewport. The tests change a parameter, a visibility
 * or the viewport's size, have the manager lay things out again, and compare the bounds in pixels.
 * Y grows upward, so the top of the fixture's 800 by 600 viewport is y = 600. Cube parameters are
 * plain fields written directly, and a Refresh brings them into the layout.
 */
#include "facade/FacadeFixture.h"

namespace Orvanto::Testing {
namespace {

constexpr auto topRight = FacetboxParameters::LOCATION_TOP_RIGHT;
constexpr auto bottomRight = FacetboxParameters::LOCATION_BOTTOM_RIGHT;
constexpr auto topLeft = FacetboxParameters::LOCATION_TOP_LEFT;
constexpr auto bottomLeft = FacetboxParameters::LOCATION_BOTTOM_LEFT;

/// With a cube of 100 pixels.
struct LayoutTest : FacadeFixture<> {
    LayoutTest()
    {
        cube.GetParameters().size = FacetboxParameters::SIZE_120;
        cube.GetParameters().largeSize = 100;
        manager->Refresh();
    }

    Box2 BarBounds()
    {
        // The bounds are read after settling, so a bar that is still on its way is not measured.
        Settle();
        return bar.GetToolbar()->GetToolbarBounds().PeekValue();
    }

    Vector2 FirstSlide() { return Draw().Icons(IconKind::Thumbnail).at(0).bounds.center; }
};

// At the top right the 100-pixel cube starts at x = 700. A ribbon 700 wide just touches it and
// moves nothing; one of 701 overlaps it, and the cube goes down by the ribbon's 40 pixels, from y
// = 550 to 510. The bar's offset is the cube's 100 pixels plus that shift, 140. A cube at the
// bottom stays put under a ribbon 750 wide.
TEST_F(LayoutTest, TheCubeKeepsClearOfTheRibbonAndTheLinkedBarFollowsIt)
{
    const struct {
        FacetboxParameters::Location location;
        int ribbonWidth; ///< 0 for no ribbon.
        Vector2 centre;
        int offsetY;
        Toolbar::Position barPosition;
        int barOffset;
    } cases[] = {
        {topRight, 0, {750, 550}, 0, Toolbar::POSITION_TOP_RIGHT, 100},
        {topRight, 700, {750, 550}, 0, Toolbar::POSITION_TOP_RIGHT, 100},
        {topRight, 701, {750, 510}, -40, Toolbar::POSITION_TOP_RIGHT, 140},
        {topLeft, 0, {50, 550}, 0, Toolbar::POSITION_TOP_LEFT, 100},
        {topLeft, 10, {50, 510}, -40, Toolbar::POSITION_TOP_LEFT, 140},
        {bottomRight, 750, {750, 50}, 0, Toolbar::POSITION_BOTTOM_RIGHT, 100},
        {bottomLeft, 750, {50, 50}, 0, Toolbar::POSITION_BOTTOM_LEFT, 100},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        manager->SetRibbonSize(c.ribbonWidth, 40);
        manager->SetRibbonVisible(c.ribbonWidth > 0);
        PlaceCube(c.location);
        EXPECT_EQ(manager->GetFacetboxBounds().center, c.centre);
        EXPECT_EQ(manager->GetFacetboxBounds().halfSize, Vector2(50, 50));
        EXPECT_EQ(cube.GetParameters().offsetY, c.offsetY);
        EXPECT_THAT(CubeCenter(), IsNear(c.centre, 8));
        EXPECT_EQ(bar.GetToolbar()->GetPosition(), c.barPosition);
        EXPECT_EQ(bar.GetToolbar()->GetCornerOffset(), Vector2(0, c.barOffset));
    }
}

// The ribbon leaves y = 0 to 300. A top cube then takes 200 to 300 and leaves the bar 0 to 200; a
// bottom cube takes 0 to 100 and leaves it 100 to 300. The minimum height of 150 keeps a collapsed
// bar from passing.
TEST_F(LayoutTest, ALinkedBarShrinksToTheRoomBetweenTheCubeAndTheRibbon)
{
    manager->SetRibbonSize(width, 300);
    manager->SetRibbonVisible(true);
    for (const auto location : {topRight, bottomRight, topLeft, bottomLeft}) {
        PlaceCube(location);
        const bool top = location == topRight || location == topLeft;
        EXPECT_GE(BarBounds().Min().y, top ? 0 : 100) << location;
        EXPECT_LE(BarBounds().Max().y, top ? 200 : 300) << location;
        EXPECT_GT(BarBounds().halfSize.y * 2, 150) << location;
    }
}

TEST_F(LayoutTest, AHiddenCubeLeavesTheBarItsCornerAndAButton)
{
    EXPECT_TRUE(manager->SetFacetboxVisible(false));
    EXPECT_EQ(manager->GetFacetboxBounds().halfSize, Vector2());
    EXPECT_GT(BarBounds().Max().y, height - 10);
    Click(BarButton(NavigationBar::NAVBAR_ITEM_FACETBOX));
    EXPECT_TRUE(manager->IsFacetboxVisible());
    EXPECT_LE(BarBounds().Max().y, height - 100);

    EXPECT_TRUE(manager->SetNavigationBarLinkedToFacetbox(false));
    // Unlinking the bar makes the cube's bounds 110 pixels high instead of 100, at the same width.
    EXPECT_EQ(manager->GetFacetboxBounds().halfSize, Vector2(50, 55));
}

TEST_F(LayoutTest, TheCubeMovesBelowAToolbarInItsWay)
{
    toolbar.SetPosition(Toolbar::POSITION_TOP_RIGHT);
    manager->Refresh();
    const Vector2 size = toolbar.GetToolbarBounds().PeekValue().halfSize * 2;
    EXPECT_EQ(cube.GetParameters().offsetY, -size.y);

    PlaceCube(topLeft);
    EXPECT_EQ(cube.GetParameters().offsetY, 0);
    // The toolbar and the cube side by side need size.x + 100 pixels, so this width makes them
    // overlap by one.
    Resize(size.x + 99, height);
    EXPECT_EQ(cube.GetParameters().offsetY, -size.y);
}

TEST_F(LayoutTest, TheStoryboardRunsBesideTheCubeAndAboveTheBar)
{
    storyboard.SetVisible(true);
    const Vector2 inCorner = FirstSlide();
    PlaceCube(bottomLeft);
    EXPECT_EQ(FirstSlide(), inCorner + Vector2(100, 0));
    cube.GetParameters().showCompass = true;
    manager->Refresh();
    // The compass widens the cube's share of the corner from 100 to 130 pixels.
    EXPECT_EQ(FirstSlide(), inCorner + Vector2(130, 0));
    manager->SetFacetboxVisible(false);
    EXPECT_EQ(FirstSlide(), inCorner);

    bar.GetToolbar()->SetWantAnimation(false);
    bar.SetLocation(NavigationBar::NAVBAR_LOCATION_BOTTOM, {});
    manager->Refresh();
    EXPECT_EQ(FirstSlide(), inCorner + Vector2(0, BarBounds().halfSize.y * 2));
}

TEST(WelcomeLayoutTest, ItStandsOnTheStoryboardOrOnACubeInItsCorner)
{
    TestHost host;
    Widgets widgets;
    ViewManager manager;
    host.Connect(manager);
    widgets.HandTo(manager);
    manager.SetNavigationBar(nullptr);
    FacetboxParameters& cube = widgets.cube.GetParameters();
    cube.size = FacetboxParameters::SIZE_120;

    // The size may also come first.
    manager.SetViewportSize(1000, 900);
    ASSERT_TRUE(manager.Create());
    // Refreshes before reading, because the steps below write the cube's fields directly.
    const auto floor = [&] {
        manager.Refresh();
        return widgets.wheel.GetWelcomeTrackMenu()->GetRegionMap()->GetBounds().Min().y;
    };
    EXPECT_EQ(floor(), 0);
    cube.location = bottomLeft;
    EXPECT_EQ(floor(), 120);
    cube.showCompass = true;
    EXPECT_EQ(floor(), 180);
    cube.showUCSMenu = true;
    // The parts do not simply add up: the compass alone brings 60 pixels (120 to 180), but 64
    // beside the UCS menu (154 to 218).
    EXPECT_EQ(floor(), 168 + 50);
    cube.showCompass = false;
    EXPECT_EQ(floor(), 104 + 50);
    widgets.storyboard.SetVisible(true);
    // The storyboard's 300 takes the place of the cube's 154; the two are not summed.
    EXPECT_EQ(floor(), 300);
    manager.Destroy();
}

} // namespace
} // namespace Orvanto::Testing
