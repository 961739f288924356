/*
 * Checks where the bar and its items land for given positions, offsets, limits and obstacles. The
 * layout works in whole boxes of left, bottom, right, top: with the fixture's items the bar
 * measures 36 by 136 as a column and 138 by 36 as a row. Setters such as SetPosition take effect
 * once the host settles or Refresh runs, while SetViewportSize lays out at once. Items that do not
 * fit are hidden and reported to the observers.
 */
#include "ToolbarFixture.h"

namespace Orvanto::Testing {
namespace {

using enum Toolbar::Position;

TEST_F(ToolbarTest, DocksAtAllEightPositions)
{
    toolbar.SetCornerOffset({10, 20});
    toolbar.SetEdgeOffset({0.5, 0.5});
    // The offset shows across the edge but not along it: on the left, x becomes 0.5 while y stays
    // at (600 - 136) / 2 = 232. Corner offsets push inwards, so the top left corner gives 600 - 20
    // - 136 = 444.
    const std::pair<Toolbar::Position, Sides> cases[] = {
        {POSITION_LEFT, {0.5, 232, 36.5, 368}},       {POSITION_TOP, {331, 564.5, 469, 600.5}},
        {POSITION_RIGHT, {764.5, 232, 800.5, 368}},   {POSITION_BOTTOM, {331, 0.5, 469, 36.5}},
        {POSITION_TOP_LEFT, {10, 444, 46, 580}},      {POSITION_TOP_RIGHT, {754, 444, 790, 580}},
        {POSITION_BOTTOM_RIGHT, {754, 20, 790, 156}}, {POSITION_BOTTOM_LEFT, {10, 20, 46, 156}},
    };
    for (const auto& [position, sides] : cases) {
        toolbar.SetPosition(position);
        host.Settle();
        EXPECT_EQ(SidesOf(toolbar), sides) << position;
        EXPECT_THAT(diary.Take(), ElementsAre("moved"));

        if (position >= POSITION_TOP_LEFT) {
            // A corner becomes the left or right edge without the bar moving. The conversion sends
            // no news of its own, or the next case would find more than one "moved".
            EXPECT_TRUE(toolbar.ConvertToEdgePosition());
            toolbar.Refresh();
            EXPECT_EQ(toolbar.GetPosition(), sides[0] < 400 ? POSITION_LEFT : POSITION_RIGHT);
            EXPECT_EQ(SidesOf(toolbar), sides) << position;
        }
        // On an edge there is nothing to convert.
        EXPECT_FALSE(toolbar.ConvertToEdgePosition());
    }
}

TEST_F(ToolbarTest, EveryItemHasItsCellInAColumnAndInARow)
{
    const struct {
        Tag tag;
        Sides inColumn;
        Sides inRow;
    } cases[] = {
        {Close, {787, 356, 797, 366}, {333, 23, 343, 33}},    {Grip, {768, 353, 796, 365}, {334, 4, 346, 32}},
        {Pan, {768, 321, 796, 349}, {352, 4, 380, 32}},       {Separator, {768, 317, 796, 321}, {380, 4, 384, 32}},
        {Zoom, {768, 279, 796, 317}, {384, 4, 422, 32}},      {Orbit, {768, 251, 796, 279}, {422, 4, 450, 32}},
        {Customize, {787, 235, 797, 245}, {456, 3, 466, 13}},
    };
    for (const auto& item : cases) {
        EXPECT_EQ(SidesOf(Cell(item.tag)), item.inColumn) << item.tag;
    }
    // The arrow takes the far end of the cell, the bottom in a column and the right in a row.
    EXPECT_EQ(SidesOf(Arrow()), (Sides{768, 279, 796, 289}));
    EXPECT_EQ(SidesOf(toolbar.GetToolbarRegion().PeekValue()), (Sides{760, 228, 804, 372}));

    Dock(POSITION_BOTTOM);
    for (const auto& item : cases) {
        EXPECT_EQ(SidesOf(Cell(item.tag)), item.inRow) << item.tag;
    }
    EXPECT_EQ(SidesOf(Arrow()), (Sides{412, 4, 422, 32}));
    // Turning the bar moves the icons as well: x is the middle of 384 to 412, the cell without its
    // arrow.
    EXPECT_EQ(Item(Zoom).GetIcon().GetPosition(), Vector2(398, 18));
}

TEST_F(ToolbarTest, WhatDoesNotFitGoesBehindTheMoreItemFromTheEnd)
{
    // 136 is the exact length of the column, so nothing may be hidden yet.
    toolbar.SetViewportSize(800, 136);
    EXPECT_THAT(diary.Take(), IsEmpty());

    toolbar.SetViewportSize(800, 109);
    // Buttons go from the end of the list, and the more item appears in their place. What remains
    // is 72 high, and its bottom is (109 - 72) / 2 rounded down to 18.
    EXPECT_THAT(diary.Take(), ElementsAre("hidden 2", "hidden 22", "hidden 24", "shown 4"));
    EXPECT_TRUE(toolbar.IsItemHidden(ZoomAll));
    EXPECT_EQ(SidesOf(toolbar), (Sides{764, 18, 800, 90}));
    EXPECT_EQ(SidesOf(Cell(More)), (Sides{768, 22, 796, 34}));

    // One pixel less than the 72 in use pushes out the separator as well; -1 leaves the other
    // direction unlimited.
    toolbar.SetSizeLimits(-1, 71);
    host.Settle();
    EXPECT_THAT(diary.Take(), ElementsAre("hidden 21"));

    toolbar.SetPosition(POSITION_BOTTOM);
    // The limit is one pixel short of the full row of 138, so the separator and Zoom return but
    // Orbit stays behind the more item. The row is then 122 wide.
    toolbar.SetSizeLimits(137, -1);
    host.Settle();
    EXPECT_THAT(diary.Take(), ElementsAre("moved", "shown 21", "shown 22"));
    EXPECT_EQ(SidesOf(toolbar), (Sides{339, 0, 461, 36}));

    toolbar.SetItemExcluded(Grip, true);
    // Without the 12 pixel grip the row of 122 needs 110, which is exactly the limit, so any room
    // kept for the customize item would push out a button.
    toolbar.SetSizeLimits(110, -1);
    host.Settle();
    EXPECT_EQ(SidesOf(toolbar), (Sides{345, 0, 455, 36})) << "the hidden customize item takes no room of its own";
}

TEST_F(ToolbarTest, ShownButtonsLieInsideAndApartWithAnyControlsAndAnyViewport)
{
    // Below this size the controls alone may be larger than the viewport, so the bar is not
    // required to lie inside it.
    constexpr int controlsAlone = 52;
    const Tag controls[] = {Close, Customize, Grip, More};
    for (int leftOut = 0; leftOut < 16; ++leftOut) {
        for (int bit = 0; bit < 4; ++bit) {
            // Each bit leaves out one control: 5, binary 0101, excludes the close item and the
            // grip.
            toolbar.SetItemExcluded(controls[bit], (leftOut >> bit & 1) != 0);
        }
        for (int position = 0; position < 8; ++position) {
            toolbar.SetPosition(static_cast<Toolbar::Position>(position));
            for (int size = 1; size < 170; size += 7) {
                toolbar.SetViewportSize(size, size);
                const Sides bar = SidesOf(toolbar);
                // One pixel of overhang is allowed at the left and bottom.
                ASSERT_TRUE(size < controlsAlone || Contains({-1, -1, size + 0.0, size + 0.0}, bar));

                std::vector<Sides> cells;
                // The grip is not in this list because the close item is meant to overlap it.
                for (const Tag tag : {Close, Customize, More, Pan, Separator, Zoom, Orbit}) {
                    if (toolbar.IsItemExcluded(tag) || toolbar.IsItemHidden(tag)) {
                        continue;
                    }
                    const Sides cell = SidesOf(Cell(tag));
                    const bool apart = std::ranges::none_of(cells, std::bind_front(Overlap, cell));
                    ASSERT_TRUE(Contains(bar, cell) && apart)
                        << tag << " " << leftOut << " " << position << " " << size;
                    cells.push_back(cell);
                }
            }
        }
    }
}

// The second close item is 50 by 50 but leaves the bar's size unchanged. It stays excluded even
// after the item at index 0 has been removed.
TEST_F(ToolbarTest, ASecondControlOfAKindIsExcludedForGood)
{
    toolbar.GetItems().Append(MakeItem(30, ToolbarItem::ITEM_TYPE_CLOSE, 50, 50));
    toolbar.ApplyItemChanges();
    EXPECT_EQ(SidesOf(toolbar), (Sides{764, 232, 800, 368}));
    toolbar.GetItems().RemoveAt(0);
    toolbar.ApplyItemChanges();
    EXPECT_TRUE(toolbar.IsItemExcluded(30));
}

TEST_F(ToolbarTest, KeepsClearOfTheRibbonAndTheCubeAfterOneResize)
{
    using enum FacetboxParameters::Location;
    const struct {
        Toolbar::Position position;
        Vector2 offset;
        FacetboxParameters::Location cubeCorner;
        Vector2 cubeCenter;
        Sides expected;
    } cases[] = {
        {POSITION_LEFT, {9, 900}, LOCATION_TOP_RIGHT, {750, 550}, {0, 424, 36, 560}},
        {POSITION_LEFT, {0, 900}, LOCATION_TOP_LEFT, {50, 510}, {0, 324, 36, 460}},
        {POSITION_LEFT, {0, -900}, LOCATION_BOTTOM_LEFT, {50, 50}, {0, 100, 36, 236}},
        {POSITION_RIGHT, {0, 900}, LOCATION_TOP_RIGHT, {750, 550}, {764, 364, 800, 500}},
        {POSITION_RIGHT, {0, 900}, LOCATION_BOTTOM_RIGHT, {750, 50}, {764, 464, 800, 600}},
        {POSITION_TOP, {-900, 0}, LOCATION_TOP_RIGHT, {750, 550}, {0, 524, 138, 560}},
        {POSITION_TOP, {900, 0}, LOCATION_TOP_RIGHT, {750, 550}, {562, 564, 700, 600}},
        {POSITION_BOTTOM, {-900, 9}, LOCATION_BOTTOM_LEFT, {50, 50}, {100, 0, 238, 36}},
    };
    toolbar.SetRibbonSize(300, 40);
    for (const auto& test : cases) {
        toolbar.SetPosition(test.position);
        toolbar.SetEdgeOffset(test.offset);
        toolbar.SetFacetboxLocation(test.cubeCorner);
        toolbar.SetFacetboxBounds({test.cubeCenter, Vector2(50)});
        // The size is the same as before; this one call has to apply the settings above without a
        // second pass.
        toolbar.SetViewportSize(800, 600);
        EXPECT_EQ(SidesOf(toolbar), test.expected);
    }
}

TEST_F(ToolbarTest, TheRibbonAndTheCubeShortenOnlyTheEdgesThatTheyStandOn)
{
    toolbar.SetRibbonSize(50, 40);
    toolbar.SetFacetboxBounds({{150, 120}, Vector2(50)});
    // The column needs 136 and the row 138. The ribbon leaves 170 - 40 = 130 on the left; the
    // cube, covering x 100 to 200 and y 70 to 170, leaves 100 at the top and 70 on the right. The
    // bottom keeps its 200, and a corner position is not shortened.
    const std::pair<Toolbar::Position, bool> cases[] = {
        {POSITION_LEFT, true},    {POSITION_TOP, true},       {POSITION_RIGHT, true},
        {POSITION_BOTTOM, false}, {POSITION_TOP_LEFT, false},
    };
    for (const auto& [position, overflows] : cases) {
        toolbar.SetPosition(position);
        toolbar.SetViewportSize(200, 170);
        EXPECT_EQ(toolbar.IsItemHidden(Orbit), overflows) << position;
    }
}

TEST_F(ToolbarTest, AMinimisedWindowLeavesItAloneAndInItsPlace)
{
    DragCenterTo({780, 150});
    const Sides before = SidesOf(toolbar);
    // Drops the news of the drag, so that what is found at the end stems from the resizing alone.
    diary.Take();
    // Nothing fits into a size of zero, yet this must not be laid out as an overflow: the items
    // would be reported hidden and the place would be lost.
    toolbar.SetViewportSize(0, 0);
    EXPECT_FALSE(mouse.Click(Cell(Pan)));
    EXPECT_TRUE(host.Draw().passes.empty());

    toolbar.SetViewportSize(800, 600);
    EXPECT_EQ(SidesOf(toolbar), before);
    EXPECT_THAT(diary.Take(), IsEmpty());
}

} // namespace
} // namespace Orvanto::Testing
