/*
 * Checks the cube's state apart from its looks: its size and region, the fading, what the pointer
 * picks, and how it holds and returns the renderer's images and labels. Most tests change a
 * setting or remove something the cube depends on, and then ask the cube directly or draw a frame.
 * Several of them do so without moving the pointer in between, which shows that the answers follow
 * the present settings and not those of the last move. The fading tests run once for each of four
 * worlds.
 */
#include "CubeFixture.h"

#include "support/Allocations.h"

namespace Orvanto::Testing {
namespace {

using testing::ElementsAre;
using enum FacetboxParameters::Size;

// The cube here has no engine or renderer; the size follows from the parameters, viewport and
// scale alone. A fraction is lost, as 35 * 0.9 = 31.5 gives 31, and 120 * 1e30 must stop at
// INT_MAX because converting such a float to int is undefined.
TEST(CubeLayoutTest, SizesFollowTheViewportAndTheScale)
{
    const struct {
        FacetboxParameters::Size size;
        float scale;
        int width;
        int height;
        int pixels;
    } cases[] = {
        {SIZE_AUTOMATIC, 1, 0, 0, 35},       {SIZE_AUTOMATIC, 1, 300, 200, 35},    {SIZE_AUTOMATIC, 1, 500, 900, 85},
        {SIZE_AUTOMATIC, 1, 1000, 800, 120}, {SIZE_35, 0.9f, 800, 600, 31},        {SIZE_70, 1, 800, 600, 70},
        {SIZE_170, 1.5f, 800, 600, 255},     {SIZE_120, 1e30f, 800, 600, INT_MAX},
    };
    for (const auto& each : cases) {
        Facetbox cube;
        cube.GetParameters().size = each.size;
        cube.SetViewportSize(each.width, each.height);
        cube.SetScaleFactor(each.scale);
        EXPECT_EQ(cube.GetScreenSize(), each.pixels);
    }
}

TEST_F(CubeTest, TheRegionHoldsTheCompassAndTheLabel)
{
    const auto region = [&] {
        std::pair<int, int> size;
        cube.GetRegionSize(size.first, size.second);
        return size;
    };
    settings.largeSize = 100;
    host.Draw();
    EXPECT_EQ(region(), std::pair(100, 100));
    settings.showCompass = true;
    // The region is read without a new frame, so it has to follow the compass and menu settings at
    // once.
    EXPECT_EQ(region(), std::pair(140, 142));
    settings.showUCSMenu = true;
    EXPECT_EQ(region(), std::pair(140, 171));

    settings.showCompass = settings.simpleUCSMode = false;
    settings.size = SIZE_35;
    cube.SetActiveUCS(L"Roof", false);
    host.Draw();
    EXPECT_EQ(region(), std::pair(35, 30 + 24 + 14));
    cube.SetScaleFactor(2);
    // Doubling the scale doubles the width from 35 to 70 and the height from 68 to 136, so the
    // label grows along with the cube.
    EXPECT_EQ(region(), std::pair(70, 60 + 48 + 28));
}

TEST_F(CubeTest, EachNewCornerIsToldOnce)
{
    EXPECT_FALSE(cube.AddObserver(nullptr));
    EXPECT_TRUE(cube.AddObserver(&listener));
    // The view of a 120-pixel cube is 0.95 * 120 = 114 pixels wide, which leaves 800 - 114 = 686
    // and 600 - 114 = 486.
    EXPECT_EQ(host.Draw().passes.at(0).viewport.Min(), Vector2(686, 486));

    settings.location = LOCATION_BOTTOM_LEFT;
    cube.SetViewportSize(TestHost::width, TestHost::height);
    EXPECT_EQ(host.Draw().passes.at(0).viewport.Max(), Vector2(114, 114));

    cube.RemoveObserver(&listener);
    settings.location = LOCATION_TOP_LEFT;
    host.Draw();
    // One entry proves three things: the first corner isn't reported, the resize and the draw
    // after a change report it once between them, and a removed observer hears nothing of the next
    // change.
    EXPECT_THAT(listener.heard, ElementsAre("corner 3"));
}

class CubeFadeTest : public CubeInWorldTest {
protected:
    // Moves the pointer before drawing, because the opacity comes from its distance. The result is
    // the alpha of the blocks.
    float OpacityAt(const Vector2& pixel)
    {
        MoveTo(pixel);
        return host.Draw().ShapeWith(ID_TEX_FBfacemap)->material.color[3];
    }
};
INSTANTIATE_TEST_SUITE_P(Corners, CubeFadeTest, testing::ValuesIn(worlds, worlds + 4),
                         testing::PrintToStringParamName());

TEST_P(CubeFadeTest, TheCubeFadesWithThePointersDistance)
{
    EXPECT_EQ(OpacityAt(FromCorner(0.95, 1)), 1);
    EXPECT_TRUE(cube.IsMouseInRegion());
    // Full opacity holds up to 0.95 cube sizes from the corner and half opacity is reached at 1.9.
    // Halfway, at 1.425, the value is 0.75.
    EXPECT_NEAR(OpacityAt(FromCorner(1.425, 0.5)), 0.75, 0.01);
    EXPECT_FALSE(cube.IsMouseInRegion());
    EXPECT_EQ(OpacityAt(FromCorner(1.9, 0.5)), 0.5);
    EXPECT_NEAR(OpacityAt(FromCorner(0.5, 1.425)), 0.75, 0.01);
    EXPECT_EQ(OpacityAt(FromCorner(-0.1, 0.5)), 0.5) << "outside the viewport";

    host.Settings().mouseNavigationActive = true;
    // Another navigation by mouse keeps the cube faded even with the pointer on it, while the
    // cube's own drag keeps it opaque however far the pointer goes.
    EXPECT_EQ(OpacityAt(FromCorner(0.5, 0.5)), 0.5);
    StartDrag();
    EXPECT_EQ(OpacityAt(farAway), 1);
}

TEST_P(CubeFadeTest, TheRegionMovesWithTheCube)
{
    // Two cube sizes away from the corner, with signs that depend on which corner it is. The home
    // button moves from 0.77 and 0.125 to 2.77 and 2.125. The casts drop fractions of a pixel,
    // hence the wide tolerance for the centre.
    const Vector2 offset = FromCorner(2, 2) - FromCorner(0, 0);
    settings.offsetX = static_cast<int>(offset.x);
    settings.offsetY = static_cast<int>(offset.y);
    EXPECT_EQ(OpacityAt(FromCorner(2.77, 2.125)), 1);
    EXPECT_TRUE(cube.IsMouseInRegion());
    EXPECT_EQ(cube.GetActivePartName(), "Home");
    EXPECT_THAT(PixelOf({}), IsNear(FromCorner(2.45, 2.45), 1.5));
}

TEST_F(CubeTest, OnlyAVisibleChangeAsksForARedraw)
{
    // Clears the engine's flag first, so the result tells whether this one move and frame asked
    // for a redraw.
    const auto redrawsAt = [&](int distance) {
        host.engine.redrawWanted = false;
        cube.SetViewportMousePosition(TestHost::width - distance, 10);
        host.Draw();
        return host.engine.redrawWanted;
    };
    EXPECT_FALSE(redrawsAt(300));
    EXPECT_FALSE(redrawsAt(211)); // 0.004 more opaque,
    EXPECT_FALSE(redrawsAt(209)); // 0.007,
    // The change is counted from the opacity at 300 pixels, not from the previous step. The step
    // from 209 to 207 adds only about 0.005, but together the small steps have become visible.
    EXPECT_TRUE(redrawsAt(207));  // 0.012.
    EXPECT_FALSE(redrawsAt(207));
}

TEST_F(CubeTest, SettingsLimitWhatIsPicked)
{
    const auto partAt = [&](const Vector3& point) {
        MoveTo(PixelOf(point));
        EXPECT_EQ(cube.IsPointInBounds(x, y + 1), cube.IsMouseOnPart());
        return cube.GetActiveGeometryPart();
    };
    // The cube ends at -0.095, so this point lies 0.025 outside it and is picked only while the
    // bounds are enlarged.
    const Vector3 besideTheSilhouette(-0.12, 0.095, 0);
    EXPECT_EQ(partAt(besideTheSilhouette), PART_BACK_TOP);
    EXPECT_EQ(cube.GetActivePartDirection(), Vector3(-1, 1, 0));
    settings.enlargePickBounds = false;
    EXPECT_EQ(partAt(besideTheSilhouette), PART_NONE);

    // A cube that overflows its own view is cut off there, and so is the pick.
    settings.cameraDistance = 0.3f;
    EXPECT_EQ(partAt({0.095, 0, 0}), PART_FRONT);
    // One cube size from the corner is just beyond the cube's view, which ends at 0.95.
    MoveTo(FromCorner(1, 0.45));
    EXPECT_FALSE(cube.IsMouseOnPart());
    settings.cameraDistance = 0.9f;

    settings.facesOnly = true;
    EXPECT_EQ(partAt({0.09, 0.09, 0}), PART_NONE);
    EXPECT_EQ(partAt({0.095, 0, 0}), PART_FRONT);
    LookFrom({1, 1, 1});
    EXPECT_FALSE(cube.ViewOnPartAxis());

    settings.pickGeometry = false;
    EXPECT_FALSE(PressAt(PixelOf({0.095, 0, 0})));
}

TEST_F(CubeTest, AHiddenCubeHasNothingUnderThePointer)
{
    // The first pixel lies on the cube and the second on the home button, since the two are picked
    // separately.
    for (const Vector2& pixel : {PixelOf({}), FromCorner(0.77, 0.125)}) {
        settings.visible = true;
        MoveTo(pixel);
        ASSERT_TRUE(cube.IsMouseOnPart());

        settings.visible = false;
        EXPECT_FALSE(cube.IsMouseOnPart() || cube.IsMouseOnViewableOverlayPart() || cube.IsMouseInRegion());
        EXPECT_FALSE(cube.IsPointInBounds(x, y) || cube.OpenMenu());
        EXPECT_EQ(cube.GetActivePartName(), "");
        EXPECT_EQ(cube.GetTooltip(), L"");

        // Nor does it remember a part from before.
        MoveTo(farAway);
        settings.visible = true;
        EXPECT_FALSE(cube.IsMouseOnPart());
    }
}

TEST_F(CubeTest, ACubeThatLacksAnythingDoesNothing)
{
    const Vector2 middle = PixelOf({});
    const std::function<void()> lacks[] = {
        [&] { cube.SetOrvanto(nullptr); },
        [&] { cube.SetRenderer(nullptr); },
        [&] { cube.SetViewportSize(TestHost::width, 0); },
        [&] { cube.Destroy(), cube.Destroy(); },
    };
    for (const auto& lack : lacks) {
        SCOPED_TRACE(&lack - lacks);
        MoveTo(middle);
        ASSERT_TRUE(cube.IsMouseOnPart());
        lack();
        EXPECT_FALSE(cube.OpenMenu() || cube.IsPointInBounds(x, y));
        // Every call has to return false for the next one to run, so a passing line has tried all
        // three.
        EXPECT_FALSE(PressAt(middle) || MoveTo(farAway) || Release());
        EXPECT_TRUE(host.Draw().passes.empty());

        // Restores whatever this round took away, so the next one starts from a working cube and
        // lacks a single thing.
        host.Connect(cube);
        cube.Create();
        cube.SetViewportSize(TestHost::width, TestHost::height);
    }
}

TEST_F(CubeTest, ImagesAndLabelsGoBackToTheirRenderer)
{
    TestRenderer other(host.engine);
    settings.showUCSMenu = true;
    cube.Create();
    EXPECT_EQ(host.renderer.LoadedImageCount(), 16);
    EXPECT_EQ(host.renderer.LiveIconCount(), 2);

    cube.SetRenderer(&other);
    EXPECT_TRUE(host.renderer.HoldsNothing());
    // The new renderer gets the same 16 images and 2 labels, 18 in all, without another call to
    // Create.
    EXPECT_EQ(other.LoadedImageCount() + other.LiveIconCount(), 18);

    EXPECT_TRUE(cube.Destroy());
    // A destroyed cube still accepts a size and a name, but must not make images or labels for
    // them.
    cube.SetViewportSize(500, 500);
    cube.SetActiveUCS(L"Roof", true);
    EXPECT_TRUE(other.HoldsNothing());

    // The second renderer is local to this test and goes before the fixture's cube does, so the
    // cube has to let go of it here.
    cube.SetRenderer(nullptr);
    EXPECT_FALSE(cube.Create());
    EXPECT_FALSE(cube.Destroy());
}

TEST_F(CubeTest, DrawingAndPickingAllocateNothing)
{
    if (!canCountAllocations) {
        GTEST_SKIP();
    }
    settings.showCompass = settings.showUCSMenu = true;
    LookFrom({1, 0, 0});
    // Recording is off and the camera is placed before the count begins, so only the pointer's
    // sweep is measured.
    host.renderer.recording = false;
    const auto sweep = [&] {
        for (double sizes = 0; sizes < 2; sizes += 0.05) {
            MoveTo(FromCorner(0.7, sizes));
        }
    };
    EXPECT_EQ(CountAllocations(sweep), 0);
}

} // namespace
} // namespace Orvanto::Testing
