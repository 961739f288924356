/*
 * Checks the bookkeeping that a renderer does for its host: use counts for images and text icons,
 * handles that give those back, hit tests on offered shapes, and the queued cursor. Uses are
 * counted at once, but ApplyTextureUsage is what loads images and frees unused ones, so tests look
 * on both sides of that call. The last two tests turn to the test host itself, its reports of
 * misuse and its projection.
 */
#include "support/Matchers.h"
#include "support/TestHost.h"

#include <Orvanto/interaction/RendererHandles.h>

#include <gtest/gtest-spi.h>

#include <array>

namespace Orvanto::Testing {
namespace {

using testing::ElementsAre;

class RendererTest : public testing::Test {
protected:
    /// A square that faces +z.
    void Offer(const Vector3& center, double halfSide, int id)
    {
        float vertices[12];
        Box2({center.x, center.y}, Vector2(halfSide)).ToArray(vertices, static_cast<float>(center.z));
        renderer.RenderSelectionGeometry(4, vertices, id);
    }

    TestHost host;
    TestRenderer& renderer = host.renderer;
};

TEST_F(RendererTest, ImageIsLoadedFromItsFirstUseToItsLast)
{
    // A decrement at zero must not go below it, or a later use would be lost. The count runs 0, 1,
    // 2 and, after WantTexture with false, 1, so the image gets loaded.
    renderer.DecrementTextureUsage(ID_TEX_FBhome);
    renderer.IncrementTextureUsage(ID_TEX_FBhome);
    renderer.WantTexture(ID_TEX_FBhome, true);
    renderer.IncrementTextureUsage(ID_TEX_NONE);
    EXPECT_TRUE(renderer.HoldsNothing());

    renderer.WantTexture(ID_TEX_FBhome, false);
    renderer.ApplyTextureUsage();
    EXPECT_TRUE(renderer.IsLoaded(ID_TEX_FBhome));
    EXPECT_EQ(renderer.LoadedImageCount(), 1);

    renderer.DecrementTextureUsage(ID_TEX_FBhome);
    renderer.DecrementTextureUsage(ID_TEX_FBhome);
    renderer.ApplyTextureUsage();
    EXPECT_TRUE(renderer.HoldsNothing());
}

TEST_F(RendererTest, WhatTheHostFailedToMakeIsAskedForAgain)
{
    renderer.failLoads = renderer.failIcons = true;
    TextureUses images;
    images.Hold(&renderer, std::array{ID_TEX_FBhome});
    EXPECT_FALSE(ShareText(&renderer, ID_STR_GD_HUD_WALK));

    renderer.failLoads = renderer.failIcons = false;
    // The use is still counted although its load failed, so applying the counts again is enough to
    // retry it.
    renderer.ApplyTextureUsage();
    EXPECT_TRUE(renderer.IsLoaded(ID_TEX_FBhome));
    EXPECT_TRUE(ShareText(&renderer, ID_STR_GD_HUD_WALK));
}

TEST_F(RendererTest, TextIconIsSharedUntilUsageIsApplied)
{
    constexpr StringID id = ID_STR_GD_LBL_BALL_PIVOT;
    DynamicIcon2D* icon = renderer.GetStringTexture(id);
    EXPECT_EQ(renderer.WantStringTexture(id, true), icon);
    EXPECT_EQ(renderer.WantStringTexture(id, false), nullptr);
    renderer.ApplyTextureUsage();
    renderer.ReleaseStringTexture(id);
    // The second release finds no use left. The unused icon waits for ApplyTextureUsage, so
    // ShareText gets the same one back and iconsMade stays at 1.
    renderer.ReleaseStringTexture(id);
    EXPECT_EQ(ShareText(&renderer, id).get(), icon);
    EXPECT_EQ(renderer.iconsMade, 1);

    renderer.ApplyTextureUsage();
    EXPECT_TRUE(renderer.HoldsNothing());
    EXPECT_TRUE(ShareText(&renderer, id));
    EXPECT_EQ(renderer.iconsMade, 2);
}

TEST_F(RendererTest, EachRunOfStringsHasItsKindOfIcon)
{
    // Both ends are included, and the runs join up from -2 to 103. An empty kind expects no icon,
    // so 42 gives a pivot label and 43 gives null.
    const struct {
        int first;
        int last;
        std::optional<IconKind> kind;
    } runs[] = {
        {-2, -1, {}},
        {0, 27, IconKind::Tooltip},
        {28, 38, IconKind::MessageHUD},
        {39, 42, IconKind::PivotLabel},
        {43, 46, {}},
        {47, 57, IconKind::TooltipHUD},
        {58, 66, IconKind::MiniWheelLabel},
        {67, 98, {}},
        {99, 100, IconKind::MessageHUD},
        {101, 103, {}},
    };
    for (const auto& run : runs) {
        for (int number = run.first; number <= run.last; ++number) {
            const auto id = static_cast<StringID>(number);
            const SharedText icon = ShareText(&renderer, id);
            ASSERT_EQ(icon != nullptr, run.kind.has_value()) << number;
            if (icon) {
                EXPECT_EQ(renderer.Describe(icon.get())->kind, run.kind) << number;
                EXPECT_EQ(renderer.Describe(icon.get())->text, TextOf(id)) << number;
            }
        }
    }
}

TEST(RendererTextTest, TextThatTheHostLeftUnterminatedIsCut)
{
    struct : NullRenderer {
        void GetString(int, wchar_t* buffer, int capacity) override { std::fill_n(buffer, capacity, L'x'); }
    } careless;
    EXPECT_EQ(careless.GetStringText(0), std::wstring(259, L'x'));
}

TEST_F(RendererTest, HandlesGiveBackToTheirOwnRendererAndMayOutliveIt)
{
    TextureUses images;
    images.Hold(&renderer, std::array{ID_TEX_FBhome, ID_TEX_FBlock});
    images.Hold(&renderer, std::array{ID_TEX_FBlock});
    EXPECT_FALSE(renderer.IsLoaded(ID_TEX_FBhome));
    EXPECT_TRUE(renderer.IsLoaded(ID_TEX_FBlock));
    HostIcon icon = OwnIcon(&renderer, renderer.CreateTooltip(L"first"));

    auto other = std::make_unique<NullRenderer>();
    images.Hold(other.get(), std::array{ID_TEX_FBlock});
    // The assignment must delete the first icon through the renderer that made it, not through the
    // new one.
    icon = OwnIcon(other.get(), other->CreateTooltip(L"second"));
    SharedText text = ShareText(other.get(), ID_STR_GD_HUD_WALK);
    EXPECT_TRUE(renderer.HoldsNothing());

    // This host frees its icons itself, as it goes.
    delete icon.get();
    delete text.get();
    // The handles are destroyed after their renderer and must then leave the freed icons alone.
    other.reset();
}

TEST_F(RendererTest, FlatPickTakesTheFirstOfOverlappingShapes)
{
    const auto pick = [&](const Vector2& pixel) {
        EXPECT_TRUE(renderer.BeginSelection(pixel, {}, {}, Renderer::RENDER_MODE_OVERLAY_2D));
        // Square 1 covers x from 80 to 120 and square 2 from 90 to 130, both with y from 80 to
        // 120. So 131 misses, 125 is in the second alone, and the last two picks lie in both.
        Offer({100, 100, 0}, 20, 1);
        Offer({110, 100, 0}, 20, 2);
        renderer.EndSelection();
        return renderer.GetSelection();
    };
    EXPECT_EQ(pick({131, 100}), -1);
    EXPECT_EQ(pick({125, 100}), 2);
    EXPECT_EQ(pick({95, 118}), 1);
    EXPECT_EQ(pick({118, 82}), 1);

    EXPECT_FALSE(renderer.BeginSelection({}, {}, {}, Renderer::RENDER_MODE_IN_SCENE));
    EXPECT_EQ(renderer.GetSelection(), -1);
}

TEST_F(RendererTest, SpatialPickTakesTheNearestShapeInFrontOfTheEye)
{
    const auto pick = [&](const Vector2& pixel, const Box2& viewport) {
        EXPECT_TRUE(renderer.BeginSelection(pixel, viewport, StandardCamera(PROJECTION_ORTHOGRAPHIC),
                                            Renderer::RENDER_MODE_OVERLAY_3D));
        // Square 1 lies behind the eye at z = 10, shape 4 is seen edge on from the centre, and
        // shape 5 has three corners, so the middle pixel falls through to square 2.
        Offer({0, 0, 11}, 100, 1);
        Offer({0, 0, 0}, 6, 2);
        Offer({2, 1, 5}, 0.5, 3);
        const float edgeOn[] = {0, -1, 6, 0, 1, 6, 0, 1, 8, 0, -1, 8};
        renderer.RenderSelectionGeometry(4, edgeOn, 4);
        const float incomplete[] = {-9, -9, 9, 0, 9, 9, 9, -9, 9};
        renderer.RenderSelectionGeometry(3, incomplete, 5);
        return renderer.GetSelection();
    };
    const Box2 corner({700, 500}, {100, 50});
    EXPECT_EQ(pick({700, 500}, corner), 2);
    // The hits are those of a perspective view, though the camera is orthographic. Ten units away
    // a unit is 10 pixels wide in this viewport, so square 2 ends 60 pixels from the centre and
    // 765 misses it. Square 3 is half as far, which doubles its offset of 2 units to 40 pixels.
    EXPECT_EQ(pick({740, 510}, corner), 3);
    EXPECT_EQ(pick({740, 490}, corner), 2);
    EXPECT_EQ(pick({765, 500}, corner), -1);
    EXPECT_EQ(pick({0, 0}, Box2()), -1);
}

TEST_F(RendererTest, OnlyTheLastQueuedCursorReachesTheHost)
{
    const auto pass = [&](std::initializer_list<CursorID> requests) {
        renderer.QueueSetCursorID(true);
        for (const CursorID request : requests) {
            EXPECT_FALSE(renderer.SetCursorID(request));
            renderer.QueueSetCursorID(true);
        }
        renderer.QueueSetCursorID(false);
    };
    renderer.QueueSetCursorID(false);
    pass({ID_CUR_GDPan, ID_CUR_GDZoom});
    pass({ID_CUR_GDZoom});
    pass({});
    pass({});
    EXPECT_TRUE(renderer.SetCursorID(ID_CUR_NONE));
    // The second pass asks for the cursor already set and sends nothing, as does the second empty
    // pass. The direct call is sent even though it repeats the last cursor.
    EXPECT_THAT(renderer.cursors, ElementsAre(ID_CUR_GDZoom, ID_CUR_NONE, ID_CUR_NONE));
}

// Every widget test leans on the two below.

TEST_F(RendererTest, TestHostReportsBrokenPromises)
{
    const ResourceIcon2D image(ID_TEX_FBhome);
    DynamicIcon2D* icon = renderer.CreateTooltip(L"gone");
    DynamicIcon2D copy = *icon;
    // Points to a live copy that the renderer never made, so the checks below touch no freed
    // memory.
    DynamicIcon2D* stale = &copy;
    EXPECT_NONFATAL_FAILURE(renderer.RenderDynamicIcon2D(icon), "outside a 2D pass");
    renderer.DeleteDynamicIcon(icon);

    renderer.BeginRender({}, {}, Renderer::RENDER_MODE_OVERLAY_2D);
    EXPECT_NONFATAL_FAILURE(renderer.RenderResourceIcon2D(&image), "not in use");
    EXPECT_NONFATAL_FAILURE(renderer.RenderDynamicIcon2D(stale), "not alive");
    EXPECT_NONFATAL_FAILURE(renderer.DeleteDynamicIcon(stale), "not alive");
    EXPECT_NONFATAL_FAILURE(host.Draw(), "left open");
    // The temporary host dies within the statement, which is when it reports what was not
    // returned.
    EXPECT_NONFATAL_FAILURE(TestHost().renderer.CreateTooltip(L"kept"), "leaked");
    EXPECT_NONFATAL_FAILURE(TestHost().renderer.IncrementTextureUsage(ID_TEX_FBhome), "never returned");
}

TEST(TestSceneTest, PicksAndProjectsAsTheLibrarysRaysDo)
{
    // The point is 8 units deep, where a unit covers 40 * 10 / 8 = 50 pixels, so it lies 100
    // pixels from the centre (400, 300) both ways.
    EXPECT_THAT(TestHost().Project({2, 2, 2}), IsNear(Vector2(500, 400)));

    for (const ProjectionType projection : {PROJECTION_PERSPECTIVE, PROJECTION_ORTHOGRAPHIC}) {
        TestHost host(projection);
        host.engine.hostCamera.eye = {4.8, 3.6, 8}; // Still ten units away, where both projections show the same.
        Vector3 origin;
        Vector3 direction;
        Vector3 hit;
        GetScreenRay(430, 270, TestHost::width, TestHost::height, host.Camera(), origin, direction);
        ASSERT_TRUE(host.renderer.QueryMouseRaySceneIntersection(430, 270, origin, direction, hit));
        EXPECT_THAT(host.ScenePointAt({430, 270}), IsNear(hit));
        EXPECT_THAT(host.Project(hit), IsNear(Vector2(430, 270)));
    }
}

} // namespace
} // namespace Orvanto::Testing
