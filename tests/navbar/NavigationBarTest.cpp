/*
 * Checks the navigation bar from creation to destruction: which items it holds, where it lies,
 * what it draws and what it tells its observers. The mouse helper sends events to the bar, the bar
 * calls the diary back, and the diary turns each call into a short text that a test takes and
 * compares in order. Most tests begin with Start, which creates and lays out the bar and empties
 * the diary. The last tests let the observer call back into the bar, even to destroy it.
 */
#include "ToolbarFixture.h"

#include <Orvanto/navbar/NavigationBar.h>

#include <limits>
#include <random>

namespace Orvanto::Testing {
namespace {

using enum NavigationBar::ItemTag;
using enum NavigationBar::Location;

constexpr int hostTag = 20;

// Registers itself as it is built, so the bar must exist before it. A text is the event's name and
// its values, such as "click 20"; whatever a test sets as whenTold runs from within the bar's own
// notification.
struct BarDiary : NavigationBarObserver, Diary {
    explicit BarDiary(NavigationBar& bar) : NavigationBarObserver(&bar) { bar.AddObserver(this); }

    void OnItemClicked(int tag) override { Note("click", tag); }
    bool OnItemContextMenu(int tag, int x, int y) override { return Menu("menu " + std::to_string(tag), x, y); }
    bool OnCustomizeMenu(int x, int y) override { return Menu("customize", x, y); }
    // The return value is the tag picked from the menu, with 0 for none.
    int OnMoreMenu(int x, int y) override { return Menu("more", x, y) ? choice : 0; }
    void OnItemsPopulated() override { Note("populated"); }
    void OnMoreControlsVisibilityChanged(bool visible) override { Note("overflow", visible); }
    void OnPositionChanged(bool byDrag) override { Note(byDrag ? "dragged" : "moved"); }

    bool OnItemFlyoutPressed(int& tag, int x, int y) override
    {
        // Notes the tag the bar offered, then puts the choice in its place. Without a choice the
        // tag goes back unchanged, which tells the bar that nothing was picked.
        const int offered = std::exchange(tag, choice != 0 ? choice : tag);
        return Menu("flyout " + std::to_string(offered), x, y);
    }

    void OnPopulateApplicationItems(ToolbarItem::List& items) override
    {
        Note("populate");
        items.Append(MakeItem(hostTag, ToolbarItem::ITEM_TYPE_BUTTON, 28, 28, ID_TEX_NavBarPan));
    }

    bool Menu(const std::string& menu, int x, int y)
    {
        Note(menu + " at " + std::to_string(x), y);
        // Claims every menu as shown.
        return true;
    }

    // The tag to pick in the next flyout or overflow menu; 0 picks nothing.
    int choice = 0;
};

/// Started, the bar spans (764, 216) to (800, 384).
class NavigationBarTest : public testing::Test {
protected:
    NavigationBarTest()
    {
        host.Connect(bar);
        host.draw = [this] { bar.Draw(); };
    }

    void Start()
    {
        // A failure here leaves this helper but not the test that called it.
        ASSERT_TRUE(bar.Create());
        bar.SetViewportSize(TestHost::width, TestHost::height);
        host.Settle();
        // Throws away the notes about populating, so that a test sees what it caused itself.
        diary.Take();
    }

    ToolbarItem& Item(int tag) { return ItemOf(*bar.GetToolbar(), tag); }
    Box2 Cell(int tag) { return Item(tag).GetBounds(); }
    Sides Bounds() { return SidesOf(*bar.GetToolbar()); }

    std::vector<int> IncludedTags()
    {
        std::vector<int> tags;
        const ToolbarItem::List& items = bar.GetToolbar()->GetItems();
        for (std::size_t i = 0; i < items.GetCount(); ++i) {
            // The bar keeps items it leaves out in its list and marks them, so they have to be
            // skipped here.
            if (!items.GetAt(i).IsExcluded()) {
                tags.push_back(items.GetAt(i).GetTag());
            }
        }
        return tags;
    }

    // The order matters: members are destroyed from the last to the first, so the diary goes
    // before the bar and the bar before the host.
    TestHost host;
    NavigationBar bar;
    BarDiary diary{bar};
    Mouse<NavigationBar> mouse{bar};
};

TEST_F(NavigationBarTest, BuildsItsItemsAroundTheHosts)
{
    // This bar was not connected to a host.
    EXPECT_FALSE(NavigationBar().Create());
    // Each call is false before creation, so the chain really runs through all of them.
    EXPECT_FALSE(bar.Destroy() || bar.SetItemEnabled(hostTag, false) || mouse.Click({780, 300}));
    EXPECT_TRUE(bar.Create());
    EXPECT_FALSE(bar.Create());
    EXPECT_THAT(diary.Take(), ElementsAre("populate", "populated"));
    // The host's item sits between the separators 44 and 45.
    EXPECT_THAT(IncludedTags(), ElementsAre(5, 1, 2, 6, 44, hostTag, 45, 13, 4));
    EXPECT_TRUE(bar.IsItemHidden(NAVBAR_ITEM_MORE));

    bar.SetViewportSize(800, 600);
    EXPECT_EQ(Bounds(), (Sides{764, 216, 800, 384}));
    mouse.Move(Cell(NAVBAR_ITEM_REELCAST));
    EXPECT_EQ(bar.GetTooltip(), TextOf(ID_STR_NAVBAR_TOOLTIP_REELCAST));
    EXPECT_TRUE(bar.Destroy());
    // Destroying the bar must give back all it took from the renderer.
    EXPECT_TRUE(host.renderer.HoldsNothing());
    EXPECT_EQ(bar.GetTooltip(), L"");
}

TEST_F(NavigationBarTest, ItsFirstFrameHasItsFullSize)
{
    bar.Create();
    bar.SetFacetboxIsVisible(true);
    bar.SetViewportSize(800, 600);
    // Read without letting time pass. The cube's button is left out, so the bar is 28 shorter than
    // its usual 168: 370 - 230 = 140.
    EXPECT_EQ(Bounds(), (Sides{764, 230, 800, 370}));

    host.Settle();
    bar.SetScaleFactor(2);
    EXPECT_FALSE(bar.GetToolbar()->GetToolbarBounds().IsChangingInTime()) << "no growth is left over for later";
}

TEST_F(NavigationBarTest, LeavesOutTheCubesButtonAndIdleSeparators)
{
    Start();
    bar.SetFacetboxIsVisible(true);
    // Left out by the bar itself, which is kept apart from what the host has excluded.
    EXPECT_FALSE(bar.IsItemExcluded(NAVBAR_ITEM_FACETBOX));
    EXPECT_THAT(IncludedTags(), ElementsAre(1, 2, 6, 44, hostTag, 45, 13, 4));
    EXPECT_TRUE(bar.SetItemExcluded(NAVBAR_ITEM_2D_WHEEL, true));
    // Excluding one wheel takes the whole flyout away, shown here by tag 6. Separator 44 goes too,
    // as neither the wheel nor the cube's button is left to set apart.
    EXPECT_THAT(IncludedTags(), ElementsAre(1, 2, hostTag, 45, 13, 4));
    bar.SetFacetboxIsVisible(false);
    bar.SetItemExcluded(NAVBAR_ITEM_REELCAST, true);
    // The cube's button brings 44 back, while 45 goes with the item it led to. Without the host's
    // item 44 has no use either.
    EXPECT_THAT(IncludedTags(), ElementsAre(5, 1, 2, 44, hostTag, 4));
    bar.SetItemExcluded(hostTag, true);
    EXPECT_THAT(IncludedTags(), ElementsAre(5, 1, 2, 4));

    bar.SetItemExcluded(NAVBAR_ITEM_FACETBOX, true);
    bar.SetFacetboxIsVisible(true);
    bar.SetFacetboxIsVisible(false);
    // The host's own exclusion outlasts the cube's coming and going.
    EXPECT_THAT(IncludedTags(), ElementsAre(1, 2, 4));
}

TEST_F(NavigationBarTest, TheFlyoutShowsTheActiveWheel)
{
    // Set before creation and still honoured once the bar is built.
    bar.SetActiveGyrodial(Gyrodial::WHEEL_TYPE_2D);
    Start();
    EXPECT_TRUE(bar.IsItemSelected(NAVBAR_ITEM_2D_WHEEL));

    const std::pair<int, TextureID> byWheel[] = {
        {10, ID_TEX_NavBarEasyObject}, {11, ID_TEX_NavBarEasyBuilding}, {6, ID_TEX_NavBarFullNav},
        {12, ID_TEX_NavBar2DWheel},    {8, ID_TEX_NavBarMiniObject},    {9, ID_TEX_NavBarMiniBuilding},
        {7, ID_TEX_NavBarMiniFullNav},
    };
    // The position in the table is also the numeric value of the wheel type, so the rows must keep
    // that order.
    for (int wheel = 0; const auto& [tag, image] : byWheel) {
        bar.SetActiveGyrodial(static_cast<Gyrodial::WheelType>(wheel++));
        EXPECT_TRUE(bar.IsItemSelected(tag) && host.Draw().Image(image)) << tag;
    }
    bar.SetActiveGyrodial(Gyrodial::WHEEL_TYPE_NONE);
    // With no wheel active the last one stays as the flyout's face, but no longer looks selected.
    EXPECT_TRUE(bar.IsFlyoutItemChosen(7) && !bar.IsItemSelected(7));
}

TEST_F(NavigationBarTest, ReportsClicksAndMenusWithTheirAnchors)
{
    Start();
    mouse.Click(Cell(hostTag));
    mouse.Click(Cell(NAVBAR_ITEM_CUSTOMIZE));
    // The customize item opens its menu first and is then reported as a click as well.
    EXPECT_THAT(diary.Take(), ElementsAre("click 20", "customize at 797 219", "click 2"));

    for (const int tag : {1, 2, 44, 6, hostTag}) {
        const Pixel at = Cell(tag);
        bar.OnRightMouseDown(at.x, at.y);
    }
    // Of the five items pressed, these two have a menu. It is anchored 4 pixels inside the bar's
    // outer edge at x = 800.
    EXPECT_THAT(diary.Take(), ElementsAre("menu 6 at 796 309", "menu 20 at 796 267"));
}

TEST_F(NavigationBarTest, AsksForAFlyoutChoiceUntilAnObserverMakesOne)
{
    Start();
    BarDiary second(bar);
    const Pixel arrow = Item(6).GetFlyoutIconBounds();
    mouse.Press(arrow);
    EXPECT_THAT(diary.Take(), ElementsAre("flyout 6 at 796 299"));
    // The first observer picked nothing, so the second is asked too, with the same tag.
    EXPECT_THAT(second.Take(), ElementsAre("flyout 6 at 796 299"));

    bar.RemoveObserver(&second);
    diary.choice = NAVBAR_ITEM_2D_WHEEL;
    mouse.Press(arrow);
    EXPECT_THAT(diary.Take(), ElementsAre("flyout 6 at 796 299", "click 12"));
}

TEST_F(NavigationBarTest, OffersWhatDoesNotFitInTheMoreMenu)
{
    Start();
    // 80 pixels cannot hold a bar 168 long, so items overflow. The first press picks nothing and
    // thus brings no click.
    bar.SetViewportSize(800, 80);
    mouse.Press(Cell(NAVBAR_ITEM_MORE));
    EXPECT_THAT(diary.Take(), ElementsAre("overflow 1", "more at 796 10"));

    diary.choice = NAVBAR_ITEM_2D_WHEEL;
    mouse.Press(Cell(NAVBAR_ITEM_MORE));
    bar.SetViewportSize(800, 600);
    EXPECT_THAT(diary.Take(), ElementsAre("more at 796 10", "click 12", "overflow 0"));
    // The pick from the menu still holds once everything fits again.
    EXPECT_TRUE(bar.IsFlyoutItemChosen(NAVBAR_ITEM_2D_WHEEL));
}

TEST_F(NavigationBarTest, ScalesAndIgnoresFactorsThatAreNone)
{
    bar.SetScaleFactor(2);
    Start();
    using Limits = std::numeric_limits<float>;
    // None of these can scale anything, so the factor has to stay at 2, as the sizes below show.
    for (const float factor : {0.0f, -1.0f, Limits::infinity(), Limits::quiet_NaN()}) {
        bar.SetScaleFactor(factor);
    }
    bar.ChooseFlyoutItem(NAVBAR_ITEM_2D_WHEEL);
    const auto drawnSize = [&](TextureID image) { return host.Draw().Images(image).at(0).bounds.halfSize.x * 2; };
    // Half of 28 * 2 = 56.
    EXPECT_EQ(Cell(hostTag).halfSize, Vector2(28));
    EXPECT_EQ(Item(12).GetFlyoutIconSize(), 20);
    EXPECT_EQ(drawnSize(ID_TEX_NavBar2DWheel), 64);
    EXPECT_EQ(drawnSize(ID_TEX_NavBarFlyout), 16);
    EXPECT_EQ(drawnSize(ID_TEX_NavBarCornerTL), 8);

    host.Settle();
    bar.SetScaleFactor(1);
    EXPECT_TRUE(host.engine.redrawWanted);
    EXPECT_EQ(Bounds(), (Sides{764, 216, 800, 384}));
    EXPECT_EQ(drawnSize(ID_TEX_NavBarFlyout), 8);
}

TEST_F(NavigationBarTest, UnlinkedItStaysInPlaceAndGetsAGrip)
{
    NavigationBar uncreated;
    uncreated.SetLinkedToFacetbox(false);
    // Without a toolbar there is no place to read off, so an unlinked bar answers with the right
    // edge.
    EXPECT_EQ(uncreated.GetLocation(), NAVBAR_LOCATION_RIGHT);

    Start();
    // Moved through the toolbar, behind the bar's back. It still counts as linked until it is
    // unlinked, and then takes the edge it is found at.
    bar.GetToolbar()->SetPosition(Toolbar::POSITION_TOP_LEFT);
    bar.GetToolbar()->SetCornerOffset({0, 100});
    host.Settle();
    EXPECT_EQ(bar.GetLocation(), NAVBAR_LOCATION_LINKED);
    bar.SetLinkedToFacetbox(false);
    host.Settle();
    EXPECT_EQ(bar.GetLocation(), NAVBAR_LOCATION_LEFT);
    // 100 below the top edge and still 168 long.
    EXPECT_EQ(Bounds(), (Sides{0, 332, 36, 500}));

    ASSERT_TRUE(mouse.Press(Cell(NAVBAR_ITEM_GRIP)));
    // Linking in the middle of a drag has to end the drag: the grip is gone and the next move is
    // not taken.
    bar.SetLinkedToFacetbox(true);
    EXPECT_TRUE(bar.IsLinkedToFacetbox() && bar.IsItemExcluded(NAVBAR_ITEM_GRIP));
    EXPECT_FALSE(mouse.Move({400, 300}));
}

TEST_F(NavigationBarTest, GoesWhereItIsPutOrDraggedAndComesBackThere)
{
    Start();
    bar.SetLocation(NAVBAR_LOCATION_TOP, {});
    host.Settle();
    bar.SetLocation(NAVBAR_LOCATION_TOP, {100, 0});
    // Not a location, so nothing may change.
    bar.SetLocation(static_cast<NavigationBar::Location>(5), {});
    host.Settle();
    // The offset moves the middle from 400 to 500.
    EXPECT_EQ(Bounds(), (Sides{415, 564, 585, 600}));

    const Pixel grip = Cell(NAVBAR_ITEM_GRIP);
    // The grip goes 200 to the left and near the bottom, so the bar snaps to the bottom edge with
    // its middle at 300, an offset of -100.
    mouse.Drag(grip, {grip.x - 200, 50});
    // A new offset at the same edge is not reported, nor is the refused location.
    EXPECT_THAT(diary.Take(), ElementsAre("moved", "dragged"));
    bar.Destroy();
    Start();
    EXPECT_EQ(Bounds(), (Sides{215, 0, 385, 36}));
    EXPECT_EQ(bar.GetLocation(), NAVBAR_LOCATION_BOTTOM);
    EXPECT_EQ(bar.GetLocationOffset(), Vector2(-100, 0));
}

// Each cause leads to a notification in which the bar is destroyed, so the bar must not touch its
// toolbar once the observer returns. The last cause does it within Create, which then has to
// report failure.
TEST_F(NavigationBarTest, AnObserverMayDestroyItDuringAnyNotification)
{
    const std::function<void()> causes[] = {
        [&] { mouse.Click(Cell(hostTag)); },
        [&] { mouse.Click(Item(6).GetFlyoutIconBounds()); },
        [&] { mouse.Click(Cell(NAVBAR_ITEM_CUSTOMIZE)); },
        [&] {
            mouse.Drag(Cell(NAVBAR_ITEM_GRIP), {400, 50});
        },
        [&] { bar.GetToolbar()->SetPosition(Toolbar::POSITION_TOP); },
        [&] { bar.GetToolbar()->SetViewportSize(50, 50); },
        [&] { EXPECT_FALSE(bar.Destroy() && bar.Create()); },
    };
    for (const auto& cause : causes) {
        // The old callback would destroy the bar while Start creates it.
        diary.whenTold = [](const std::string&) {};
        // With a choice made, the bar would go on to report a click after the flyout, if it failed
        // to notice that it is gone.
        diary.choice = NAVBAR_ITEM_2D_WHEEL;
        // Gives the bar a grip for the drag and undoes the move of an earlier cause.
        bar.SetLocation(NAVBAR_LOCATION_RIGHT, {});
        Start();
        diary.whenTold = [&](const std::string&) { bar.Destroy(); };
        cause();
        EXPECT_EQ(bar.GetToolbar(), nullptr);
        EXPECT_TRUE(host.renderer.HoldsNothing());
    }
}

TEST_F(NavigationBarTest, ComesToRestAfterAnyCallsEvenFromItsObserver)
{
    // A fixed seed, so that a failure can be repeated.
    std::mt19937 random(7);
    const auto below = [&](unsigned count) { return static_cast<int>(random() % count); };
    const auto somewhere = [&]() -> Pixel {
        if (bar.GetToolbar() && below(4) != 0) {
            // Three times in four the pointer aims at an item, since blind pixels would seldom hit
            // the bar. Excluded items count too, so there are at least ten to choose from.
            return bar.GetToolbar()->GetItems().GetAt(below(10)).GetBounds();
        }
        // Now and then the most extreme coordinates, which overflow careless sums.
        return below(8) == 0 ? Pixel(INT_MIN, INT_MAX) : Pixel(below(800), below(600));
    };
    const std::function<void()> calls[] = {
        [&] { mouse.Move(somewhere()); },
        [&] { mouse.Press(somewhere()); },
        [&] { mouse.Release(somewhere()); },
        [&] { mouse.Drag(somewhere(), somewhere()); },
        [&] { bar.SetViewportSize(below(9) * 100, below(9) == 0 ? INT_MAX : below(7) * 60); },
        [&] { bar.SetVisible(below(4) != 0); },
        [&] { bar.SetItemExcluded(below(22), below(2) == 0); },
        [&] { bar.SetLinkedToFacetbox(below(4) == 0); },
        [&] { bar.SetLocation(static_cast<NavigationBar::Location>(below(6)), Vector2(below(900))); },
        [&] { bar.SetScaleFactor(below(2) == 0 ? 1 : 2); },
        [&] { bar.SetRenderer(below(8) == 0 ? nullptr : &host.renderer); },
        [&] { below(8) == 0 ? bar.Destroy() : bar.Create(); },
    };
    int depth = 0;
    const auto callAny = [&] {
        // The observer calls in from notifications that such calls cause, so the nesting is cut
        // off after three levels. The count goes down again even when no call was made.
        if (++depth <= 3) {
            calls[below(std::size(calls))]();
        }
        --depth;
    };
    diary.whenTold = [&](const std::string& news) {
        // While the items are being filled in, the observer leaves the bar alone.
        if (news != "populate") {
            callAny();
        }
    };
    for (int step = 0; step < 4000; ++step) {
        callAny();
        if (below(10) == 0) {
            // Settling demands that every motion ends, whatever the calls before it did.
            host.Settle();
        } else {
            host.Frame();
        }
    }
    // Shows that the random calls really got as far as a drag, a click on the host's item and an
    // overflow.
    EXPECT_THAT(diary.heard, testing::IsSupersetOf({"dragged", "click 20", "overflow 1"}));
}

} // namespace
} // namespace Orvanto::Testing
