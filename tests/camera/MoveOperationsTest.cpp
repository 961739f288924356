/*
 * Checks how far the pan, dolly, slide and height operations carry the camera, with distances
 * worked out from a viewport of 1000 by 800. Camera and settings come first, then Begin presses
 * and runs a frame without time, and DragTo moves the cursor and steps the engine. Its pixels
 * count from the press, so a repeated drag is a cursor that stands still.
 */
#include "OperationFixture.h"

#include <Orvanto/camera/operations/MoveOperations.h>

namespace Orvanto::Testing {
namespace {

OPERATION_SUITE(PanTest);

TEST_P(PanTest, SceneAtThePivotsDepthFollowsTheCursor)
{
    // Five units before or behind the eye the perspective view is 10 across. The orthographic one is always 20.
    const double extent = IsPerspective() ? 10 : 20;
    for (const double pivotZ : {5, 15}) {
        Aim({0, 0, 10}, {}, {0, 3, 1});
        camera.pivot = ToWorld({1, 2, pivotZ});
        Begin(OPERATION_TYPE_PAN);
        // Half the width and a quarter of the height; the repeated drag must add nothing.
        DragTo(500, 200);
        DragTo(500, 200);
        EXPECT_THAT(camera.eye, IsAt({-extent / 2, extent / 4, 10}));
        EXPECT_THAT(camera.target, IsAt({-extent / 2, extent / 4, 0}));
        EXPECT_THAT(camera.pivot, IsAt({1, 2, pivotZ}));
    }
}

TEST_P(PanTest, HostAndMultiplierRescaleTheDrag)
{
    struct Widening : AspectRatioAdjuster {
        void AdjustForAspectRatio(const CameraParameters&, int width, int height, double& x, double&) override
        {
            x *= static_cast<double>(width) / height;
        }
    } widening;

    // Across, 100/1000 × 1000/800 × 2 is a quarter of the 20 units in view, so 5. Down, 80/800 × 2
    // × 20 is 4.
    settings.panMultiplier = 2;
    SetAspectRatioAdjuster(&widening);
    Begin(OPERATION_TYPE_PAN);
    DragTo(100, 80);
    // The adjuster is a local, so it has to be withdrawn before the test returns.
    SetAspectRatioAdjuster(nullptr);
    EXPECT_THAT(camera.eye, IsAt({-5, 4, 10}));
}

OPERATION_SUITE(DollyTest);

TEST_P(DollyTest, LargerPartOfTheDragMovesAlongTheView)
{
    settings.translationScale = 2;
    const struct {
        int dx, dy;
        double advance;
    } cases[] = {{10, -16, -0.16}, {30, -16, 0.24}, {-20, 16, 0.16}};
    // The parts compare as fractions of the viewport, not as pixels: 10/1000 loses to 16/800,
    // 30/1000 wins, and the tie of 20/1000 goes to the vertical.
    for (const auto& [dx, dy, advance] : cases) {
        Aim({0, 0, 10}, {}, {0, 1, 0});
        Begin(OPERATION_TYPE_DOLLY);
        DragTo(dx, dy);
        EXPECT_THAT(camera.eye, IsAt({0, 0, 10 - advance}));
        EXPECT_THAT(camera.target, IsAt({0, 0, -advance}));
    }
}

TEST_P(DollyTest, SixAxisSpeedFollowsThePivotsDepthDownToAFifth)
{
    // The advance is a fifth of the depth, whatever its sign, but depth 1 gives 0.4 and not 0.2.
    for (const auto& [depth, advance] : {std::pair{20.0, 4.0}, {5, 1}, {1, 0.4}, {-5, 1}}) {
        Aim({0, 0, 10}, {}, {0, 1, 0});
        camera.pivot = ToWorld({0, 0, 10 - depth});
        const auto dolly = BeginSixAxis(OPERATION_TYPE_DOLLY);
        dolly->Update3DControllerInput({0, 0, -1}, {});
        dolly->PerformOperation(0, camera);
        EXPECT_THAT(camera.eye, IsAt({0, 0, 10 - advance})) << depth;
    }
}

OPERATION_SUITE(SlideTest);

TEST_P(SlideTest, OffsetIsAVelocityThatCarriesThePivotAlong)
{
    settings.slideMultiplier = 2;
    Begin(OPERATION_TYPE_SLIDE);
    // In 1.5 seconds, 1 × 2 across makes 3 and 0.5 × 2 along the view 1.5. Back at the press, the
    // last second adds nothing.
    DragTo(1000, 400, 0.5);
    DragTo(1000, 400, 1);
    DragTo(0, 0, 1);
    EXPECT_THAT(camera.eye, IsAt({3, 0, 8.5}));
    EXPECT_THAT(camera.target, IsAt({3, 0, -1.5}));
    EXPECT_THAT(camera.pivot, IsAt({3, 0, -1.5}));
}

OPERATION_SUITE(HeightTest);

TEST_P(HeightTest, StepGrowsWithTheSquareOfTheDrag)
{
    settings.viewportHeight = 768;
    settings.globalBoundRadius = 10;
    const auto& height = Begin<HeightOperation>(OPERATION_TYPE_HEIGHT);
    EXPECT_DOUBLE_EQ(height.GetHeightRatio(), 0.5);

    DragTo(77, 20);
    EXPECT_THAT(camera.eye, IsAt({0, -0.2083, 10}, 1e-4));
    // From 20 below to 20 above is twice the pixels, so four times the step: -0.2083 + 0.8333 =
    // 0.625.
    DragTo(77, -20);
    EXPECT_THAT(camera.eye, IsAt({0, 0.625, 10}));
    EXPECT_THAT(View(), IsAt({0, 0, -10}));
    EXPECT_NEAR(height.GetHeightRatio(), 0.53125, 1e-9);
}

TEST_P(HeightTest, LimitsTakeInTheStart)
{
    settings.globalBoundRadius = 10;
    // The limits would be 2 ± 10, but the start at 25 raises the upper one.
    settings.globalBoundCentre = ToWorld({7, 2, 7});
    Aim({0, 25, 10}, {}, {0, 1, 0});
    const auto& height = Begin<HeightOperation>(OPERATION_TYPE_HEIGHT);
    DragTo(0, -10);
    EXPECT_THAT(camera.eye, IsAt({0, 25, 10}));
    EXPECT_EQ(height.GetHeightRatio(), 1);

    DragTo(0, 1000);
    EXPECT_THAT(camera.eye, IsAt({0, -8, 10}));
    EXPECT_EQ(height.GetHeightRatio(), 0);
}

TEST_P(HeightTest, OnlyTheStepThatCrossedALimitHasToBeUndone)
{
    // A drag of 100 pixels is a step of 5, one of 150 a step of 11.25.
    settings.globalBoundRadius = 10;
    for (const int up : {1, -1}) {
        Aim({0, 0, 10}, {}, {0, 1, 0});
        Begin(OPERATION_TYPE_HEIGHT);
        for (const int pixels : {150, 300, 450}) {
            DragTo(0, -up * pixels);
            EXPECT_THAT(camera.eye, IsAt({0, up * 10.0, 10}));
        }
        // Going back 100 pixels takes 5 off the 11.25 of the first step; the later steps past the
        // limit left no trace.
        DragTo(0, -up * 350);
        EXPECT_THAT(camera.eye, IsAt({0, up * 6.25, 10}));
    }
}

TEST_P(HeightTest, FollowsTheCamerasUpWhenFlying)
{
    settings.globalBoundRadius = 10;
    settings.flyPlanarMotion = false;
    Aim({0, 0, 10}, {}, {2, 0, 0});
    Begin(OPERATION_TYPE_HEIGHT);
    // The up has length 2, yet the step is 5: only its direction counts.
    DragTo(0, -100);
    EXPECT_THAT(camera.eye, IsAt({5, 0, 10}));
}

} // namespace
} // namespace Orvanto::Testing
