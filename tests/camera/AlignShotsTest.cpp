#include "camera/ShotFixture.h"

namespace Orvanto::Testing {
namespace {

constexpr auto front = ViewAlignShotParameters::CAMERA_DIRECTION_NEGATIVE_FRONT;
constexpr auto back = ViewAlignShotParameters::CAMERA_DIRECTION_POSITIVE_FRONT;
constexpr auto above = ViewAlignShotParameters::CAMERA_DIRECTION_NEGATIVE_UP;
constexpr auto below = ViewAlignShotParameters::CAMERA_DIRECTION_POSITIVE_UP;
constexpr auto left = ViewAlignShotParameters::CAMERA_DIRECTION_NEGATIVE_SIDE;
constexpr auto right = ViewAlignShotParameters::CAMERA_DIRECTION_POSITIVE_SIDE;

constexpr Vector3 x(1, 0, 0);
constexpr Vector3 y(0, 1, 0);
constexpr Vector3 z(0, 0, 1);

using Sides = std::vector<ViewAlignShotParameters::CameraDirection>;

ViewAlignShotParameters From(const Sides& sides, ViewAlignShotParameters request = {})
{
    request.duration = 1;
    for (const auto side : sides) {
        request.direction[side] = true;
    }
    return request;
}

/// The unit direction that many degrees from `from` toward `to`.
Vector3 Between(const Vector3& from, const Vector3& to, double degrees)
{
    return from * std::cos(degrees * Math::DEG_TO_RAD) + to * std::sin(degrees * Math::DEG_TO_RAD);
}

/// Where the camera sees its pivot, as (right, up, depth).
Vector3 PivotInView(const CameraParameters& camera)
{
    const Vector3 forward = (camera.target - camera.eye).Normalize();
    const Vector3 side = forward.Cross(camera.up).Normalize();
    const Vector3 offset = camera.pivot - camera.eye;
    return {offset.Dot(side), offset.Dot(side.Cross(forward)), offset.Dot(forward)};
}

class AlignShotsTest : public ShotFixture {
protected:
    AlignShotsTest() { start.eye = x * 10; }

    CameraParameters AfterOnePull(const ClosestViewAlignShotParameters& request)
    {
        Begin(request);
        engine.Frame();
        return HostCamera();
    }
};

INSTANTIATE_TEST_SUITE_P(, AlignShotsTest, EveryWorldAndProjection(), WorldAndProjectionName);

TEST_P(AlignShotsTest, ViewAlignChoosesTheUpThatTheUserExpects)
{
    const struct {
        const char* name;
        Vector3 startSide, startUp;
        Sides sides;
        bool keepSceneUpright;
        Vector3 endSide, endUp;
    } cases[] = {
        {"over the top", x, y, {above}, true, y, -x},
        {"under the bottom", x, y, {below}, true, -y, x},
        {"to the side", x, y, {right}, true, -z, y},
        {"to the back", x, y, {back}, true, -x, y},
        {"to a corner", x, y, {front, above, left}, true, Vector3(1).Normalize(), {-1, 2, -1}},
        {"aligned already, rolled", x, z, {front}, true, x, z},
        {"rolled, and staying so", x, z, {above}, false, y, z},
        {"rolled, and set upright", x, z, {above}, true, y, -x},
        {"rolled, along its own up", x, z, {left}, false, z, -x},
        {"upside down, and staying so", x, -y, {left}, false, z, -y},
        {"upside down, and set upright", x, -y, {left}, true, z, y},
        {"down from the top", y, -x, {front}, true, x, y},
        {"down from the top, tipped", y, -x, {front}, false, x, y},
    };
    for (const auto& c : cases) {
        start.eye = c.startSide * 10;
        start.up = c.startUp;
        EXPECT_THAT(Play(From(c.sides, {.keepSceneUpright = c.keepSceneUpright})).back(),
                    HasPose(c.endSide * 10, {}, c.endUp))
            << c.name;
    }
}

TEST_P(AlignShotsTest, UpsideDownViewAlignsWithAFrontThatIsNoCoordinateAxis)
{
    const Vector3 worldFront = Between(x, z, 30);
    engine.Settings().worldFront = ToWorld(worldFront);
    start.eye = worldFront * 10;
    start.up = -y;
    EXPECT_THAT(Play(From({above})).back(), HasPose(y * 10, {}, worldFront));
}

TEST_P(AlignShotsTest, ViewAlignRollsAndThenTurnsToTheRight)
{
    EXPECT_THAT(Play(From({front}, {.rollAngle = 90})).back(), HasPose(x * 10, {}, -z));
    EXPECT_THAT(Play(From({front}, {.turnAngle = 90})).back(), HasPose(z * 10, {}, y));
    EXPECT_THAT(Play(From({front}, {.rollAngle = 90, .turnAngle = 90})).back(), HasPose(z * 10, {}, x));
}

TEST_P(AlignShotsTest, ViewAlignWithoutADirectionOnlyRollsAndTurns)
{
    start.eye = {6, 0, 8};
    for (const Sides& sides : {Sides{}, Sides{above, below}}) {
        EXPECT_THAT(Play(From(sides, {.rollAngle = 90})).back(), HasPose(start.eye, {}, {8, 0, -6}));
        EXPECT_THAT(Play(From(sides, {.turnAngle = 90})).back(), HasPose({-8, 0, 6}, {}));
    }
}

TEST_P(AlignShotsTest, CustomDirectionIsInTheWorldFrameAndTakesItsUpFromItsOwn)
{
    const ViewAlignShotParameters request{.keepSceneUpright = true,
                                          .customDirection = {0, 3, 4},
                                          .customUp = ToWorld(x * 2),
                                          .customFront = ToWorld(y),
                                          .useCustomDirection = true};
    EXPECT_THAT(Play(From({back}, request)).back(), HasPose({0, 6, 8}, {}, x));
}

TEST_P(AlignShotsTest, SwingKeepsThePivotInItsPlaceAndTheTargetAsFarAway)
{
    start.target = x * 5;
    start.pivot = {4, 0, 8};
    for (const CameraParameters& camera : Play(From({above}, {.rollAngle = 30}))) {
        EXPECT_THAT(PivotInView(camera), IsNear(PivotInView(start)));
        EXPECT_NEAR((camera.target - camera.eye).Length(), 10, 1e-9);
    }

    start.pivot = start.eye;
    EXPECT_THAT(Play(From({left})).back(), HasPose(start.eye, {10, 0, -5}));
}

TEST_P(AlignShotsTest, ViewAlignFitsTheChosenBounds)
{
    ApplicationParameters& settings = engine.Settings();
    const Vector3 centre(1, 2, 3);
    settings.globalBoundCentre = ToWorld(centre);
    settings.globalBoundRadius = 3;
    const ViewAlignShotParameters request = From({above}, {.fitToView = true});

    EXPECT_THAT(Play(request).back(), HasPose(centre + y * std::sqrt(18), centre, -x));
    EXPECT_THAT(HostCamera().pivot, IsNear(centre));
    EXPECT_NEAR(HostCamera().orthoWidth, 6, 1e-9);

    settings.globalBoundGeometry = ApplicationParameters::BOUND_GEOMETRY_BOX;
    EXPECT_THAT(Play(request).back(), HasPose(centre + y * 2, centre, -x));
}

TEST_P(AlignShotsTest, DeclinedFitLeavesAProperCameraWhereItIs)
{
    engine.Settings().globalBoundRadius = 0;
    EXPECT_THAT(Play(From({above}, {.fitToView = true})).back(), HasPose(start.eye, {}));
}

TEST_P(AlignShotsTest, PullDependsOnTheAngleToTheNearestDirection)
{
    const struct {
        double degrees;
        bool smoothSnap;
        double tolerance;
        double pull;
    } cases[] = {
        {10, false, 0.1, 1},    {20, false, 0.1, 0}, {10, true, 0.1, 1},
        {20, true, 0.1, 0.644}, {10, true, 0, 0},    {10, true, -1, 0},
    };
    for (const auto& c : cases) {
        start.eye = Between(x, z, c.degrees) * 10;
        start.target = start.eye * 0.5;
        EXPECT_THAT(AfterOnePull({false, c.smoothSnap, c.tolerance}),
                    HasPose(start.eye * (1 - c.pull) + x * (10 * c.pull), {}, y, 1e-2))
            << c.degrees << "° at a tolerance of " << c.tolerance;
    }
}

TEST_P(AlignShotsTest, PullKeepsThePivotInItsPlaceAndNeverEnds)
{
    start.eye = Between(x, z, 40) * 10;
    start.up = {0, 1, 0.1};
    start.pivot = {1, 2, -1};
    const CameraParameters camera = AfterOnePull({.tolerance = 0.1});
    EXPECT_THAT(camera.eye - camera.target, PointsAlong(x + z));
    EXPECT_THAT(camera.up, IsNear(y));
    EXPECT_THAT(PivotInView(camera), IsNear(PivotInView(start)));

    EXPECT_TRUE(engine.Frame(64));
    EXPECT_EQ(engine.GetActiveShot()->GetElapsedTime(), 64);
    EXPECT_EQ(engine.GetActiveShot()->GetProgress(), 0);
}

TEST_P(AlignShotsTest, PullFollowsTheCustomOrbitFrame)
{
    engine.Settings().doCustomOrbit = true;
    engine.Settings().customOrbitAxis = ToWorld(y);
    engine.Settings().customOrbitFront = ToWorld(Between(x, z, 10));
    EXPECT_THAT(AfterOnePull({.tolerance = 0.1}), HasPose(Between(x, z, 10) * 10, {}));
}

TEST_P(AlignShotsTest, PullLevelsTheCameraUnlessItLooksStraightDown)
{
    const ClosestViewAlignShotParameters upright{.keepSceneUpright = true, .tolerance = 0.1};
    for (const Vector3& up : {y, -y}) {
        start.up = Between(up, z, 30);
        EXPECT_THAT(AfterOnePull(upright), HasPose(start.eye, {}, up));
    }
    start.eye = y * 10;
    start.up = Between(x, z, 30);
    EXPECT_THAT(AfterOnePull(upright), HasPose(start.eye, {}, start.up));
}

TEST_P(AlignShotsTest, PullNeitherTurnsTheViewRoundNorLaysItAlongTheUp)
{
    start.pivot = x * 15;
    EXPECT_THAT(AfterOnePull({.tolerance = 0.1}), IsSameView(start));

    start.pivot = {};
    start.eye = Between(y, x, 5) * 10;
    EXPECT_THAT(AfterOnePull({.tolerance = 0.1}), HasPose(y * 10, {}, -x));
}

} // namespace
} // namespace Orvanto::Testing
