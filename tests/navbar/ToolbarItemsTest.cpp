/*
 * Checks the item list as a container and the toolbar's calls that address items by tag. Lists
 * copy deeply, so an edit to a copy does not reach its source. A tag may name a flyout or one of
 * its children, and the setters return whether they changed anything. Changes made directly to
 * items, such as a new icon, are followed by ApplyItemChanges before the images in use are
 * checked.
 */
#include "ToolbarFixture.h"

#include <stdexcept>

namespace Orvanto::Testing {
namespace {

TEST(ToolbarItemListTest, KeepsOrderedCopiesAndRefusesBadIndices)
{
    ToolbarItem flyout = MakeItem(2);
    flyout.GetFlyoutItems().Append(MakeItem(7));
    ToolbarItem::List list;
    list.Append(flyout);
    list.InsertAt(0, MakeItem(1));
    // An index equal to the count appends. Inserting at 4 and removing at 3 lie past the end of
    // three items and are ignored, whereas reading there throws.
    list.InsertAt(2, MakeItem(3));
    list.InsertAt(4, MakeItem(4));
    list.RemoveAt(3);
    ASSERT_EQ(list.GetCount(), 3u);
    EXPECT_THROW(list.GetAt(3), std::out_of_range);

    ToolbarItem::List copy;
    copy = list;
    copy.RemoveAt(0);
    // The copy's flyout children are its own: this tag becomes 8 while the source keeps 7.
    copy.GetAt(0).GetFlyoutItems().GetAt(0).SetTag(8);
    EXPECT_EQ(copy.GetAt(1).GetTag(), 3);
    EXPECT_EQ(list.GetAt(1).GetFlyoutItems().GetAt(0).GetTag(), 7);

    // The source lies inside an element of the target, so the assignment has to copy it before it
    // lets go of the old items.
    list = list.GetAt(1).GetFlyoutItems();
    EXPECT_EQ(list.GetAt(0).GetTag(), 7);
}

TEST_F(ToolbarTest, AChildsTagStandsForItsFlyout)
{
    EXPECT_TRUE(toolbar.SetItemEnabled(ZoomAll, false));
    // Returns false because the call through the child has already disabled this same flyout.
    EXPECT_FALSE(toolbar.SetItemEnabled(Zoom, false));
    EXPECT_FALSE(toolbar.IsItemEnabled(ZoomAll));
    EXPECT_TRUE(toolbar.SetItemExcluded(ZoomAll, true));
    EXPECT_TRUE(Item(Zoom).IsExcluded());
}

TEST_F(ToolbarTest, AFlyoutShowsTheChildThatWasChosenOrSelected)
{
    Item(Zoom).GetFlyoutItems().GetAt(1).SetData(&host);
    EXPECT_TRUE(toolbar.ChooseFlyoutItem(ZoomAll));
    EXPECT_FALSE(toolbar.ChooseFlyoutItem(ZoomAll));
    EXPECT_TRUE(toolbar.IsFlyoutItemChosen(ZoomAll));
    // Zoom is both the flyout's first tag and the tag of a child, so it too can be asked about
    // here.
    EXPECT_FALSE(toolbar.IsFlyoutItemChosen(Zoom));
    // After the choice the flyout itself answers to the child's tag and carries its tooltip and
    // data.
    EXPECT_EQ(Item(ZoomAll).GetTooltip(), L"tip 23");
    EXPECT_EQ(Item(ZoomAll).GetData(), &host);
    // The image is centred in the cell without its arrow: 289 to 317 upwards gives 303.
    EXPECT_EQ(host.Draw().Images(ID_TEX_NavBarZoomAll).at(0).bounds.center, Vector2(782, 303));

    // Selecting a child also makes it the one shown, which takes the place of ZoomAll.
    EXPECT_TRUE(toolbar.SetItemSelected(Zoom, true));
    EXPECT_FALSE(toolbar.SetItemSelected(Zoom, true));
    EXPECT_TRUE(toolbar.IsItemSelected(Zoom));
    EXPECT_FALSE(toolbar.IsItemSelected(ZoomAll));
    EXPECT_TRUE(toolbar.SetItemSelected(ZoomAll, false));
    EXPECT_FALSE(toolbar.IsItemSelected(Zoom));
    // Clearing the selection through the other child does not switch the flyout, so Zoom stays
    // chosen.
    EXPECT_TRUE(toolbar.IsFlyoutItemChosen(Zoom));
}

TEST_F(ToolbarTest, UnknownTagsAndPositionsChangeNothing)
{
    constexpr int unknown = 99;
    EXPECT_FALSE(toolbar.SetItemEnabled(unknown, false) || toolbar.SetItemExcluded(unknown, true) ||
                 toolbar.SetItemSelected(unknown, true) || toolbar.ChooseFlyoutItem(unknown));
    EXPECT_FALSE(toolbar.IsItemEnabled(unknown) || toolbar.IsItemExcluded(unknown) || toolbar.IsItemHidden(unknown) ||
                 toolbar.IsItemSelected(unknown) || toolbar.IsFlyoutItemChosen(unknown));
    // -1 and 8 lie outside the eight positions, and 2 is the right edge, where the bar already is.
    for (const int position : {-1, 8, 2}) {
        toolbar.SetPosition(static_cast<Toolbar::Position>(position));
    }
    toolbar.SetOrientation(static_cast<Toolbar::Orientation>(2));
    toolbar.SetSizeLimits(-1, -1);

    EXPECT_EQ(toolbar.GetPosition(), Toolbar::POSITION_RIGHT);
    EXPECT_THAT(diary.Take(), IsEmpty());
    EXPECT_FALSE(host.engine.redrawWanted);
}

TEST_F(ToolbarTest, ChangesShareOneRedrawRequest)
{
    toolbar.SetRibbonSize(0, 0);
    // The exchange clears the flag as it reads it, so the next check can tell whether a second
    // request was made. None is, because the first is still pending.
    EXPECT_TRUE(std::exchange(host.engine.redrawWanted, false));
    toolbar.SetItemEnabled(Pan, false);
    EXPECT_FALSE(host.engine.redrawWanted);
}

TEST_F(ToolbarTest, ImagesAreInUseFromCreateToDestroyInWhicheverRenderer)
{
    // The image of a child that is not on show is loaded too, so choosing it later needs no
    // loading.
    EXPECT_TRUE(host.renderer.IsLoaded(ID_TEX_NavBarZoomAll));
    Item(Pan).SetIcon(ID_TEX_NavBarWalk, 32, 32);
    toolbar.ApplyItemChanges();
    EXPECT_FALSE(host.renderer.IsLoaded(ID_TEX_NavBarPan));

    TestRenderer other(host.engine);
    toolbar.SetRenderer(&other);
    // A change of renderer while created releases the images in the old one and loads them in the
    // new one.
    EXPECT_TRUE(host.renderer.HoldsNothing());
    EXPECT_TRUE(other.IsLoaded(ID_TEX_NavBarWalk));
    EXPECT_TRUE(toolbar.Destroy());
    EXPECT_FALSE(toolbar.Destroy());
    EXPECT_TRUE(other.HoldsNothing());

    toolbar.SetRenderer(nullptr);
    EXPECT_FALSE(toolbar.Create());
    toolbar.SetRenderer(&host.renderer);
    // Setting a renderer does not create the toolbar: until Create succeeds it neither draws nor
    // takes clicks. The local renderer is also out of use here before it goes out of scope.
    EXPECT_TRUE(host.Draw().IsEmpty());
    EXPECT_FALSE(mouse.Click(Cell(Pan)));
    EXPECT_TRUE(toolbar.Create());
    EXPECT_TRUE(host.Draw().Image(ID_TEX_NavBarWalk));
}

} // namespace
} // namespace Orvanto::Testing
