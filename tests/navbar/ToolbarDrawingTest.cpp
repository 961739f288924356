/*
 * Checks what the toolbar draws, by drawing frames through the test host and reading back the
 * shapes, images and cursor they leave. Each test starts from the fixture's toolbar at rest, moves
 * the pointer or changes a setting, and looks up shapes by colour and render flags, or images by
 * texture. The tests of fading, sliding and resizing step the host's clock themselves, so the
 * expected numbers follow from the time that has passed.
 */
#include "ToolbarFixture.h"

#include "support/Allocations.h"

namespace Orvanto::Testing {
namespace {

using testing::UnorderedElementsAre;

/// The shapes of one colour and kind, to a tenth of a pixel.
std::vector<Sides> Shapes(const DrawnFrame& frame, const ColorRGBA& color, RenderFlags flags)
{
    std::vector<Sides> found;
    for (const DrawnShape& shape : frame.shapes) {
        const float* drawn = shape.material.color;
        // Compares red and alpha alone, so colours that agree in both count as the same.
        if (shape.material.renderFlags == flags && drawn[0] == static_cast<float>(color.red) &&
            drawn[3] == static_cast<float>(color.alpha)) {
            // emplace_back returns the stored entry, so rounding changes the result itself. A side
            // held as 360.10001 becomes 3601 / 10, which equals the literal 360.1.
            for (double& side : found.emplace_back(SidesOf(shape.Bounds()))) {
                side = std::round(side * 10) / 10;
            }
        }
    }
    return found;
}

TEST_F(ToolbarTest, TheBackgroundFillsTheBorderOnceWithOrWithoutAHeader)
{
    for (const auto position : {Toolbar::POSITION_RIGHT, Toolbar::POSITION_BOTTOM}) {
        for (const bool header : {true, false}) {
            toolbar.SetItemExcluded(Grip, !header);
            Dock(position);
            mouse.Move(Cell(Separator));
            const DrawnFrame& frame = host.Draw();
            std::vector<Sides> pieces = Shapes(frame, Toolbar::DEFAULT_GRIP_COLOR, RENDER_FLAGS_FILLED);
            EXPECT_EQ(pieces.size(), header ? 2u : 0u);
            for (const Sides& body : Shapes(frame, Toolbar::DEFAULT_BACKGROUND_COLOR, RENDER_FLAGS_TRANSLUCENT)) {
                pieces.push_back(body);
            }
            for (const DrawnImage& image : frame.images) {
                // Relies on the ids of the corner textures, plain and highlighted, lying between
                // TL and BRS with no other drawn image among them.
                if (image.image >= ID_TEX_NavBarCornerTL && image.image <= ID_TEX_NavBarCornerBRS) {
                    pieces.push_back(SidesOf(image.bounds));
                }
            }

            const auto [left, bottom, right, top] = SidesOf(toolbar);
            // Walks the area inside the two-pixel border in squares of one pixel, x from 766 to
            // 797 for a toolbar from 764 to 800. A count of 0 is a gap in the background, 2 is a
            // piece drawn over another.
            for (double x = left + 2; x < right - 2; ++x) {
                for (double y = bottom + 2; y < top - 2; ++y) {
                    ASSERT_EQ(std::ranges::count_if(pieces, std::bind_front(Overlap, Sides{x, y, x + 1, y + 1})), 1);
                }
            }
            const bool column = position == Toolbar::POSITION_RIGHT;
            // The header is at the top of a column and at the left of a row. The TL corner belongs
            // to both, so TR and BL tell them apart.
            EXPECT_EQ(frame.Image(ID_TEX_NavBarCornerTRS) != nullptr, header && column);
            EXPECT_EQ(frame.Image(ID_TEX_NavBarCornerBLS) != nullptr, header && !column);
            EXPECT_EQ(frame.Image(ID_TEX_NavBarGripHorizontal) != nullptr, header && !column);
        }
    }
}

TEST_F(ToolbarTest, LinesRunBetweenTheCorners)
{
    mouse.Move(Cell(Separator));
    const auto lines = [&](const ColorRGBA& color) { return Shapes(host.Draw(), color, RENDER_FLAGS_OUTLINE); };
    // The border is two lines wide on each side. With corners of 8 pixels, the upright lines run
    // from 232 + 8 = 240 to 368 - 8 = 360, and 0.1 beyond.
    EXPECT_THAT(lines(Toolbar::DEFAULT_BORDER_COLOR),
                UnorderedElementsAre(Sides{764.5, 240, 764.5, 360.1}, Sides{765.5, 240, 765.5, 360.1},
                                     Sides{798.5, 240, 798.5, 360.1}, Sides{799.5, 240, 799.5, 360.1},
                                     Sides{772, 232.5, 792.1, 232.5}, Sides{772, 233.5, 792.1, 233.5},
                                     Sides{772, 366.5, 792.1, 366.5}, Sides{772, 367.5, 792.1, 367.5}));
    EXPECT_THAT(lines(Toolbar::DEFAULT_HIGHLIGHT_COLOR),
                UnorderedElementsAre(Sides{766.5, 240, 766.5, 360.1}, Sides{797.5, 240, 797.5, 360.1},
                                     Sides{772, 234, 792.1, 234}, Sides{772, 366, 792.1, 366}));
    EXPECT_THAT(lines(Toolbar::DEFAULT_SEPARATOR_COLOR),
                ElementsAre(Sides{766, 355.5, 798, 355.5}, Sides{769, 319.5, 795, 319.5}));

    toolbar.SetHighlightWidth(0);
    EXPECT_THAT(lines(Toolbar::DEFAULT_HIGHLIGHT_COLOR), IsEmpty());
    toolbar.SetBorderWidth(0);
    EXPECT_THAT(lines(Toolbar::DEFAULT_BORDER_COLOR), IsEmpty());
}

TEST_F(ToolbarTest, ItemsShowTheirStates)
{
    const auto fills = [&](const ColorRGBA& color) { return Shapes(host.Draw(), color, RENDER_FLAGS_FILLED); };
    const auto outlines = [&] { return Shapes(host.Draw(), Toolbar::DEFAULT_OUTLINE_COLOR, RENDER_FLAGS_OUTLINE); };
    toolbar.SetItemSelected(Orbit, true);
    toolbar.SetItemSelected(Zoom, true);
    toolbar.SetItemEnabled(Pan, false);
    // The pointer rests on the grip, away from the items under test. Zoom, a flyout, shows its
    // selection in the mouse-over colour, unlike Orbit.
    mouse.Move(Cell(Grip));
    EXPECT_THAT(fills(Toolbar::DEFAULT_SELECTED_COLOR), ElementsAre(SidesOf(Cell(Orbit))));
    EXPECT_THAT(fills(Toolbar::DEFAULT_MOUSEOVER_COLOR), ElementsAre(SidesOf(Cell(Zoom))));
    EXPECT_THAT(outlines(), IsEmpty());
    EXPECT_EQ(DrawnOpacity(), 0.5);

    mouse.Press(Arrow());
    EXPECT_THAT(fills(Toolbar::DEFAULT_MOUSEDOWN_COLOR), ElementsAre(SidesOf(Arrow())));
    // The flyout's cell spans 279 to 317 in height: the pressed arrow takes the lower 10 pixels,
    // the icon the 28 above. Outlines lie half a pixel inside these edges.
    EXPECT_THAT(fills(Toolbar::DEFAULT_MOUSEOVER_COLOR), ElementsAre(Sides{768, 289, 796, 317}));
    EXPECT_THAT(outlines(), ElementsAre(Sides{768.5, 279.5, 795.5, 316.5}, Sides{768.5, 279.5, 795.5, 288.5}));
    EXPECT_EQ(host.Draw().Images(ID_TEX_NavBarFlyout).at(0).bounds.center, Vector2(781.5, 284));

    mouse.Press(Cell(Orbit));
    EXPECT_THAT(fills(Toolbar::DEFAULT_MOUSEDOWN_COLOR), ElementsAre(SidesOf(Cell(Orbit))));
}

TEST_F(ToolbarTest, ItAsksForTheArrowCursorUnlessSomethingElseIsDragged)
{
    const auto cursorAfterFrame = [&] {
        host.renderer.SetCursorID(ID_CUR_GDOrbit);
        host.Draw();
        return host.renderer.cursor;
    };
    host.renderer.failPasses = true;
    EXPECT_EQ(cursorAfterFrame(), ID_CUR_GDOrbit);
    mouse.Move(Cell(Pan));
    EXPECT_EQ(cursorAfterFrame(), ID_CUR_DEFAULT);
    // Pressed away from the toolbar, so the button is held for something else when the pointer
    // reaches Pan.
    mouse.Press({0, 0});
    mouse.Move(Cell(Pan));
    EXPECT_EQ(cursorAfterFrame(), ID_CUR_GDOrbit);
    mouse.Press(Cell(Grip));
    EXPECT_EQ(cursorAfterFrame(), ID_CUR_GDPan);
}

TEST_F(ToolbarTest, ItFadesWithThePointersDistanceOnTheFartherAxis)
{
    Toolbar::SetFadeDistanceFactor(0);
    Toolbar::SetFadeStepValue(1.5);
    // Opacity falls in steps of 0.175: 0.825 at 84 pixels, 0.65 at 108 and still at 109, 0.3 at
    // 180. The pointer at (700, 476) is 64 pixels off in x and 108 in y, and gets the value for
    // 108.
    const std::pair<Pixel, double> cases[] = {
        {{764 - 36, 300}, 1},    {{764 - 108, 300}, 0.65}, {{764 - 109, 300}, 0.65},
        {{764 - 180, 300}, 0.3}, {{700, 368 + 108}, 0.65}, {{780, 232 - 84}, 0.825},
    };
    for (const auto& [pointer, opacity] : cases) {
        mouse.Move(pointer);
        EXPECT_NEAR(DrawnOpacity(), opacity, 1e-6) << pointer.x << ", " << pointer.y;
    }

    mouse.Move(Cell(Pan));
    toolbar.SetDisabled(true);
    EXPECT_NEAR(DrawnOpacity(), 0.3, 1e-6);
    toolbar.SetDisabled(false);
    EXPECT_EQ(DrawnOpacity(), 1);
    host.Settings().mouseNavigationActive = true;
    EXPECT_NEAR(DrawnOpacity(), 0.3, 1e-6);
}

TEST_F(ToolbarTest, ItFadesOutAndInOverHalfASecond)
{
    // Just 14 pixels from the edge at 764, so distance takes nothing off the opacity and the fade
    // is measured alone. An eighth of a second is a quarter of it, which leaves 0.75.
    mouse.Move({750, 300});
    toolbar.SetWantAnimation(true);
    toolbar.SetVisible(false);
    host.Draw();
    host.Frame(0.125);
    EXPECT_EQ(DrawnOpacity(), 0.75);
    host.clock.Advance(1);
    mouse.Move({751, 300});
    EXPECT_EQ(DrawnOpacity(), 0) << "its last frame must not flash";
    host.Settle();
    EXPECT_TRUE(host.Draw().IsEmpty());

    toolbar.SetVisible(true);
    host.Draw();
    host.Frame(0.125);
    EXPECT_EQ(DrawnOpacity(), 0.25);
    host.renderer.failPasses = true;
    host.Settle();
    host.renderer.failPasses = false;
    EXPECT_EQ(DrawnOpacity(), 1);

    toolbar.SetWantAnimation(false);
    toolbar.SetVisible(false);
    EXPECT_TRUE(host.Draw().IsEmpty());
}

TEST_F(ToolbarTest, ItSlidesToItsDockWithItsItemsAndThenRests)
{
    toolbar.SetWantAnimation(true);
    DragCenterTo({118, 300});
    const DrawnFrame& frame = host.Frame(0.125);
    // The slide runs from x = 118 to 18. By this frame it has covered 0.625 of the 100 pixels: 118
    // - 62.5 = 55.5.
    EXPECT_THAT(toolbar.GetToolbarBounds().PeekValue().center, IsNear(Vector2(55.5, 300)));
    EXPECT_THAT(frame.Images(ID_TEX_NavBarPan).at(0).bounds.center, IsNear(Vector2(55.5, 335)));

    // Waits where Pan will come to rest, so the toolbar slides under a still pointer and Pan, tag
    // 20, is entered once.
    mouse.Move({18, 335});
    diary.Take();
    host.Settle();
    EXPECT_EQ(SidesOf(toolbar), (Sides{0, 232, 36, 368}));
    EXPECT_THAT(diary.Take(), ElementsAre("enter 20"));

    DragCenterTo({700, 300});
    host.clock.Advance(1);
    EXPECT_EQ(host.Draw().Images(ID_TEX_NavBarPan).at(0).bounds.center, Vector2(782, 335)) << "after one slow frame";
}

TEST_F(ToolbarTest, ItShrinksAndGrowsAndEndsAtTheLatestSize)
{
    toolbar.SetWantAnimation(true);
    toolbar.SetItemExcluded(Orbit, true);
    host.Draw();
    host.Frame(0.125);
    // Without Orbit's 28 pixels the half height goes from 68 to 54, and 0.625 of these 14 are
    // done.
    EXPECT_NEAR(toolbar.GetToolbarBounds().PeekValue().halfSize.y, 68 - 14 * 0.625, 1e-9);
    // Changes the goal in mid-course: the height ends at 136 - 28 - 38 = 70, from 265 to 335.
    toolbar.SetItemExcluded(Zoom, true);
    host.Settle();
    EXPECT_EQ(SidesOf(toolbar), (Sides{764, 265, 800, 335}));
    EXPECT_EQ(SidesOf(Cell(Pan)), (Sides{768, 288, 796, 316}));

    DragCenterTo({118, 300});
    toolbar.SetItemExcluded(Zoom, false);
    EXPECT_FALSE(host.Frame().Image(ID_TEX_NavBarPan)) << "only the background both slides and grows";
    host.Settle();
    EXPECT_EQ(SidesOf(toolbar), (Sides{0, 246, 36, 354}));
}

TEST_F(ToolbarTest, FramesAllocateNothingAtRestOrWhileSliding)
{
    if (!canCountAllocations) {
        GTEST_SKIP();
    }
    // The host's recording and the diary's strings may allocate too, so both are taken out before
    // counting.
    host.renderer.recording = false;
    toolbar.SetWantAnimation(true);
    DragCenterTo({118, 300});
    toolbar.RemoveObserver(&diary);
    EXPECT_EQ(CountAllocations([&] {
                  host.Run(0.5);
                  mouse.Move(Arrow());
                  host.Run(0.1);
              }),
              0);
}

} // namespace
} // namespace Orvanto::Testing
