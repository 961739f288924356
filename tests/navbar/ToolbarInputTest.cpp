/*
 * Drives the docked toolbar with mouse input and checks three results: whether a call consumed the
 * event, which news reached the observers, and where the bar ended up. A diary registered as an
 * observer turns the news into strings such as "enter 20", and Take hands over what has gathered
 * since the last look, so the order of steps within a test matters. Cells come from the current
 * layout; where a test empties the list, the points it still needs are taken beforehand. Boxes
 * read left, bottom, right, top, with y growing upwards.
 */
#include "ToolbarFixture.h"

namespace Orvanto::Testing {
namespace {

using enum Toolbar::Position;
using enum ToolbarItem::State;

const Pixel farAway(100, 100);

TEST_F(ToolbarTest, HoveringReportsAndNamesTheItemButConsumesNothing)
{
    // A hover returns false so that the view beneath still gets the move, although the item
    // changes state and a redraw is asked for.
    EXPECT_FALSE(mouse.Move(Cell(Pan)));
    EXPECT_TRUE(host.engine.redrawWanted);
    EXPECT_EQ(Item(Pan).GetState(), ITEM_STATE_HOVER);
    EXPECT_EQ(toolbar.GetTooltip(), L"tip 20");
    mouse.Move(Arrow());
    EXPECT_EQ(Item(Zoom).GetState(), ITEM_STATE_HOVER_FLYOUT);

    // The centre of the close cell, (792, 361), also lies inside the grip's cell, so the smaller
    // control has to win the hit test.
    mouse.Move(Cell(Close));
    EXPECT_EQ(toolbar.GetCurrentTooltipItemTag(), Close) << "the grip lies under it";
    // The region reaches 4 pixels beyond the bar, from x = 760 against 764, so x = 761 is in the
    // region but outside the bounds and on no item.
    mouse.Move({761, 300});
    EXPECT_TRUE(toolbar.IsMouseInRegion() && !toolbar.IsMouseInBounds());
    EXPECT_EQ(toolbar.GetTooltip(), L"");
    EXPECT_THAT(diary.Take(), ElementsAre("enter 20", "exit 20", "enter 22", "exit 22", "enter 1", "exit 1"));
}

TEST_F(ToolbarTest, AClickIsAPressAndAReleaseOnOneItem)
{
    EXPECT_TRUE(mouse.Press(Cell(Pan)));
    EXPECT_EQ(Item(Pan).GetState(), ITEM_STATE_PRESSED);
    EXPECT_EQ(toolbar.GetCurrentTooltipItemTag(), 0);
    // While the button is held the pressed item keeps the mouse: the move is consumed, Pan drops
    // back to hover and Orbit is not lit. Returning to Pan before the release still makes a click.
    EXPECT_TRUE(mouse.Move(Cell(Orbit)));
    EXPECT_EQ(Item(Pan).GetState(), ITEM_STATE_HOVER);
    EXPECT_EQ(Item(Orbit).GetState(), ITEM_STATE_NORMAL);
    EXPECT_TRUE(mouse.Release(Cell(Pan)));
    EXPECT_THAT(diary.Take(), ElementsAre("enter 20", "down 20", "click 20"));

    EXPECT_TRUE(mouse.Drag(Cell(Pan), Cell(Orbit)));
    // Released over another item, the press gives no click on either. No second "enter 20" appears
    // because the pointer was on Pan already.
    EXPECT_THAT(diary.Take(), ElementsAre("down 20"));
    EXPECT_FALSE(toolbar.IsMouseDownOnItem());
}

TEST_F(ToolbarTest, PressesBesideTheItemsAreSwallowedOnlyInsideTheBar)
{
    toolbar.SetItemEnabled(Pan, false);
    // A disabled item and a separator take the press, so it does not reach the view behind the
    // bar, but the release is passed on and no news is sent.
    for (const Tag tag : {Pan, Separator}) {
        EXPECT_TRUE(mouse.Press(Cell(tag)));
        EXPECT_FALSE(mouse.Release(Cell(tag)));
    }
    EXPECT_FALSE(mouse.Press(farAway));
    // The button went down off the bar and is still held, so passing over Orbit belongs to
    // somebody else's drag and must not report "enter 24".
    EXPECT_FALSE(mouse.Move(Cell(Orbit)));
    EXPECT_THAT(diary.Take(), IsEmpty());
}

TEST_F(ToolbarTest, AHandledFlyoutIsClickedAtOnceWithItsNewTag)
{
    mouse.Click(Arrow());
    // Pressing the arrow sends "flyout 22" in place of "down 22". With no observer handling it,
    // the release gives the one click.
    EXPECT_THAT(diary.Take(), ElementsAre("enter 22", "flyout 22", "click 22"));

    diary.handles = true;
    // The observer chooses the child while it is being told of the flyout, so the tag changes from
    // 22 to 23 in the middle of the press. The click that follows at once and the one from the
    // release must both read the new tag.
    diary.whenTold = [&](const std::string&) { toolbar.ChooseFlyoutItem(ZoomAll); };
    mouse.Click(Arrow());
    EXPECT_THAT(diary.Take(), ElementsAre("flyout 22", "click 23", "click 23"));
}

TEST_F(ToolbarTest, TheRightButtonAsksObserversForAMenuUntilOneHasIt)
{
    ToolbarDiary second(toolbar);
    diary.handles = second.handles = true;
    const Pixel pan = Cell(Pan);
    EXPECT_FALSE(toolbar.OnRightMouseDown(farAway.x, farAway.y) || toolbar.OnRightMouseUp(farAway.x, farAway.y));
    EXPECT_TRUE(toolbar.OnRightMouseDown(pan.x, pan.y) && toolbar.OnRightMouseUp(pan.x, pan.y));
    // Both observers would take the menu, so the first one asked ends the search and the other
    // hears nothing. The comparison is unordered because the test does not rely on which is asked
    // first.
    EXPECT_THAT((std::vector{diary.Take(), second.Take()}),
                testing::UnorderedElementsAre(ElementsAre("menu 20"), IsEmpty()));

    mouse.Press(pan);
    // With the left button held on an item, both halves of a right click are left alone and open
    // no menu.
    EXPECT_FALSE(toolbar.OnRightMouseDown(pan.x, pan.y) || toolbar.OnRightMouseUp(pan.x, pan.y));
}

TEST_F(ToolbarTest, TheGripDragsItWithinTheViewport)
{
    Dock(POSITION_TOP_RIGHT);
    const Pixel grip = Cell(Grip);
    mouse.Press(grip);
    // Taking the grip turns the corner position into the matching edge position before any
    // movement.
    EXPECT_EQ(toolbar.GetPosition(), POSITION_RIGHT);
    EXPECT_EQ(host.renderer.cursor, ID_CUR_GDPan);
    EXPECT_TRUE(mouse.Move({grip.x - 300, grip.y - 100}));
    // The bar follows the pointer by the same distance: from left 764 and bottom 464, a move of
    // -300 and -100 gives 464 and 364.
    EXPECT_EQ(SidesOf(toolbar), (Sides{464, 364, 500, 500}));
    // Extreme coordinates must neither overflow nor carry the bar off: it stops flush with the
    // left and top sides.
    mouse.Move({INT_MIN, INT_MAX});
    EXPECT_EQ(SidesOf(toolbar), (Sides{0, 464, 36, 600}));

    EXPECT_TRUE(mouse.Release({INT_MIN, INT_MAX}));
    EXPECT_EQ(host.renderer.cursor, ID_CUR_DEFAULT);
    EXPECT_THAT(diary.Take(), ElementsAre("enter 3", "dragged"));
}

TEST_F(ToolbarTest, ItDocksAtTheNearestEdge)
{
    toolbar.SetViewportSize(600, 600);
    const struct {
        // The distance is taken from the centre of the bar, so (250, 500) is 100 from the top and
        // goes there. Ties depend on where the bar came from: (300, 300) is equally far from the
        // four edges and gives left when coming from the right, but top when coming from the top.
        Toolbar::Position from;
        Pixel dropped;
        Toolbar::Position to;
    } cases[] = {
        {POSITION_RIGHT, {100, 250}, POSITION_LEFT},   {POSITION_RIGHT, {250, 500}, POSITION_TOP},
        {POSITION_LEFT, {500, 250}, POSITION_RIGHT},   {POSITION_RIGHT, {250, 100}, POSITION_BOTTOM},
        {POSITION_RIGHT, {300, 300}, POSITION_LEFT},   {POSITION_TOP, {300, 300}, POSITION_TOP},
        {POSITION_LEFT, {500, 100}, POSITION_RIGHT},   {POSITION_BOTTOM, {500, 100}, POSITION_BOTTOM},
        {POSITION_BOTTOM, {500, 500}, POSITION_RIGHT},
    };
    for (const auto& [from, dropped, to] : cases) {
        // Each case starts centred on its edge, whatever the drop before it left behind.
        toolbar.SetEdgeOffset({});
        toolbar.SetPosition(from);
        toolbar.Refresh();
        DragCenterTo(dropped);
        EXPECT_EQ(toolbar.GetPosition(), to) << dropped.x << ", " << dropped.y;

        const Vector2 center = toolbar.GetToolbarBounds().PeekValue().center;
        // Indexed by position, in the order left, top, right, bottom. The bar is 36 thick, so its
        // centre rests 18 from the edge, while the coordinate along the edge stays where it was
        // dropped.
        const Vector2 docks[] = {Vector2(18, dropped.y), Vector2(dropped.x, 582), Vector2(582, dropped.y),
                                 Vector2(dropped.x, 18)};
        EXPECT_EQ(center, docks[to]);
    }
}

// The ribbon's lower edge is at y = 500, only 100 above the drop at (150, 400), so top beats the
// left edge at 150. Measured to the viewport's top, the distance would be 200 and left would win.
TEST_F(ToolbarTest, TheRibbonsLowerEdgeCountsAsTheTop)
{
    toolbar.SetRibbonSize(300, 100);
    DragCenterTo({150, 400});
    EXPECT_EQ(SidesOf(toolbar), (Sides{81, 464, 219, 500}));
}

TEST_F(ToolbarTest, WhateverCutsAPressShortEndsIt)
{
    // Called with true, an entry interrupts the gesture; called with false, it restores the
    // toolbar for the next round. Cancelling has nothing to restore and ignores the argument.
    const std::function<void(bool)> interruptions[] = {
        [&](bool on) { toolbar.SetDisabled(on); },
        [&](bool on) { toolbar.SetVisible(!on); },
        [&](bool on) { on ? toolbar.Destroy() : toolbar.Create(); },
        [&](bool on) { toolbar.SetViewportSize(on ? 0 : 800, 600); },
        [&](bool) { toolbar.CancelGesture(); },
    };
    for (const auto& interrupt : interruptions) {
        mouse.Press(Cell(Pan));
        interrupt(true);
        interrupt(false);
        EXPECT_FALSE(mouse.Release(Cell(Pan)));
        // The interruptions may report different news of their own, so just the absence of the
        // click is checked.
        EXPECT_THAT(diary.Take(), testing::Not(testing::Contains("click 20")));

        const Pixel grip = Cell(Grip);
        mouse.Press(grip);
        mouse.Move({grip.x - 50, grip.y});
        interrupt(true);
        EXPECT_FALSE(toolbar.IsMouseDownOnGripHandle());
        EXPECT_EQ(host.renderer.cursor, ID_CUR_DEFAULT);
        interrupt(false);
        // The drag must not resume once the toolbar is usable again, and the bar returns to the
        // place it had before the grip was taken.
        EXPECT_FALSE(mouse.Move(farAway));
        host.Settle();
        EXPECT_EQ(SidesOf(toolbar), (Sides{764, 232, 800, 368}));
    }
}

// A second press without a release in between starts afresh: "down 20" is sent again, and the one
// release gives one click.
TEST_F(ToolbarTest, APressWhoseReleaseWasLostDoesNotSpoilTheNext)
{
    mouse.Press(Cell(Pan));
    EXPECT_TRUE(mouse.Click(Cell(Pan)));
    EXPECT_THAT(diary.Take(), ElementsAre("enter 20", "down 20", "down 20", "click 20"));
}

TEST_F(ToolbarTest, ADisabledOrEmptyToolbarTakesNoInput)
{
    const Pixel pan = Cell(Pan);
    mouse.Move(pan);
    toolbar.SetDisabled(true);
    EXPECT_EQ(toolbar.GetTooltip(), L"");
    EXPECT_FALSE(mouse.Press(pan) || mouse.Release(pan) || toolbar.OnRightMouseDown(pan.x, pan.y));
    toolbar.SetDisabled(false);
    // Disabling takes the hover away with "exit 20". Enabling brings it back without a mouse move,
    // since the pointer still rests on Pan.
    EXPECT_THAT(diary.Take(), ElementsAre("enter 20", "exit 20", "enter 20"));

    toolbar.GetItems().RemoveAll();
    toolbar.ApplyItemChanges();
    EXPECT_FALSE(mouse.Press(toolbar.GetToolbarBounds().PeekValue()));
    EXPECT_TRUE(host.Draw().passes.empty());
}

TEST_F(ToolbarTest, APressStaysWithItsItemWhenTheListChanges)
{
    const Pixel orbit = Cell(Orbit);
    mouse.Press(orbit);
    // Inserting at the front shifts the later indices by one, so a press remembered by index would
    // click the wrong item.
    toolbar.GetItems().InsertAt(0, MakeItem(30));
    mouse.Release(orbit);
    EXPECT_THAT(diary.Take(), ElementsAre("enter 24", "down 24", "click 24"));

    mouse.Press(orbit);
    toolbar.GetItems().RemoveAll();
    // The pressed item is gone, so nothing is clicked, but the release is still consumed because
    // the press was.
    EXPECT_TRUE(mouse.Release(orbit));
    EXPECT_EQ(toolbar.GetTooltip(), L"");
    EXPECT_THAT(diary.Take(), ElementsAre("down 24"));
}

TEST_F(ToolbarTest, AnObserverMayEmptyTheListWhileAnotherIsYetToHear)
{
    const ToolbarItem::List items = toolbar.GetItems();
    const Pixel arrow = Arrow();
    const Pixel pan = Cell(Pan);
    ToolbarDiary second(toolbar);
    // The moments stand in the order in which the steps below produce them, from entering Pan to
    // the first item hidden in a 60 pixel high viewport.
    for (const std::string moment :
         {"enter 20", "down 20", "click 20", "exit 20", "flyout 22", "menu 22", "hidden 2"}) {
        // Puts back the saved copy and the full height, since the round before emptied the list
        // and shrank the viewport.
        toolbar.GetItems() = items;
        toolbar.SetViewportSize(800, 600);
        mouse.Move(farAway);
        diary.whenTold = second.whenTold = [&](const std::string& news) {
            if (news == moment) {
                toolbar.GetItems().RemoveAll();
            }
        };
        mouse.Click(pan);
        mouse.Click(arrow);
        toolbar.OnRightMouseDown(arrow.x, arrow.y);
        toolbar.SetViewportSize(800, 60);
        // The moment must be the last news for both observers: the one told second still hears it
        // after the list was emptied, and no later step may report an item that no longer exists.
        EXPECT_EQ(diary.Take().back(), moment);
        EXPECT_EQ(second.Take().back(), moment);
    }
}

} // namespace
} // namespace Orvanto::Testing
