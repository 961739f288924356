/*
 * Checks what a drawn frame shows and what drawing it causes: the stacking order of the widgets,
 * the cursor changes, the cube's disabled flag and memory allocations. The fixture shows the
 * storyboard and opens the wheel before each test. The tests then move the pointer or change
 * settings and read the outcome from the recording renderer, so they have to clear its cursor list
 * before the step that they measure.
 */
#include "facade/FacadeFixture.h"
#include "support/Allocations.h"

namespace Orvanto::Testing {
namespace {

using testing::ElementsAre;

struct DrawingTest : FacadeFixture<> {
    DrawingTest()
    {
        storyboard.SetVisible(true);
        OpenWheel();
    }

    /// What a frame shows, from back to front.
    std::vector<std::string> Layers()
    {
        const DrawnFrame& frame = Frame();
        // Keyed by draw order, so that walking the map gives the names from back to front. A
        // widget whose mark is not in the frame adds no entry, which is how the tests see that it
        // was left out.
        std::map<int, std::string> layers;
        const auto note = [&](const char* name, const auto* drawn) {
            if (drawn) {
                layers[drawn->order] = name;
            }
        };
        const auto thumbnails = frame.Icons(IconKind::Thumbnail);
        note("storyboard", thumbnails.empty() ? nullptr : &thumbnails.front());
        note("ball", frame.Text(ID_STR_GD_LBL_BALL_PIVOT));
        note("tool", frame.Text(ID_STR_GD_LBL_CURSOR_ORBIT));
        note("wheel", frame.Image(ID_TEX_FGDWords));
        note("cube", frame.ShapeWith(ID_TEX_FBfacemap));
        note("bar", frame.Image(ID_TEX_NavBarOrbit));
        note("toolbar", frame.Image(ID_TEX_NavBarZoomAll));
        note("3D mouse", frame.Text(ID_STR_3DCONNEXION_HUD_WALK_WARN));

        std::vector<std::string> names;
        for (const auto& [order, name] : layers) {
            names.push_back(name);
        }
        return names;
    }
};

TEST_F(DrawingTest, TheOrderIsFixedAndACleanScreenLeavesThreeOut)
{
    const SharedText warning = ShareText(&renderer, ID_STR_3DCONNEXION_HUD_WALK_WARN);
    controller.SetHUDMessage(warning.get());
    EXPECT_THAT(Layers(), ElementsAre("storyboard", "wheel", "cube", "bar", "toolbar", "3D mouse"));

    manager->OnKeyDown(ID_KEY_SHIFT);
    MiddleDown();
    EXPECT_THAT(Layers(), ElementsAre("ball", "storyboard", "tool", "cube", "bar", "toolbar", "3D mouse"));
    MiddleUp();

    manager->SetCleanScreen(true);
    EXPECT_THAT(Layers(), ElementsAre("storyboard", "toolbar", "3D mouse"));
}

TEST_F(DrawingTest, APassChangesTheCursorOnceAtMost)
{
    manager->SetActiveTool(panToolID);
    manager->SetRibbonSize(200, 40);
    manager->SetRibbonVisible(true);
    const std::pair<Vector2, CursorID> cursors[] = {
        {openSpace, ID_CUR_GDPan},
        {CubeCenter(), ID_CUR_FBPointer},
        {playButton, ID_CUR_DEFAULT},
        {{10, height - 10}, ID_CUR_NONE},
    };
    // Starting on the play button makes the first stop a change as well: each stop wants another
    // cursor than the one before it, so exactly one change is due per round.
    MoveTo(playButton);
    for (const auto& [pixel, cursor] : cursors) {
        renderer.cursors.clear();
        MoveTo(pixel);
        Run(0.1);
        EXPECT_THAT(renderer.cursors, ElementsAre(cursor));
        // OnSetCursor sets the wanted cursor again and returns true, which makes two entries. For
        // ID_CUR_NONE it returns false and sets nothing, so the entry from the pass stays alone.
        EXPECT_EQ(manager->OnSetCursor(), cursor != ID_CUR_NONE);
        EXPECT_EQ(renderer.cursors.size(), cursor != ID_CUR_NONE ? 2u : 1u);
    }

    // The tool and the wheel both have a wish here.
    Pull(openSpace, {410, 380});
    wheel.SetActiveWheel(Gyrodial::WHEEL_TYPE_MINI_VIEW_OBJECT);
    // The renderer is put on a cursor that differs from the expected one and its list is emptied,
    // so the single Draw has to set the blank cursor itself. A second entry would mean that two
    // widgets had both had their wish.
    renderer.SetCursorID(ID_CUR_DEFAULT);
    renderer.cursors.clear();
    Draw();
    EXPECT_THAT(renderer.cursors, ElementsAre(ID_CUR_GDBlank));
}

TEST_F(DrawingTest, ACoveredCubeIsDisabledOnlyWhileItIsDrawn)
{
    const Vector2 face = CubeCenter();
    MoveTo(face);
    EXPECT_EQ(renderer.cursor, ID_CUR_FBPointer);

    manager->SetRibbonSize(width, height);
    manager->SetRibbonVisible(true);
    cube.GetParameters().offsetY = 0;
    MoveTo(face);
    EXPECT_NE(renderer.cursor, ID_CUR_FBPointer);
    EXPECT_FALSE(cube.GetParameters().disabled);
    ExpectAtRest();

    // A flag set by the host has to outlast the pass: whatever disables the covered cube for
    // drawing must put back the value it found, not plain false.
    cube.GetParameters().disabled = true;
    MoveTo(openSpace);
    EXPECT_TRUE(cube.GetParameters().disabled);
}

TEST_F(DrawingTest, OnceSteadyNeitherAFrameNorAPointerMoveAllocates)
{
    if (!canCountAllocations) {
        GTEST_SKIP();
    }
    cube.GetParameters().showCompass = true;
    cube.GetParameters().showUCSMenu = true;
    manager->Refresh();
    Click({80, 80});
    const Vector2 tour[] = {openSpace, CubeCenter(), BarButton(panToolID), ToolbarButton(), playButton, {80, 80}};
    renderer.recording = false;

    const auto wander = [&] {
        for (const Vector2& stop : tour) {
            // Computed once per stop, because `pointer` changes with every move. From {80, 80} to
            // openSpace the step is (10, 9.375), and 32 of them arrive there.
            const Vector2 step = (stop - pointer) * (1.0 / 32);
            for (int i = 0; i < 32; ++i) {
                MoveTo(pointer + step);
            }
            Run(1);
        }
    };
    // The first tour is not counted. It lets buffers grow to their steady size, so that the second
    // has no reason to allocate.
    wander();
    EXPECT_EQ(CountAllocations(wander), 0);

    MoveTo(openSpace);
    // The drag is left unreleased, so this tour is counted with the wheel's orbit still running.
    Pull(SectorPixel(Sector::Orbit), {450, 400});
    EXPECT_EQ(CountAllocations(wander), 0);
}

} // namespace
} // namespace Orvanto::Testing
