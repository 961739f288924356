/*
 * Drives the orbit, look and roll operations with pointer drags and six-axis input and compares
 * the resulting camera with positions worked out by trigonometry. A test aims the camera, begins
 * an operation and then drags; `DragTo` takes the offset from where the drag began, so going back
 * to (0, 0) undoes a turntable orbit or a roll. Points for `Aim` and `IsAt` are written for a y-up
 * world, while those stored directly in the camera or the settings go through `ToWorld`.
 */
#include "OperationFixture.h"

#include <Orvanto/camera/operations/TurnOperations.h>

#include <numbers>

namespace Orvanto::Testing {
namespace {

using std::cos;
using std::sin;

/// Ten units from the origin: from +z, around to the left and then up.
Vector3 OnOrbit(double turn, double tilt)
{
    // A tilt beyond π/2 passes over the pole. Adding π/2 to the tilt and scaling by 0.1 gives the
    // unit up vector of a camera at that place facing the origin.
    return Vector3(-sin(turn) * cos(tilt), sin(tilt), cos(turn) * cos(tilt)) * 10;
}

// A hundred pixels across or eighty down are half a radian.
OPERATION_SUITE(OrbitTest);

TEST_P(OrbitTest, TurntableMapsEachCursorPositionToOneView)
{
    const CameraParameters start = camera;
    Begin(OPERATION_TYPE_ORBIT);
    DragTo(100, 0);
    EXPECT_THAT(camera.eye, IsAt({-4.7943, 0, 8.7758}, 1e-4));
    DragTo(0, 80);
    EXPECT_THAT(camera.eye, IsAt({0, 4.7943, 8.7758}, 1e-4));

    // Over the top.
    DragTo(200, 320);
    EXPECT_THAT(camera.eye, IsAt(OnOrbit(1, 2)));
    EXPECT_THAT(camera.up, IsAt(OnOrbit(1, 2 + Math::PI / 2) * 0.1));

    DragTo(0, 0);
    EXPECT_THAT(camera, IsSameView(start));
}

TEST_P(OrbitTest, TurnsAboutAPivotOffTheView)
{
    for (const bool turntable : {true, false}) {
        settings.preserveOrbitUpDirection = turntable;
        settings.orbitMultiplier = Math::PI;
        Aim({0, 0, 10}, {}, {0, 1, 0});
        camera.pivot = ToWorld({3, 1, 0});
        Begin(OPERATION_TYPE_ORBIT);
        // With a multiplier of π, 500 pixels are a quarter turn. Seen from the pivot the eye goes
        // from (-3, -1, 10) to (-10, -1, -3), and the target turns with it.
        DragTo(500, 0);
        EXPECT_THAT(camera.eye, IsAt({-7, 0, -3}));
        EXPECT_THAT(camera.target, IsAt({3, 0, -3}));
    }
}

TEST_P(OrbitTest, StartsByLevellingIfAskedTo)
{
    for (const bool align : {false, true}) {
        settings.alignOrbitUpDirection = align;
        // The view runs along (0, -0.6, -0.8), so the level up is (0, 0.8, -0.6); the extra 1 in x
        // is the lean that levelling removes.
        Aim({0, 6, 8}, {}, {1, 0.8, -0.6});
        engine.BeginOperation(OPERATION_TYPE_ORBIT, 0, 0);
        const auto& orbit = dynamic_cast<const OrbitOperation&>(*engine.GetActiveOperation(OPERATION_TYPE_ORBIT));
        EXPECT_THAT(orbit.currentCamera.up, PointsAlong(ToWorld({align ? 0.0 : 1.0, 0.8, -0.6})));
    }
}

TEST_P(OrbitTest, SceneFollowsThePointerHeadDownAndFromBelow)
{
    Aim({0, 0, 10}, {}, {0, -1, 0});
    Begin(OPERATION_TYPE_ORBIT);
    DragTo(100, 0);
    EXPECT_THAT(camera.eye, IsAt(OnOrbit(-0.5, 0)));

    Aim({0, -10, 0}, {}, {0, 0, 1});
    Begin(OPERATION_TYPE_ORBIT);
    DragTo(100, 0);
    // The eye sits on the turning axis and does not move, so only the up vector shows the turn.
    EXPECT_THAT(camera.up, IsAt(OnOrbit(-0.5, 0) * 0.1));
}

TEST_P(OrbitTest, EitherTurnCanBeLocked)
{
    for (int variant = 0; variant < 8; ++variant) {
        // Bit 0 picks which of the two turns is locked, bit 1 the turntable and bit 2 snapping.
        // The free turn has to reach the same half radian in all eight combinations.
        const bool noTurn = settings.constrainOrbitHorizontal = (variant & 1) != 0;
        settings.constrainOrbitVertical = !noTurn;
        settings.preserveOrbitUpDirection = (variant & 2) != 0;
        settings.doSnapOrbit = (variant & 4) != 0;
        settings.snapOrbitThresholdH = settings.snapOrbitThresholdV = -1;
        Aim({0, 0, 10}, {}, {0, 1, 0});
        Begin(OPERATION_TYPE_ORBIT);
        DragTo(100, 80);
        EXPECT_THAT(camera.eye, IsAt(noTurn ? OnOrbit(0, 0.5) : OnOrbit(0.5, 0))) << variant;
    }
}

TEST_P(OrbitTest, CustomAxisNeedNotBeUnitOrSquareToItsFront)
{
    settings.doCustomOrbit = true;
    settings.alignOrbitUpDirection = false;
    settings.customOrbitAxis = ToWorld({3, 0, 1});
    settings.customOrbitFront = ToWorld({0, 0, 2});
    Aim({0, 0, 10}, {}, {1, 0, 0});
    Begin(OPERATION_TYPE_ORBIT);
    DragTo(100, 80);
    // The front is kept and the axis loses its part along it, so (3, 0, 1) acts as +x. The
    // expected eye is the y-up result laid over, with y becoming x and x becoming -y.
    const Vector3 upright = OnOrbit(0.5, 0.5);
    EXPECT_THAT(camera.eye, IsAt({upright.y, -upright.x, upright.z}));

    // The settings count from the next frame on.
    settings.doCustomOrbit = false;
    DragTo(100, 0);
    EXPECT_THAT(camera.eye, IsAt(OnOrbit(0.5, 0)));
}

TEST_P(OrbitTest, FreeOrbitTurnsAboutTheCamerasOwnUp)
{
    settings.preserveOrbitUpDirection = false;
    Begin(OPERATION_TYPE_ORBIT);
    // The tilt is made first, so that the up vector has already left the world's when the turn
    // begins. Turning about it must leave it unchanged.
    DragTo(0, 80);
    DragTo(100, 80);
    EXPECT_THAT(camera.eye, IsAt(OnOrbit(0, 0.5) * cos(0.5) + Vector3(-10 * sin(0.5), 0, 0)));
    EXPECT_THAT(camera.up, IsAt({0, cos(0.5), -sin(0.5)}));
    EXPECT_THAT(camera.target, IsAt({}));
}

TEST_P(OrbitTest, SixAxisInputAddsUpAndRepeatsOnlyWhenCombined)
{
    for (const bool combined : {false, true}) {
        Aim({0, 0, 10}, {}, {0, 1, 0});
        const auto orbit = BeginSixAxis(OPERATION_TYPE_ORBIT);
        orbit->SetCombined(combined);
        // Uncombined, the two inputs add up to 0.04 and 0.08 and are used once over the three
        // frames, giving a tilt of 0.2 and a turn of 0.4. Combined, the turn comes to 0.2 a frame,
        // which is what a single input is worth, and so to 0.6.
        orbit->Update3DControllerInput({}, {0.02, 0.04, 0});
        orbit->Update3DControllerInput({}, {0.02, 0.04, 0});
        for (int frame = 0; frame < 3; ++frame) {
            orbit->PerformOperation(0, camera);
        }
        EXPECT_THAT(camera.eye, IsAt(combined ? OnOrbit(0.6, 0.3) : OnOrbit(0.4, 0.2)));
    }
}

OPERATION_SUITE(SnapOrbitTest);

TEST_P(SnapOrbitTest, LandsOnAFaceAndHoldsUntilTornLoose)
{
    settings.doSnapOrbit = true;
    for (const bool turntable : {true, false}) {
        settings.preserveOrbitUpDirection = turntable;
        Aim(OnOrbit(-0.1, 0), {}, {0, 1, 0});
        Begin(OPERATION_TYPE_ORBIT);
        // The snap takes hold at 11 pixels and the dead zone of 45 reaches to 56, so 40 and 55
        // change nothing. The drag to 76 below is 20 pixels further, worth 0.1 radians at full
        // speed.
        for (const int dx : {11, 40, 55}) {
            DragTo(dx, 0);
            EXPECT_THAT(camera.eye, IsAt({0, 0, 10})) << dx;
        }

        // Twenty pixels past the dead zone of 45, at half speed.
        DragTo(76, 0);
        EXPECT_THAT(camera.eye, IsAt(OnOrbit(0.05, 0)));
    }
}

TEST_P(SnapOrbitTest, DragIsSpedUpTowardADirectionAndSlowedAwayFromIt)
{
    settings.doSnapOrbit = true;
    settings.snapOrbitAccelerationAY = 3;
    settings.snapOrbitAccelerationBY = 4;

    // Each drag is worth 0.025 radians.
    const struct {
        Vector2 from;
        int dx, dy;
        // How far the eye goes, in units of the drag's 0.025 radians. Moving toward the direction
        // multiplies by the factor and moving away divides by it: from -0.2, five pixels right
        // lead to -0.2 + 1.5 * 0.025 = -0.1625. The factor is larger close to the direction, and
        // at 0.3 there is none.
        Vector2 gain;
    } cases[] = {
        {{-0.3, 0}, 5, 0, {1, 0}},         {{-0.2, 0}, 5, 0, {1.5, 0}},   {{-0.1, 0}, 5, 0, {2, 0}},
        {{-0.2, 0}, -5, 0, {-1 / 1.5, 0}}, {{-0.1, 0}, -5, 0, {-0.5, 0}}, {{0, -0.2}, 0, 4, {0, 3}},
        {{0, -0.12}, 0, 4, {0, 4}},        {{0, 0.1}, 0, 4, {0, 0.25}},
    };
    for (const auto& [from, dx, dy, gain] : cases) {
        Aim(OnOrbit(from.x, from.y), {}, {0, 1, 0});
        Begin(OPERATION_TYPE_ORBIT);
        DragTo(dx, dy);
        const Vector2 to = from + gain * 0.025;
        EXPECT_THAT(camera.eye, IsAt(OnOrbit(to.x, to.y))) << from.x << ", " << from.y;
    }
}

TEST_P(SnapOrbitTest, TurntableKeepsItsElevationFromFaceToEdge)
{
    settings.doSnapOrbit = true;
    Aim(OnOrbit(0, 0.05), {}, {0, 1, 0});
    Begin(OPERATION_TYPE_ORBIT);
    DragTo(0, -10);
    // The pointer slips down one pixel for every ten across, 0.125 radians in all. None of it may
    // show in the elevation when the eye reaches the edge at π/4.
    for (int dx = 10; dx <= 200; dx += 10) {
        DragTo(dx, -10 - dx / 10);
    }
    EXPECT_THAT(camera.eye, IsAt(OnOrbit(Math::PI / 4, 0)));
}

TEST_P(SnapOrbitTest, OverThePoleTheUpSnapsToAFace)
{
    settings.doSnapOrbit = true;
    Aim({0, 10, 0}, {}, -OnOrbit(-0.1, 0));
    Begin(OPERATION_TYPE_ORBIT);
    DragTo(15, 0);
    EXPECT_THAT(camera.up, IsAt({0, 0, -1}));
}

TEST_P(SnapOrbitTest, DirectionsFollowTheFrameInEffect)
{
    settings.useWorldFrame = false;
    settings.ucsFront = {3, 0, 4};
    const auto& orbit = Begin<OrbitOperation>(OPERATION_TYPE_ORBIT);
    // The result faces against the argument. Reversed, (0.5, 0.9, 0.9) has 1.02 along the front
    // (0.6, 0, 0.8), 0.9 upward and only -0.14 sideways, so front and up are added without being
    // normalized. Passing true leaves out the up part, and a zero vector still yields a direction.
    EXPECT_THAT(orbit.FindClosestSnapDirection({-0.5, -0.9, -0.9}, false), IsNear(Vector3(0.6, 1, 0.8)));
    EXPECT_THAT(orbit.FindClosestSnapDirection({-0.5, -0.9, -0.9}, true), IsNear(Vector3(0.6, 0, 0.8)));
    EXPECT_THAT(orbit.FindClosestSnapDirection({}, false), IsNear(Vector3(-0.6, 0, -0.8)));
}

// Half the viewport is one radian.
OPERATION_SUITE(LookTest);

TEST_P(LookTest, ViewFollowsTheCursorAboutTheEye)
{
    for (const bool inverted : {false, true}) {
        settings.lookInvertVerticalAxis = inverted;
        Aim({0, 0, 10}, {}, {0, 1, 0});
        Begin(OPERATION_TYPE_LOOK);
        DragTo(200, 200);
        DragTo(500, 200);
        EXPECT_THAT(camera.eye, IsAt({0, 0, 10}));
        EXPECT_THAT(View(), IsAt(-OnOrbit(1, inverted ? -0.5 : 0.5)));
    }
}

TEST_P(LookTest, FirstFrameLevelsTheCamera)
{
    // In order: a lean is removed, a camera that is head down stays so, one lying exactly on its
    // side takes the world's up, and one looking straight down has nothing to level against and
    // keeps its up, made unit length.
    const struct {
        Vector3 view, up, levelled;
    } cases[] = {
        {{0, -3, -4}, {1, 1.6, -1.2}, {0, 0.8, -0.6}},
        {{0, 0, -1}, {1, -2, 0}, {0, -1, 0}},
        {{0, 0, -1}, {1, 0, 0}, {0, 1, 0}},
        {{0, -1, 0}, {3, 0, 4}, {0.6, 0, 0.8}},
    };
    for (const auto& [view, up, levelled] : cases) {
        Aim({}, view, up);
        Begin(OPERATION_TYPE_LOOK);
        EXPECT_THAT(camera.up, IsAt(levelled));
    }
}

TEST_P(LookTest, TurnReversesOnceTheCameraHasTippedOver)
{
    // Up by 1.7 radians the camera's up is 97° from the world's, by 1.8 radians 103°.
    for (const auto& [pixels, turn] : {std::pair{680, 1}, {720, -1}}) {
        Aim({0, 0, 10}, {}, {0, 1, 0});
        Begin(OPERATION_TYPE_LOOK);
        // The camera is tipped before it is turned. At 680 pixels it is already past the vertical,
        // yet the turn still follows the cursor; by 720 it is reversed.
        DragTo(0, -pixels);
        DragTo(500, -pixels);
        EXPECT_THAT(View(), IsAt(-OnOrbit(turn, -pixels / 400.0)));
    }
}

TEST_P(LookTest, UnlockedItTurnsAboutItsOwnUp)
{
    settings.alignOrbitUpDirection = false;
    Aim({0, 0, 10}, {}, {1, 0, 0});
    Begin(OPERATION_TYPE_LOOK);
    DragTo(500, 0);
    EXPECT_THAT(View(), IsAt({0, -10 * sin(1), -10 * cos(1)}));
    EXPECT_THAT(camera.up, IsAt({1, 0, 0}));
}

OPERATION_SUITE(RollTest);

TEST_P(RollTest, CameraSwingsAboutThePivotsLineAndBack)
{
    camera.pivot = ToWorld({0, -2, 3});
    const CameraParameters start = camera;
    const auto& roll = Begin<RollOperation>(OPERATION_TYPE_ROLL);
    EXPECT_EQ(roll.GetRollRatio(), 0.5);

    // Repeating the position adds nothing, so the roll stays at 0.5 radians. The eye circles the
    // line through the pivot along the view, two units below it, and the pivot's depth has no
    // effect.
    DragTo(100, 55);
    DragTo(100, 55);
    EXPECT_THAT(camera.up, IsAt({-sin(0.5), cos(0.5), 0}));
    EXPECT_THAT(camera.eye, IsAt({-2 * sin(0.5), 2 * cos(0.5) - 2, 10}));
    EXPECT_THAT(View(), IsAt({0, 0, -10}));
    EXPECT_EQ(roll.GetInitialUpDirection(), start.up);
    EXPECT_NEAR(roll.GetRollRatio(), 0.5 + 0.125 * std::numbers::inv_pi, 1e-9);

    // The ratio is 0.5 plus the angle over 4π. These 1885 pixels are about 3π and would give 1.25,
    // but it stops at 1.
    DragTo(1885, 0);
    EXPECT_EQ(roll.GetRollRatio(), 1);
    DragTo(0, 0);
    EXPECT_THAT(camera, IsSameView(start));
}

TEST_P(RollTest, SixAxisRollMovesTheEyeOnlyInObjectMode)
{
    camera.pivot = ToWorld({0, -2, 0});
    for (const auto mode : {Cam3DControllerParameters::NAVMODE_OBJECT, Cam3DControllerParameters::NAVMODE_WALK}) {
        settings.cam3DControllerMode = mode;
        Aim({0, 0, 10}, {}, {0, 1, 0});
        const auto roll = BeginSixAxis(OPERATION_TYPE_ROLL);
        // Both inputs together make a quarter turn. In object mode this carries the eye from two
        // units above the pivot to two units left of it.
        roll->Update3DControllerInput({}, {0, 0, Math::PI / 20});
        roll->Update3DControllerInput({}, {0, 0, Math::PI / 20});
        roll->PerformOperation(0, camera);
        EXPECT_THAT(camera.up, IsAt({-1, 0, 0}));
        EXPECT_THAT(camera.eye,
                    mode == Cam3DControllerParameters::NAVMODE_WALK ? IsAt({0, 0, 10}) : IsAt({-2, -2, 10}));
    }
}

} // namespace
} // namespace Orvanto::Testing
