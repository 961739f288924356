/*
 * Checks steering by cursor offset from the press point: up and down moves the camera, left and
 * right turns it, and a dead zone around the press does neither. Each test aims the camera, begins
 * the operation and drags for a given time, since offsets set speeds and not distances. The
 * fixture's engine, camera and settings carry the state between these calls. The later tests cover
 * the lifting keys, the cursor shapes and a cursor that has wrapped around the viewport.
 */
#include "OperationFixture.h"

#include <Orvanto/camera/operations/FlyOperation.h>

namespace Orvanto::Testing {
namespace {

// Past the dead zone of 30 pixels, full speed takes 250 more across or 200 more up.
constexpr int fullTurn = 280;
// Negative because screen y grows downwards: -(30 + 200).
constexpr int fullAhead = -230;

OPERATION_SUITE(FlyTest);

TEST_P(FlyTest, SpeedEasesUpPastTheDeadZoneAndThenGrowsEvenly)
{
    settings.translationScale = 2;
    settings.SetFlyMoveMultiplier(1.5);
    // Past the dead zone, 80 pixels leave 50 of 200, a quarter, and easing turns that into (1 -
    // cos 45) / 2 = 0.146447. Beyond full speed it is linear: 430 leaves 400 and gives 2.
    for (const auto& [dy, speed] : {std::pair{-30, 0.0}, {-80, 0.146447}, {-130, 0.5}, {-430, 2}, {230, -1}}) {
        Aim({0, 0, 10}, {}, {0, 1, 0});
        Begin(OPERATION_TYPE_FLY);
        // An x of 29 stays within the dead zone, so the view must not turn.
        DragTo(29, dy, 0.5);
        DragTo(29, dy, 0.5);
        // The two drags make one second, and the settings multiply to 2 * 1.5 = 3. The wide
        // tolerance is for the rounded 0.146447.
        EXPECT_THAT(camera.eye, IsAt({0, 0, 10 - 3 * speed}, 1e-5)) << dy;
        EXPECT_THAT(View(), IsAt({0, 0, -10}));
    }
}

TEST_P(FlyTest, TurnsToItsOwnRightUprightOrHeadDown)
{
    settings.flyTurnMultiplier = 0.5;
    for (const bool walking : {true, false}) {
        settings.flyPlanarMotion = walking;
        for (const double upright : {1, -1}) {
            Aim({0, 0, 10}, {}, {0, 3 * upright, 0});
            Begin(OPERATION_TYPE_FLY);
            DragTo(fullTurn, fullAhead, 1);
            // The eye moves 1 along the view as it was before the turn. At full turn the view then
            // swings by 0.5 radians, and its length of 10 is kept.
            EXPECT_THAT(camera.eye, IsAt({0, 0, 9}));
            EXPECT_THAT(View(), IsAt({upright * 10 * std::sin(0.5), 0, -10 * std::cos(0.5)}));
        }
    }
}

TEST_P(FlyTest, WalkKeepsItsHeightAndFlightFollowsTheView)
{
    const struct {
        bool walking;
        // When walking, the speed stays 1 however far the view tilts. In the cases at 45 degrees
        // the horizontal part of the view gives the way. In the steeper ones that of the up does,
        // so the view {0, 2, -1} with the up {0, 1, 2} walks towards positive z.
        Vector3 view, up, move;
    } cases[] = {
        {true, {0, -1, -1}, {0, 1, -1}, {0, 0, -1}}, {true, {0, -1, 0}, {1, 0, 0}, {1, 0, 0}},
        {true, {0, 1, -1}, {0, 1, 1}, {0, 0, -1}},   {true, {0, 2, -1}, {0, 1, 2}, {0, 0, 1}},
        {true, {0, -2, -1}, {0, -1, 2}, {0, 0, 1}},  {false, {0, -3, -4}, {0, 1, 0}, {0, -0.6, -0.8}},
    };
    for (const auto& [walking, view, up, move] : cases) {
        settings.flyPlanarMotion = walking;
        Aim({}, view, up);
        Begin(OPERATION_TYPE_FLY);
        DragTo(0, fullAhead, 1);
        EXPECT_THAT(camera.eye, IsAt(move));
        EXPECT_THAT(View(), IsAt(view));
    }
}

TEST_P(FlyTest, KeysLiftAtThePaceOfTheWalk)
{
    // While flying, key events use the same call as the cursor, with the key in place of x and its
    // state in place of y.
    const auto press = [&](KeyID key, bool down) { engine.UpdateOperationParams(key, down, OPERATION_TYPE_FLY); };
    Begin(OPERATION_TYPE_FLY);
    press(ID_KEY_MOVE_FORWARD, true);
    press(ID_KEY_MOVE_RIGHT, true);
    DragTo(0, 0);
    // The forward key lifts the camera and doesn't move it ahead. The right key adds nothing.
    EXPECT_THAT(camera.eye, IsAt({0, 0.01, 10}));

    press(ID_KEY_MOVE_BACKWARD, true);
    DragTo(0, 0);
    // Opposite keys cancel out, so the height stays.
    EXPECT_THAT(camera.eye, IsAt({0, 0.01, 10}));

    press(ID_KEY_MOVE_FORWARD, false);
    DragTo(0, -fullAhead, 1);
    // Only the backward key is left, so in one second the camera sinks by 1, from 0.01 to -0.99,
    // while the drag takes it back by 1.
    EXPECT_THAT(camera.target, IsAt({0, -0.99, 1}));
}

TEST_P(FlyTest, CursorShowsTheWay)
{
    const struct {
        int dx, dy;
        bool inside;
        CursorID normal, fast;
    } cases[] = {
        {29, -29, true, ID_CUR_GDWalk, ID_CUR_GDWalk},
        {30, 0, false, ID_CUR_GDWalk, ID_CUR_GDWalk},
        {31, 0, false, ID_CUR_GDWalkR, ID_CUR_GDWalkFastR},
        {-31, 30, false, ID_CUR_GDWalkL, ID_CUR_GDWalkFastL},
        {0, -31, false, ID_CUR_GDWalkF, ID_CUR_GDWalkFastF},
        {0, 31, false, ID_CUR_GDWalkB, ID_CUR_GDWalkFastB},
        {100, -100, false, ID_CUR_GDWalkFR, ID_CUR_GDWalkFastFR},
        {-100, -100, false, ID_CUR_GDWalkFL, ID_CUR_GDWalkFastFL},
        {100, 100, false, ID_CUR_GDWalkBR, ID_CUR_GDWalkFastBR},
        {-100, 100, false, ID_CUR_GDWalkBL, ID_CUR_GDWalkFastBL},
    };
    const auto& fly = Begin<FlyOperation>(OPERATION_TYPE_FLY);
    const FlyOperation another;
    for (const auto& [dx, dy, inside, normal, fast] : cases) {
        DragTo(dx, dy);
        EXPECT_EQ(fly.IsCursorInDeadZone(), inside);
        EXPECT_EQ(fly.GetCursorID(), normal);
        // Set through a different object to show that all fly operations share this flag. It is
        // cleared again below, or it would leak into the next case.
        another.SetFastCursors(true);
        EXPECT_EQ(fly.GetCursorID(), fast);
        another.SetFastCursors(false);
    }
}

TEST_P(FlyTest, SteersFromTheRepeatOfTheDeadZoneItLastEntered)
{
    // The dead zone repeats with the viewport of 1000 by 800. An offset of -2005, 1590 is thus 5
    // left of and 10 above a repeat.
    for (const auto& [dx, dy] : {std::pair{1005, 0}, {-1000, 0}, {-2005, 1590}}) {
        const auto& fly = Begin<FlyOperation>(OPERATION_TYPE_FLY);
        DragTo(100, 0);
        // Undoes the move of the drag before, which was needed to leave the first dead zone.
        Aim({0, 0, 10}, {}, {0, 1, 0});
        DragTo(dx, dy, 1);
        EXPECT_TRUE(fly.IsCursorInDeadZone());
        EXPECT_THAT(camera.target, IsAt({})) << dx;

        DragTo(dx, dy - 100);
        // Measured from the first press, 1005 would steer to the right. Measured from the repeat
        // it is just 5, so the 100 pixels upwards alone count.
        EXPECT_EQ(fly.GetCursorID(), ID_CUR_GDWalkF);
    }
}

TEST_P(FlyTest, StartInACornerIsInTheDeadZone)
{
    FlyOperation fly;
    fly.InitOperation(0, 0, &engine);
    EXPECT_TRUE(fly.IsCursorInDeadZone());
}

TEST_P(FlyTest, WrapCursorTakesOffWholeViewports)
{
    int x = pressX + 2005;
    int y = pressY - 810;
    int kx = 0;
    int ky = 0;
    EXPECT_EQ(Begin<FlyOperation>(OPERATION_TYPE_FLY).WrapCursor(x, y, kx, ky), -1);
    // 2005 is two widths of 1000 and 5 over, and -810 is one height of 800 upwards and 10 over.
    // The counts of whole viewports come back with their signs.
    EXPECT_EQ(std::tuple(x, y, kx, ky), std::tuple(pressX + 5, pressY - 10, 2, -1));
}

} // namespace
} // namespace Orvanto::Testing
