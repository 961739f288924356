/*
 * Checks the path, timing and final camera of each kind of shot, in each world and projection.
 * Most tests change `start`, pass a request to Play and compare the cameras that come back, one
 * per quarter second, with poses worked out by hand in a y-up world. A shot of one second gives
 * five, so index 2 is half way and index 4 the end. Points and directions in a request have to go
 * through ToWorld, while lengths and angles do not. Tests of bare timing and of degenerate cameras
 * step the shots by hand instead.
 */
#include "camera/ShotFixture.h"

#include <Orvanto/camera/shots/CenterShots.h>
#include <Orvanto/camera/shots/MovingShots.h>
#include <Orvanto/camera/shots/RotatingShots.h>
#include <Orvanto/camera/shots/TransitionShots.h>

#include <limits>
#include <numbers>

namespace Orvanto::Testing {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;
using testing::Pointwise;

constexpr double epsilon = Math::EPSILON_VALUE;
constexpr double halfRoot2 = std::numbers::sqrt2 / 2;
// The cosine ease (1 - cos(πt)) / 2 at a quarter of the time, about 0.146.
constexpr double easedQuarter = (1 - halfRoot2) / 2;

std::vector<double> ValuesOf(const std::vector<CameraParameters>& cameras, double CameraParameters::*value)
{
    std::vector<double> values;
    for (const CameraParameters& camera : cameras) {
        values.push_back(camera.*value);
    }
    return values;
}

auto AreNear(const std::vector<double>& expected)
{
    // Pointwise also fails on a different length, so this checks the number of steps as well as
    // their values.
    return Pointwise(DoubleNear(1e-12), expected);
}

// Steps a shot that was not begun and notes its progress after each step. A step shows the time
// reached before it and adds `dt` afterwards, so the first progress of a shot that takes time is
// 0.
std::vector<double> ProgressAtEachStep(Shot&& shot, double dt)
{
    CameraParameters camera = StandardCamera();
    std::vector<double> steps;
    // The cap turns a shot that does not end into a failed comparison instead of a hang.
    for (bool running = true; running && steps.size() < 100;) {
        running = shot.Advance(dt, camera);
        steps.push_back(shot.GetProgress());
    }
    // The last step is counted too: 2 seconds in steps of 0.5 take five steps and leave 2.5
    // elapsed. The comparison is exact, which works because the tests step by powers of two.
    EXPECT_EQ(shot.GetElapsedTime(), dt * static_cast<double>(steps.size()));
    return steps;
}

TEST(ShotTiming, EasesInAndOutAndCompletesOnceTheDurationIsOver)
{
    EXPECT_THAT(ProgressAtEachStep(TrackShot({.duration = 2}), 0.5),
                AreNear({0, easedQuarter, 0.5, 1 - easedQuarter, 1}));
    // The motion takes the first half of the second, so it is half done at 0.25 and complete at
    // 0.5, and the shot then holds until its time is up.
    EXPECT_THAT(ProgressAtEachStep(CenterShot({.motionFraction = 0.5, .duration = 1}), 0.25),
                AreNear({0, 0.5, 1, 1, 1}));
    // A fraction above 1 counts as 1. Taken as it stands, 2 would leave the motion only half done
    // at the end.
    EXPECT_THAT(ProgressAtEachStep(CenterShot({.motionFraction = 2, .duration = 1}), 1), AreNear({0, 1}));
    // Keyframes run at an even pace, so a quarter of the time is a quarter of the progress.
    EXPECT_THAT(ProgressAtEachStep(KeyframeShot({.cameras = {{}}, .duration = 2}), 0.5),
                AreNear({0, 0.25, 0.5, 0.75, 1}));
    // With no usable duration the first step already shows the end.
    for (const double duration : {0.0, -1.0, std::numeric_limits<double>::quiet_NaN()}) {
        EXPECT_THAT(ProgressAtEachStep(OrbitShot({.duration = duration}), 0.5), ElementsAre(1));
    }
}

// Nothing tells a shot begun without an engine where to go, so it keeps to the camera that it was made with, for as
// long as it was asked to take. Neither drifts toward the point in its request.
TEST(ShotTiming, CentreAndLookAtBegunWithoutAnEngineHoldTheCameraTheyWereMadeWith)
{
    const CameraParameters passed = StandardCamera();
    // The look-at shot writes eye, target, up and the orthographic size, here all zero, and the
    // rest stays as passed. The centre shot is expected to put a whole default camera in place.
    CameraParameters heldByLookAt = passed;
    heldByLookAt.eye = heldByLookAt.target = heldByLookAt.up = {};
    heldByLookAt.orthoWidth = heldByLookAt.orthoHeight = 0;

    const auto expectHeld = [&](auto shot, const CameraParameters& held) {
        shot.Begin(nullptr);
        std::vector<CameraParameters> cameras;
        for (bool running = true; running && cameras.size() < 100;) {
            // A new copy for each step, so that what is found there was written by this step and
            // not left by an earlier one.
            CameraParameters camera = passed;
            running = shot.Advance(0.25, camera);
            cameras.push_back(camera);
        }
        EXPECT_THAT(cameras, testing::Each(IsSameView(held))) << typeid(shot).name();
        EXPECT_EQ(cameras.size(), 5u);
    };
    expectHeld(CenterShot({{1, 2, 3}, 1, 1}), CameraParameters());
    expectHeld(LookAtShot({.duration = 1, .point = {1, 2, 3}, .normal = {0, 1, 0}, .distance = 4}), heldByLookAt);
}

class ShotsTest : public ShotFixture {
protected:
    // The distance of 4 puts the final eye at the point plus 4 along the unit normal.
    LookAtShotParameters LookAt(const Vector3& point, const Vector3& normal) const
    {
        return {.duration = 1, .point = ToWorld(point), .normal = ToWorld(normal), .distance = 4};
    }

    /// Cameras along the x axis, which tell their place by `auxValue1`.
    std::vector<CameraParameters> KeysAt(std::initializer_list<double> places) const
    {
        std::vector<CameraParameters> keys;
        for (const double x : places) {
            CameraParameters key = start;
            // `auxValue1` is a plain number that the turn into another world leaves alone, so it
            // can be compared without turning it back.
            key.eye.x = key.target.x = key.auxValue1 = x;
            // Differs from the blend in `start`, which shows whether a key has brought its
            // projection along.
            key.projectionBlend = 0.5;
            keys.push_back(CameraToWorld(key));
        }
        return keys;
    }
};

INSTANTIATE_TEST_SUITE_P(, ShotsTest, EveryWorldAndProjection(), WorldAndProjectionName);

TEST_P(ShotsTest, RequestThatCannotBePlayedEndsAtOnce)
{
    constexpr auto nowhere = static_cast<TargetCamPos>(3);
    // The positions and directions here lie just outside their ranges, and a shot has to refuse
    // them instead of taking the nearest or the first.
    ExpectEndsAtOnceUnmoved(LookShotParameters{nowhere, 1, 90, 0});
    ExpectEndsAtOnceUnmoved(OrbitShotParameters{static_cast<TargetCamPos>(-1), 1, 90, 0});
    ExpectEndsAtOnceUnmoved(SpinShotParameters{.cameraPosition = nowhere, .duration = 1, .angle = 90});
    ExpectEndsAtOnceUnmoved(SpinShotParameters{.axis = 2, .duration = 1, .angle = 90});
    ExpectEndsAtOnceUnmoved(CraneShotParameters{.cameraPosition = nowhere, .duration = 1, .upDownDistance = 1});
    ExpectEndsAtOnceUnmoved(CraneShotParameters{.direction = 2, .duration = 1, .upDownDistance = 1});
    ExpectEndsAtOnceUnmoved(TrackShotParameters{.cameraPosition = nowhere, .duration = 1, .distance = 1});
    ExpectEndsAtOnceUnmoved(TrackShotParameters{.direction = 4, .duration = 1, .distance = 1});
    ExpectEndsAtOnceUnmoved(ZoomShotParameters{.cameraPosition = nowhere, .duration = 1, .zoomRatio = 0.5});
    ExpectEndsAtOnceUnmoved(ZoomShotParameters{.direction = 2, .duration = 1, .zoomRatio = 0.5});
    ExpectEndsAtOnceUnmoved(PanZoomShotParameters{nowhere, 1, 1, 1, 1});
    // Has no normal, so there is no side to look from.
    ExpectEndsAtOnceUnmoved(LookAtShotParameters{.duration = 1, .point = {1, 2, 3}, .distance = 1});
    ExpectEndsAtOnceUnmoved(KeyframeShotParameters{.duration = 1});
    // Refused because the settings have not turned projection transitions on; the last test does
    // that.
    ExpectEndsAtOnceUnmoved(ProjectionTransitionShotParameters{1, 1, PROJECTION_ORTHOGRAPHIC});

    // With the eye on its target there is no view along which to pan or zoom.
    start.target = start.eye;
    ExpectEndsAtOnceUnmoved(PanZoomShotParameters{TARGET_CAM_POS_START, 1, 1, 1, 1});
}

// The engine would drop a step that is not finite, so these shots are stepped by hand.
TEST_P(ShotsTest, DegenerateCamerasStayFiniteEvenWithoutAnEngine)
{
    std::vector<CameraParameters> cameras(5, start);
    cameras[0].target = start.eye;
    cameras[1].pivot = start.eye;
    // Runs along the line of sight, so no right-hand direction follows from the two.
    cameras[2].up = {0, 0, 1};
    cameras[3].orthoWidth = cameras[3].orthoHeight = 0;
    cameras[4] = {};

    const auto expectFinite = [&](const auto& fresh) {
        // The list names its type because `&engine` and `nullptr` have none in common to deduce.
        for (CameraOperations* host : std::initializer_list<CameraOperations*>{&engine, nullptr}) {
            // A copy for each host, since a shot that has been stepped carries its elapsed time
            // along.
            auto shot = fresh;
            shot.Begin(host);
            CameraParameters camera = engine.hostCamera;
            // Three half-second steps show a shot of one second at its start, middle and end.
            for (int step = 0; step < 3; ++step) {
                shot.Advance(0.5, camera);
                EXPECT_TRUE(IsFiniteCamera(camera)) << typeid(shot).name() << testing::PrintToString(camera);
            }
        }
    };
    for (const CameraParameters& camera : cameras) {
        engine.hostCamera = CameraToWorld(camera);
        // Lets the engine take over the spoiled camera before the shots begin from it.
        engine.Frame();
        expectFinite(CenterShot({{1, 2, 3}, 1, 1}));
        expectFinite(LookAtShot(LookAt({1, 2, 3}, {0, 1, 0})));
        expectFinite(LookShot({TARGET_CAM_POS_START, 1, 90, 90}));
        expectFinite(OrbitShot({TARGET_CAM_POS_START, 1, 90, 90}));
        expectFinite(SpinShot({.axis = SpinShotParameters::AXIS_SIDE, .duration = 1, .angle = 90}));
        expectFinite(CraneShot({.duration = 1, .upDownDistance = 2, .lookAtCenterOfInterest = true}));
        // A ratio of 1, like the distance of 10 in the next two shots, takes the eye all the way
        // to its goal, where the view has no length left.
        expectFinite(ZoomShot({.duration = 1, .zoomRatio = 1}));
        expectFinite(PanZoomShot({TARGET_CAM_POS_START, 1, 0, 0, 10}));
        expectFinite(ZoomRectShot({TARGET_CAM_POS_START, 1, 0, 0, 10}));
        expectFinite(TransitionShot({{}, 1, 1}));
    }
}

TEST_P(ShotsTest, CenterBringsThePointOntoTheViewAxisWithoutTurning)
{
    const auto cameras = Play(CenterShotParameters{ToWorld({2, 1, -5}), 1, 1});
    ASSERT_EQ(cameras.size(), 5u);
    // A perspective eye slides sideways and keeps its depth of 10, while the target goes to the
    // depth of the point. An orthographic eye stays 10 from its target, so it follows in depth:
    // half of -5 gives 7.5.
    EXPECT_THAT(cameras[2], HasPose({1, 0.5, IsOrthographic() ? 7.5 : 10}, {1, 0.5, -2.5}));
    // The perspective width grows with the distance to the target: 12.5 at half way instead of 10
    // makes 20 into 25.
    EXPECT_NEAR(cameras[2].orthoWidth, IsOrthographic() ? 20 : 25, 1e-9);
    EXPECT_THAT(cameras[4], HasPose({2, 1, IsOrthographic() ? 5.0 : 10}, {2, 1, -5}));
    EXPECT_THAT(cameras[4].pivot, IsNear({2, 1, -5}));
}

TEST_P(ShotsTest, CenterFromACameraWithoutAFrameTurnsItsViewToThePoint)
{
    const Vector3 point{2, 1, -5};
    // An up along the view leaves no sideways direction to slide in. The perspective eye therefore
    // stays where it is and the view turns, while the orthographic one still keeps its 10 units
    // from the target.
    start.up = {0, 0, 1};
    EXPECT_THAT(Play(CenterShotParameters{ToWorld(point), 1, 1}).back(),
                HasPose(IsOrthographic() ? Vector3(2, 1, 5) : Vector3(0, 0, 10), point, start.up));

    start.up = {0, 1, 0};
    start.target = start.eye;
    // The view has no length to begin with, and the orthographic camera keeps even that, so its
    // eye lands on the point.
    EXPECT_THAT(Play(CenterShotParameters{ToWorld(point), 1, 1}).back(),
                HasPose(IsOrthographic() ? point : Vector3(0, 0, 10), point));
}

TEST_P(ShotsTest, LookAtTurnsToAWallAndTakesTheSizeOfTheViewThere)
{
    const auto cameras = Play(LookAt({2, 0, 0}, {3, 0, 0}));
    // Half way the eye is midway between (0, 0, 10) and (6, 0, 0), and the view has turned 45 of
    // its 90 degrees. On the way the target lies one unit ahead, and only the end puts it on the
    // point.
    EXPECT_THAT(cameras.at(2), HasPose({3, 0, 5}, {3 - halfRoot2, 0, 5 - halfRoot2}));
    EXPECT_THAT(cameras.back(), HasPose({6, 0, 0}, {2, 0, 0}));
    // The view is 20 wide at 10 units, so 8 at 4 units, whichever projection is in use.
    EXPECT_NEAR(cameras.back().orthoWidth, 8, 1e-9);
    EXPECT_THAT(cameras.back().pivot, IsNear(start.pivot));
}

TEST_P(ShotsTest, LookAtKeepsTheHorizonLevel)
{
    for (const CameraParameters& camera : Play(LookAt({}, {2, 1, -2}))) {
        // View cross up points to the camera's right, and the horizon is level as long as that has
        // no height.
        EXPECT_NEAR((camera.target - camera.eye).Cross(camera.up).y, 0, 1e-9);
    }
    // The normal has length 3, hence 4/3. The up is the world's up less its part along the view:
    // (0, 1, 0) - (2, 1, -2) / 9, which points along (-1, 4, 1).
    EXPECT_THAT(HostCamera(), HasPose(Vector3(2, 1, -2) * (4.0 / 3), {}, {-1, 4, 1}));
}

TEST_P(ShotsTest, LookAtHandlesVerticalViewsAtEitherEnd)
{
    // Looking straight down, the world's up gives no direction on the screen, so the way the
    // camera faced before, -z, becomes its up.
    EXPECT_THAT(Play(LookAt({}, {0, 1, 0})).back(), HasPose({0, 4, 0}, {}, {0, 0, -1}));

    start.up = {0, 0, -1};
    for (const double height : {-10.0, 10.0}) {
        start.eye = {0, height, 0};
        EXPECT_THAT(Play(LookAt({}, {1, 0, 0})).back(), HasPose({4, 0, 0}, {}));
    }

    // From floor to ceiling the view passes through the horizontal.
    const auto cameras = Play(LookAt({0, 20, 0}, {0, -1, 0}));
    EXPECT_NEAR(cameras.at(2).target.y, cameras.at(2).eye.y, 1e-9);
    EXPECT_THAT(cameras.back(), HasPose({0, 16, 0}, {0, 20, 0}, {0, 0, 1}));
}

TEST_P(ShotsTest, LookAtFromItsOwnEndCompletesAtOnce)
{
    // The end, 4 in front of (0, 0, 6), is the eye's own place with the same view, so a single
    // camera comes out despite the duration of one second.
    EXPECT_THAT(Play(LookAt({0, 0, 6}, {0, 0, 1})), ElementsAre(HasPose(start.eye, {0, 0, 6})));
}

TEST_P(ShotsTest, LookTurnsRightAndDownAboutTheEye)
{
    EXPECT_THAT(Play(LookShotParameters{TARGET_CAM_POS_START, 1, 90, 45}).back(),
                HasPose(start.eye, {10 * halfRoot2, -10 * halfRoot2, 10}, {1, 1, 0}));

    // A shot that arrives at the start camera begins 90 degrees to the left of it and turns right.
    const auto arriving = Play(LookShotParameters{TARGET_CAM_POS_END, 1, 90, 0});
    EXPECT_THAT(arriving.front(), HasPose(start.eye, {-10, 0, 10}));
    EXPECT_THAT(arriving.back(), IsSameView(start));

    // Right is the camera's own right, so upside down the same angle turns it toward -x.
    start.up = {0, -1, 0};
    EXPECT_THAT(Play(LookShotParameters{TARGET_CAM_POS_START, 1, 90, 0}).back(),
                HasPose(start.eye, {-10, 0, 10}, start.up));
}

TEST_P(ShotsTest, OrbitSwingsALevelCameraAroundTheTarget)
{
    // The axis has length 3, the camera is tilted and the pivot is off the target. None of this
    // may show: the swing is level, about the target, and takes the pivot there.
    engine.Settings().worldUp = ToWorld({0, 3, 0});
    start.up = {1, 1, 0};
    start.pivot = {1, 2, 3};
    constexpr double leg = 10 * halfRoot2;

    const auto passing = Play(OrbitShotParameters{TARGET_CAM_POS_MIDDLE, 1, 90, 0});
    // With the start camera in the middle, 90 degrees run from 45 on one side to 45 on the other.
    EXPECT_THAT(passing.at(0), HasPose({leg, 0, leg}, {}));
    EXPECT_THAT(passing.at(2), HasPose(start.eye, {}));
    EXPECT_THAT(passing.at(4), HasPose({-leg, 0, leg}, {}));
    EXPECT_THAT(passing.at(4).pivot, IsNear(start.target));
    EXPECT_THAT(Play(OrbitShotParameters{TARGET_CAM_POS_START, 1, 90, 45}).back(),
                HasPose({-leg, leg, 0}, {}, {1, 1, 0}));

    // From overhead the view runs along the world's up, so the swing goes about the camera's own
    // up, which is why that comes out unchanged.
    start.eye = {0, 10, 0};
    start.up = {0, 0, -1};
    EXPECT_THAT(Play(OrbitShotParameters{TARGET_CAM_POS_START, 1, 90, 0}).back(), HasPose({-10, 0, 0}, {}, start.up));
}

TEST_P(ShotsTest, SpinTurnsAboutOneAxisAndNeverLooksAlongItsUp)
{
    // The target comes to lie one unit ahead, not the 10 it was at, and the pivot goes with it.
    EXPECT_THAT(Play(SpinShotParameters{.duration = 1, .angle = 90}).back(), HasPose(start.eye, {1, 0, 10}));
    EXPECT_THAT(HostCamera().pivot, IsNear({1, 0, 10}));

    const auto tilting = Play(SpinShotParameters{.axis = SpinShotParameters::AXIS_SIDE, .duration = 1, .angle = 90});
    EXPECT_THAT(tilting.at(2), HasPose(start.eye, {0, -halfRoot2, 10 - halfRoot2}));
    // The up turns with the view, so that looking straight down it points along -z instead of into
    // the view.
    EXPECT_THAT(tilting.at(4), HasPose(start.eye, {0, -1, 10}, {0, 0, -1}));
}

TEST_P(ShotsTest, CraneFollowsAQuarterArc)
{
    CraneShotParameters crane{.duration = 1, .upDownDistance = 2, .ratio = 1.5};
    const auto descent = Play(crane);
    // The distance from the final eye at (0, -2, 7) to the original target. The view keeps its
    // direction and takes this as its length.
    const double reach = std::sqrt(53);
    // A ratio of 1.5 makes 2 down into 3 forward. At 45 degrees of the arc the eye has gone 2 sin
    // 45° = 1.414 down but only 3 (1 - cos 45°) = 0.879 forward: the descent comes first.
    EXPECT_THAT(descent.at(2).eye, IsNear({0, -1.414, 9.121}, 1e-3));
    EXPECT_THAT(descent.at(4), HasPose({0, -2, 7}, {0, -2, 7 - reach}));
    EXPECT_THAT(descent.at(4).pivot, IsNear(descent.at(4).target));
    EXPECT_NEAR(descent.at(4).orthoHeight, 2 * reach, 1e-9);

    crane.direction = CraneShotParameters::DIRECTION_UP;
    crane.leftRightDistance = 4;
    crane.lookAtCenterOfInterest = true;
    const auto ascent = Play(crane);
    // Upward the arc is the other way round: 2.121 back but only 0.586 up by half time. The
    // sideways part is even, 2 of 4.
    EXPECT_THAT(ascent.at(2), HasPose({2, 0.586, 12.121}, {}, start.up, 1e-3));
    EXPECT_THAT(ascent.at(4), HasPose({4, 2, 13}, {}));

    // Whatever the signs, the camera lies where on the move it was said to.
    crane.ratio = -1.5;
    EXPECT_THAT(Play(crane).front(), IsSameView(start));
    crane.cameraPosition = TARGET_CAM_POS_END;
    EXPECT_THAT(Play(crane).back(), IsSameView(start));
}

TEST_P(ShotsTest, TrackSlidesInEachDirection)
{
    // Indexed by the direction's number: right, left, forward, back. Eye and target move alike.
    const Vector3 moves[] = {{5, 0, 0}, {-5, 0, 0}, {0, 0, -5}, {0, 0, 5}};
    for (std::uint32_t direction = 0; direction < 4; ++direction) {
        EXPECT_THAT(Play(TrackShotParameters{.direction = direction, .duration = 1, .distance = 5}).back(),
                    HasPose(start.eye + moves[direction], moves[direction]));
    }
    const auto passing = Play(TrackShotParameters{
        .cameraPosition = TARGET_CAM_POS_MIDDLE, .duration = 1, .distance = 5, .lookAtCenterOfInterest = true});
    EXPECT_THAT(passing.front(), HasPose({-2.5, 0, 10}, {}));
    EXPECT_THAT(passing.back(), HasPose({2.5, 0, 10}, {}));
}

TEST_P(ShotsTest, ZoomKeepsThePivotInItsPlace)
{
    start.pivot = {3, 0, 1};
    // Goes a third of the way to the pivot. The pivot was 3 aside at depth 9 and is now 2 aside at
    // depth 6, the same slope and so the same place on the screen.
    EXPECT_THAT(Play(ZoomShotParameters{.duration = 1, .zoomRatio = 1.0 / 3}).back(), HasPose({1, 0, 7}, {1, 0, 1}));
    EXPECT_NEAR(HostCamera().orthoWidth, 40.0 / 3, 1e-9);
    EXPECT_THAT(Play(ZoomShotParameters{ZoomShotParameters::DIRECTION_OUT, TARGET_CAM_POS_START, 1, 0.5}).back(),
                HasPose({-1.5, 0, 14.5}, {-1.5, 0, 1}));
    EXPECT_NEAR(HostCamera().orthoWidth, 30, 1e-9);

    // With the pivot at the eye there is no line to move along, so the camera stays put.
    start.pivot = start.eye;
    EXPECT_THAT(Play(ZoomShotParameters{.duration = 1, .zoomRatio = 0.5}).back(), IsSameView(start));
}

TEST_P(ShotsTest, OnlyAPerspectiveZoomPassesThroughItsGoal)
{
    const auto expectNearest = [&](const auto& request, double perspectiveEye) {
        // The camera with the smallest z is the one furthest along, whether it comes first, as in
        // the zooms out, or last.
        const CameraParameters nearest = std::ranges::min(Play(request), {}, [](const auto& c) { return c.eye.z; });
        // A ratio of 1.5 takes the eye from 10 to -5. The orthographic one stops at the goal,
        // within the tolerance, and so does not come to look back.
        EXPECT_NEAR(nearest.eye.z, IsOrthographic() ? 0 : perspectiveEye, 1e-5);
        EXPECT_THAT((nearest.target - nearest.eye).Normalize(), IsNear({0, 0, IsOrthographic() ? -1.0 : 1}));
    };
    expectNearest(ZoomShotParameters{ZoomShotParameters::DIRECTION_IN, TARGET_CAM_POS_START, 1, 1.5}, -5);
    // From the middle only half of the ratio of 3 lies on each side of the start, so the eye runs
    // from 25 to -5.
    expectNearest(ZoomShotParameters{ZoomShotParameters::DIRECTION_IN, TARGET_CAM_POS_MIDDLE, 1, 3}, -5);
    expectNearest(ZoomShotParameters{ZoomShotParameters::DIRECTION_OUT, TARGET_CAM_POS_MIDDLE, 1, 3}, -5);
    expectNearest(ZoomShotParameters{ZoomShotParameters::DIRECTION_OUT, TARGET_CAM_POS_END, 1, 1.5}, -5);
    expectNearest(PanZoomShotParameters{TARGET_CAM_POS_START, 1, 0, 0, 12}, -2);
}

TEST_P(ShotsTest, PanZoomSlidesWhileClosingIn)
{
    EXPECT_THAT(Play(PanZoomShotParameters{TARGET_CAM_POS_START, 1, 2, 1, 4}).back(), HasPose({2, 1, 6}, {2, 1, 0}));
    // The eye goes from 10 to 6 units away, which shrinks the width of 20 to 12.
    EXPECT_NEAR(HostCamera().orthoWidth, 12, 1e-9);
}

TEST_P(ShotsTest, ZoomRectEnlargesTheSceneAtThePivot)
{
    start.orthoWidth = 8;
    start.orthoHeight = 6;
    const ZoomRectShotParameters request{TARGET_CAM_POS_START, 1, 1, 0, 5};
    const auto cameras = Play(request);
    EXPECT_THAT(cameras.at(2), HasPose({0.5, 0, 7.5}, {0.5, 0, 6.5}));
    EXPECT_THAT(cameras.at(4), HasPose({1, 0, 5}, {1, 0, 0}));
    // The distance to the pivot is halved, which doubles the scene and makes 8 by 6 into 4 by 3.
    EXPECT_THAT(Vector2(cameras.at(4).orthoWidth, cameras.at(4).orthoHeight), IsNear(Vector2(4, 3)));

    Begin(request);
    const auto& shot = dynamic_cast<const ZoomRectShot&>(*engine.GetActiveShot());
    EXPECT_EQ(shot.GetZoomFactor(), 1);
    engine.AdvanceActiveShot(0.5);
    // Shows the camera at 0.5, the time added by the step before, when the eye is 7.5 away; its
    // own 0.25 would count in the next step.
    engine.AdvanceActiveShot(0.25);
    EXPECT_NEAR(shot.GetZoomFactor(), 10 / 7.5, 1e-9);

    start.projection = PROJECTION_ORTHOGRAPHIC;
    // An orthographic view this narrow is refused. The projection is set so that the perspective
    // runs meet this case as well.
    start.orthoWidth = 0.0003;
    ExpectEndsAtOnceUnmoved(request);
}

TEST_P(ShotsTest, TransitionSwingsAroundTheMovingTargetAndSwitchesProjectionFirst)
{
    start.projectionBlend = 0.25;
    CameraParameters end = StandardCamera(IsOrthographic() ? PROJECTION_PERSPECTIVE : PROJECTION_ORTHOGRAPHIC);
    end.eye = {20, 2, 0};
    end.target = {0, 2, 0};
    end.pivot = {4, 4, 4};
    end.fovLeft = 25;
    end.auxValue3 = 8;

    const auto cameras = Play(TransitionShotParameters{CameraToWorld(end), 1, 1});
    // The new projection is there from the first camera, while the pose is still that of the
    // start.
    EXPECT_EQ(cameras.at(0).projection, end.projection);
    EXPECT_THAT(cameras.at(0), HasPose(start.eye, start.target));
    // Angle, distance and target are blended apart: 45 of 90 degrees, 15 between 10 and 20, and a
    // target raised by 1 of 2. A straight line between the eyes would pass closer.
    EXPECT_THAT(cameras.at(2), HasPose({15 * halfRoot2, 1, 15 * halfRoot2}, {0, 1, 0}));
    EXPECT_NEAR(cameras.at(2).fovLeft, 35, 1e-9);
    // The blend is the one thing that the transition does not take from its end camera.
    end.projectionBlend = start.projectionBlend;
    EXPECT_THAT(cameras.at(4), IsSameView(end));
}

TEST_P(ShotsTest, TransitionReachesACameraThatLooksAlongItsUp)
{
    CameraParameters end = start;
    end.eye = {0, 10, 0};
    // The end's up lies along its view and cannot be used, so the up arrives at -z, the way the
    // start camera faced.
    EXPECT_THAT(Play(TransitionShotParameters{CameraToWorld(end), 1, 1}).back(), HasPose(end.eye, {}, {0, 0, -1}));
}

TEST_P(ShotsTest, KeyframesAreEvenlySpacedUnlessEachHasATime)
{
    // Two or four times for three keys do not match, so they are ignored and the keys fall at 0,
    // 0.5 and 1. At 0.75 the place is therefore midway between 2 and 10.
    for (const std::vector<double>& keyTimes : {std::vector<double>{}, {0, 1}, {0, 0.1, 0.2, 1}}) {
        const auto cameras = Play(KeyframeShotParameters{KeysAt({0, 2, 10}), keyTimes, 1});
        EXPECT_THAT(ValuesOf(cameras, &CameraParameters::auxValue1), AreNear({0, 1, 2, 6, 10}));
        EXPECT_THAT(cameras.at(3), HasPose({6, 0, 10}, {6, 0, 0}));
    }
    EXPECT_THAT(ValuesOf(Play(KeyframeShotParameters{KeysAt({7}), {}, 0.5}), &CameraParameters::auxValue1),
                AreNear({7, 7, 7}));
}

TEST_P(ShotsTest, KeyframesWaitBeforeTheFirstKeyTimeAndAfterTheLast)
{
    const auto cameras = Play(KeyframeShotParameters{KeysAt({2, 4, 8}), {0.125, 0.375, 0.5}, 1});
    // At 0.25 the shot is half way from 0.125 to 0.375, which makes 3; at 0.5 it hits the last key
    // and stays there.
    EXPECT_THAT(ValuesOf(cameras, &CameraParameters::auxValue1), AreNear({2, 3, 8, 8, 8}));

    // Only a camera that is hit exactly brings its projection along.
    EXPECT_THAT(ValuesOf(cameras, &CameraParameters::projectionBlend), AreNear({-1, -1, 0.5, 0.5, 0.5}));
}

TEST_P(ShotsTest, ProjectionTransitionBlendsWhileHoldingTheCamera)
{
    engine.Settings().useProjectionTransitions = true;
    const ProjectionType other = IsOrthographic() ? PROJECTION_PERSPECTIVE : PROJECTION_ORTHOGRAPHIC;
    const auto cameras = Play(ProjectionTransitionShotParameters{0.5, 1, other});
    // Blend 1 is orthographic and 0 perspective. The motion fraction of 0.5 ends the blend at half
    // time, and it sets out an epsilon inside the range instead of exactly at its end.
    EXPECT_THAT(ValuesOf(cameras, &CameraParameters::projectionBlend),
                IsOrthographic() ? AreNear({1 - epsilon, 0.5 - epsilon, 0, 0, 0})
                                 : AreNear({epsilon, 0.5 + epsilon, 1, 1, 1}));
    EXPECT_EQ(cameras.front().projection, other);

    Begin(ProjectionTransitionShotParameters{1, 1, other});
    // Moves the host's camera after the shot has begun. The shot puts back the camera that it
    // started with.
    engine.hostCamera.eye = {5, 5, 5};
    engine.Frame();
    EXPECT_THAT(HostCamera(), HasPose(start.eye, start.target));

    const auto unchanged = Play(ProjectionTransitionShotParameters{1, 1, start.projection});
    // With nothing to change the shot is over at its first camera, and the blend is 0 in either
    // projection.
    EXPECT_THAT(ValuesOf(unchanged, &CameraParameters::projectionBlend), ElementsAre(0));
}

} // namespace
} // namespace Orvanto::Testing
