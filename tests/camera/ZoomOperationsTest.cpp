/*
 * Checks zooming toward and away from the pivot, its near and far limits, and the two-dimensional
 * zoom that changes only the size of the view. Distances scale exponentially with the pixels
 * dragged and are worked out from the camera at the start of the drag, so a setting changed
 * halfway applies to the whole of it.
 */
#include "OperationFixture.h"

#include <Orvanto/camera/operations/ZoomOperations.h>

namespace Orvanto::Testing {
namespace {

OPERATION_SUITE(ZoomTest);

TEST_P(ZoomTest, EyeApproachesThePivotWithoutTurning)
{
    camera.pivot = ToWorld({4, 0, 2});
    const auto& zoom = Begin<ZoomOperation>(OPERATION_TYPE_ZOOM);
    // In perspective the view is cut to the pivot's depth when the operation begins, 10 - 2 = 8;
    // an orthographic view keeps its length.
    const double reach = IsPerspective() ? 8 : 10;
    EXPECT_THAT(View(), IsAt({0, 0, -reach}));
    EXPECT_EQ(zoom.GetZoomLimitRatio(), 0);

    DragTo(60, -40);
    // Right and up add together, so this is the factor for 100 pixels.
    const double factor = 0.225629;
    EXPECT_THAT(camera.eye, IsAt({4 - 4 * factor, 0, 2 + 8 * factor}, 1e-4));
    EXPECT_THAT(View(), IsAt({0, 0, -reach * factor}, 1e-4));
    EXPECT_NEAR(camera.orthoWidth, 2 * reach * factor, 1e-4);
    EXPECT_NEAR(zoom.GetZoomLimitRatio(), 0.815, 1e-3);

    DragTo(0, 0);
    EXPECT_THAT(camera.eye, IsAt({0, 0, 10}));
}

TEST_P(ZoomTest, StopsAtTheLimitAndInPerspectiveMovesOnThroughThePivot)
{
    const auto& zoom = Begin<ZoomOperation>(OPERATION_TYPE_ZOOM);
    DragTo(200, 0);
    const CameraParameters nearLimit = camera;
    // One pixel more would pass the resting stretch, which ends at 201.2 + 50.
    DragTo(251, 0);
    EXPECT_THAT(camera, IsSameView(nearLimit));
    EXPECT_EQ(zoom.GetZoomLimitRatio(), 1);

    settings.zoomMinLimitMotion = false;
    DragTo(452, 0);
    EXPECT_THAT(camera, IsSameView(nearLimit));

    // The limit lies at 201.2 pixels and the motion starts 50 later: 200 whole pixels are a quarter of the height.
    settings.zoomMinLimitMotion = true;
    DragTo(452, 0);
    if (IsPerspective()) {
        // The limit leaves a twentieth of the ten units, z = 0.5, and a quarter of ten units
        // further on is -2.
        EXPECT_THAT(camera.eye, IsAt({0, 0, -2}));
        EXPECT_THAT(View(), IsAt({0, 0, -0.05}));
        EXPECT_EQ(zoom.GetZoomLimitRatio(), 1.25);
    } else {
        EXPECT_THAT(camera, IsSameView(nearLimit));
        EXPECT_EQ(zoom.GetZoomLimitRatio(), 1);
    }
}

TEST_P(ZoomTest, BacksAwayOnlyAfterTheSnapDistance)
{
    settings.zoomOutSnapSize = 20;
    settings.zoomSenseReversed = true;
    Begin(OPERATION_TYPE_ZOOM);
    DragTo(0, -15);
    EXPECT_THAT(camera.eye, IsAt({0, 0, 10}));
    // Only the 10 pixels beyond the snap distance count: 10 * 1.16054.
    DragTo(0, -30);
    EXPECT_THAT(camera.eye, IsAt({0, 0, 11.6054}, 1e-4));
}

TEST_P(ZoomTest, WholeViewRestsAtTheBackDistance)
{
    settings.zoomBackDistance = 5;
    camera.pivot = ToWorld({0, 0, -10});
    const auto& zoom = Begin<ZoomOperation>(OPERATION_TYPE_ZOOM);
    DragTo(0, 10);
    // The pivot is 20 units away, so ten pixels back the eye off by 20 * 0.16054 = 3.2108 of the 5
    // allowed.
    EXPECT_NEAR(zoom.GetZoomLimitRatio(), -3.2108 / 5, 1e-4);

    for (const int pixels : {20, 300}) {
        DragTo(0, pixels);
        EXPECT_THAT(camera.eye, IsAt({0, 0, 15}));
        EXPECT_THAT(View(), IsAt({0, 0, IsPerspective() ? -25 : -12.5}));
        EXPECT_NEAR(camera.orthoHeight, IsPerspective() ? 50 : 25, 1e-9);
        EXPECT_EQ(zoom.GetZoomLimitRatio(), -1);
    }

    // With no room behind, the eye returns to its start and the ratio is 0.
    for (const double noRoom : {0, -3}) {
        settings.zoomBackDistance = noRoom;
        DragTo(0, 40);
        EXPECT_THAT(camera.eye, IsAt({0, 0, 10}));
        EXPECT_EQ(zoom.GetZoomLimitRatio(), 0);
    }
}

TEST_P(ZoomTest, PivotBehindTheEyeDoesNotTurnTheViewAround)
{
    camera.pivot = ToWorld({0, 0, 15});
    Begin(OPERATION_TYPE_ZOOM);
    DragTo(30, 0);
    EXPECT_THAT(View(), PointsAlong(ToWorld({0, 0, -1})));
}

OPERATION_SUITE(Zoom2DTest);

TEST_P(Zoom2DTest, FollowsTheAxisOfTheFirstClearMove)
{
    const struct {
        int dx, dy;
        double scale;
    } cases[] = {{6, 5, 1.646668}, {6, 6, 1 / 1.646668}};
    for (const auto& [dx, dy, scale] : cases) {
        const CameraParameters start = camera;
        Begin(OPERATION_TYPE_ZOOM_2D);
        // Eight pixels down do not settle the axis yet. At (6, 5) it becomes horizontal, while the
        // tie at (6, 6) goes to vertical. The last drag then moves 100 pixels along both, where
        // right enlarges and up shrinks, so the scale tells which axis was taken.
        DragTo(2, 8);
        DragTo(dx, dy);
        EXPECT_THAT(camera, IsSameView(start));

        DragTo(dx + 100, dy - 100);
        EXPECT_NEAR(camera.orthoWidth / start.orthoWidth, scale, 1e-5);
        EXPECT_NEAR(camera.orthoHeight / start.orthoHeight, scale, 1e-5);
        EXPECT_EQ(camera.eye, start.eye);
    }
}

} // namespace
} // namespace Orvanto::Testing
