/*
 * Checks how the engine chooses the bounds it works with and how it places a camera so that a
 * sphere or a box just fills the view. SceneEngine stands in for a host that supplies its bounds
 * through a hook, so a test changes radius and centre and lets the engine fetch them. Some tests
 * call the fit functions directly on a camera of their own, while others let the engine fly its
 * host camera and call Settle before looking. The last ones check when the scene or the pivot
 * counts as out of view.
 */
#include "support/Matchers.h"
#include "support/TestEngine.h"

namespace Orvanto::Testing {
namespace {

/// A host that knows its scene's bounds only when asked for them.
struct SceneEngine : TestEngine {
    void RecalculateGlobalBounds() override
    {
        Settings().globalBoundRadius = radius;
        Settings().globalBoundCentre = centre;
        // The cube that encloses the sphere: the radius is its half-size on each axis.
        Settings().globalBoundBox = Box3(centre, Vector3(radius));
    }

    double radius = 1;
    Vector3 centre;
};

/// How far inside each of the four sides of a perspective view a point lies.
std::array<double, 4> Clearances(const CameraParameters& camera, const Vector3& point)
{
    const Vector3 forward = (camera.target - camera.eye).Normalize();
    const Vector3 right = forward.Cross(camera.up).Normalize();
    // Rebuilt from the other two axes, because camera.up need not be at right angles to the view.
    const Vector3 up = right.Cross(forward);
    const auto inside = [&](const Vector3& outward, double degrees) {
        const double angle = degrees * Math::DEG_TO_RAD;
        // Signed distance from a plane through the eye, positive on the inner side. A point on the
        // edge itself lies along forward * cos + outward * sin, for which the two products cancel
        // to 0.
        return (point - camera.eye).Dot(forward * std::sin(angle) - outward * std::cos(angle));
    };
    // Opposite sides are neighbours in the result: left and right, then bottom and top. The
    // tightness check below adds them up in these pairs.
    return {inside(-right, camera.fovLeft), inside(right, camera.fovRight), inside(-up, camera.fovBottom),
            inside(up, camera.fovTop)};
}

class FittingTest : public testing::Test {
protected:
    SceneEngine engine;
    // Refers into the engine, so the engine has to be declared first.
    ApplicationParameters& settings = engine.Settings();
    CameraParameters camera = StandardCamera();
    Vector3 up{0, 1, 0};
};

TEST_F(FittingTest, WorkingBoundsFollowSelectionThenFrameUnlessLocked)
{
    engine.radius = 5;
    engine.centre = {1, 2, 3};
    const auto expectSphere = [&](double radius, const Vector3& centre) {
        engine.RecalculateSceneBounds();
        EXPECT_EQ(settings.sceneBoundRadius, radius);
        EXPECT_EQ(settings.sceneBoundCentre, centre);
    };
    expectSphere(5, {1, 2, 3});

    settings.useWorldFrame = false;
    // Without the world frame and with no sphere set for the user's own, the global radius is used
    // around the origin.
    expectSphere(5, {});
    engine.SetUCSBoundingSphere(2, {7, 0, 0});
    expectSphere(2, {7, 0, 0});

    engine.SetGeometrySelection(3, {0, 4, 0});
    // A selection moves the pivot at once, before the bounds are worked out again.
    EXPECT_EQ(engine.hostCamera.pivot, Vector3(0, 4, 0));
    expectSphere(3, {0, 4, 0});

    settings.lockToSelection = true;
    engine.ResetGeometrySelection();
    // The lock keeps the sphere of a selection that has just been reset, until the scene sphere
    // itself is reset below.
    expectSphere(3, {0, 4, 0});
    engine.ResetSceneBoundingSphere();
    expectSphere(2, {7, 0, 0});

    settings.lockToSelection = false;
    engine.ResetUCSBoundingSphere();
    // Resetting the frame's sphere also brings back the global centre, although useWorldFrame was
    // set to false earlier and isn't set again here.
    expectSphere(5, {1, 2, 3});
}

TEST_F(FittingTest, EmptySelectionBoxStandsForTheGlobalOneAtTheGivenCentre)
{
    engine.radius = 5;
    engine.SetBoundingBoxSelection(Box3({}, {}), {1, 0, 0});
    engine.RecalculateSceneBounds();
    // The box has no size, so the global half-size of 5 is used around {1, 0, 0}, which puts the
    // corner at {6, 5, 5}.
    EXPECT_EQ(settings.sceneBoundBox.GetCorner(7), Vector3(6, 5, 5));
    EXPECT_EQ(engine.camerasApplied, 0);
}

TEST_F(FittingTest, UnitShapesInBothProjections)
{
    for (const ProjectionType projection : {PROJECTION_PERSPECTIVE, PROJECTION_ORTHOGRAPHIC}) {
        camera = StandardCamera(projection);
        // Makes the orthographic view 40 by 20, so that its 2 to 1 shape can be seen to survive
        // the fits.
        camera.orthoWidth = 40;
        EXPECT_TRUE(engine.FitBoundingSphereToView({}, 1, {0, 0, -1}, up, camera));
        // The sides open by 45 degrees, so a sphere of radius 1 touches them from 1 / sin 45 away.
        // Its diameter of 2 sets the height, and the width follows as 4.
        EXPECT_THAT(camera.eye, IsNear({0, 0, std::sqrt(2)}));
        EXPECT_THAT(camera.target, IsNear(Vector3()));
        EXPECT_THAT(Vector2(camera.orthoWidth, camera.orthoHeight), IsNear(Vector2(4, 2)));

        // The centre passed first wins over the box's own {5, 5, 5}. The front face lies at z 1
        // and is 3 wide to either side, which at 45 degrees needs 3 more, so the eye is at 4.
        EXPECT_TRUE(engine.FitBoundingBoxToView({}, Box3({5, 5, 5}, {3, 1, 1}), {0, 0, -1}, up, camera));
        EXPECT_THAT(camera.eye, IsNear({0, 0, 4}));
        EXPECT_THAT(Vector2(camera.orthoWidth, camera.orthoHeight), IsNear(Vector2(6, 3)));
    }
}

TEST_F(FittingTest, LopsidedViewTouchesTheBoundsOnTwoOppositeSides)
{
    const Vector3 centre(3, -2, 1);
    const Box3 box(centre, {2, 1, 3}, {1, 1, 0}, {0, 1, 1}, {});
    // The order is left, right, bottom, top. In the last set the left side leans 5 degrees to the
    // right, so the line of sight itself is outside the view.
    const std::array<double, 4> openings[] = {{10, 30, 50, 25}, {55, 30, 5, 20}, {-5, 40, 30, 30}};
    for (const auto& [left, right, bottom, top] : openings) {
        camera = {.eye = {9, 9, 9}, .fovLeft = left, .fovRight = right, .fovTop = top, .fovBottom = bottom};
        const auto expectTight = [](const std::array<double, 4>& gaps, double wanted) {
            EXPECT_NEAR(std::ranges::min(gaps), wanted, 1e-9);
            // No gap may be below the wanted one, so a pair that adds up to twice that has both of
            // its sides touching. This shows that the view is centred as well as near enough.
            EXPECT_NEAR(std::min(gaps[0] + gaps[1], gaps[2] + gaps[3]), 2 * wanted, 1e-9);
        };

        // Set again for each round, because the fit takes the up by reference and can replace it.
        up = {0, 0, 1};
        ASSERT_TRUE(engine.FitBoundingBoxToView(centre, box, {1, 2, -1}, up, camera));
        // Starting from the centre does no harm, since it lies between the corners and can't be
        // nearer to a side than all of them.
        std::array<double, 4> gaps = Clearances(camera, centre);
        for (int corner = 0; corner < 8; ++corner) {
            std::ranges::transform(gaps, Clearances(camera, box.GetCorner(corner)), gaps.begin(), Math::Min);
        }
        expectTight(gaps, 0);

        ASSERT_TRUE(engine.FitBoundingSphereToView(centre, 2, {1, 2, -1}, up, camera));
        // A sphere touches a side when its centre is one radius, here 2, away from it.
        expectTight(Clearances(camera, centre), 2);
        EXPECT_EQ(camera.orthoWidth, 0);
    }
}

TEST_F(FittingTest, ViewAlongTheUpGetsAnotherUp)
{
    EXPECT_TRUE(engine.FitBoundingBoxToView({}, Box3(), {0, -1, 0}, up, camera));
    // The up was parallel to the view and gave no sideways direction, so the caller gets the
    // replacement back in its own variable.
    EXPECT_THAT(up, IsNear({1, 0, 0}));
    EXPECT_THAT(camera.eye, IsNear({0, 2, 0}));
}

TEST_F(FittingTest, FitThatCannotBeComputedChangesNothing)
{
    // In turn: no radius, no direction, an infinite radius, a box without size and a box seen from
    // no direction.
    EXPECT_FALSE(engine.FitBoundingSphereToView({}, 0, {0, 0, -1}, up, camera));
    EXPECT_FALSE(engine.FitBoundingSphereToView({}, 1, {}, up, camera));
    EXPECT_FALSE(engine.FitBoundingSphereToView({}, INFINITY, {0, 0, -1}, up, camera));
    EXPECT_FALSE(engine.FitBoundingBoxToView({}, Box3({}, {}), {0, 0, -1}, up, camera));
    EXPECT_FALSE(engine.FitBoundingBoxToView({}, Box3(), {}, up, camera));
    EXPECT_THAT(camera, IsSameView(StandardCamera()));
}

TEST_F(FittingTest, LineSeenEndOnKeepsTheOrthographicSize)
{
    camera = StandardCamera(PROJECTION_ORTHOGRAPHIC);
    const CameraParameters start = camera;
    // From the end the line has neither width nor height, so there is nothing to derive a size
    // from. The fit still succeeds and centres the target.
    EXPECT_TRUE(engine.FitBoundingBoxToView({3, 0, 0}, Box3({}, {0, 0, 2}), {0, 0, -1}, up, camera));
    EXPECT_THAT(camera.target, IsNear({3, 0, 0}));
    EXPECT_EQ(camera.orthoWidth, start.orthoWidth);
    EXPECT_EQ(camera.orthoHeight, start.orthoHeight);
}

TEST_F(FittingTest, FitAllFliesToTheChosenShape)
{
    engine.centre = {5, 0, 0};
    engine.Frame();
    EXPECT_TRUE(engine.FitAllToView());
    // The fit is flown as a shot, so the host camera arrives only after Settle.
    engine.Settle();
    EXPECT_THAT(engine.hostCamera.eye, IsNear({5, 0, std::sqrt(2)}));

    settings.globalBoundGeometry = ApplicationParameters::BOUND_GEOMETRY_BOX;
    engine.SetBoundingBoxSelection(Box3(), {0, 7, 0});
    EXPECT_TRUE(engine.FitSelectionToView());
    engine.Settle();
    // The nearest face is at z 1 and needs 1 more, which makes 2. A sphere of radius 1 would give
    // the square root of 2.
    EXPECT_THAT(engine.hostCamera.eye, IsNear({0, 7, 2}));
    EXPECT_THAT(engine.hostCamera.pivot, IsNear({0, 7, 0}));
}

TEST_F(FittingTest, SceneIsOutsideOnlyWhenNoneOfItShows)
{
    const struct {
        ProjectionType projection;
        Vector3 centre;
        bool outside;
    } cases[] = {
        {PROJECTION_PERSPECTIVE, {0, 0, -1e6}, false},  {PROJECTION_PERSPECTIVE, {11.4, 0, 0}, false},
        {PROJECTION_PERSPECTIVE, {11.5, 0, 0}, true},   {PROJECTION_PERSPECTIVE, {0, -11.5, 0}, true},
        {PROJECTION_PERSPECTIVE, {0, 0, 10.5}, false},  {PROJECTION_ORTHOGRAPHIC, {0, 0, 11.1}, true},
        {PROJECTION_ORTHOGRAPHIC, {0, 10.9, 0}, false}, {PROJECTION_ORTHOGRAPHIC, {-11.1, 0, -50}, true},
    };
    // The sphere has radius 1 and the eye is at z 10. In perspective a centre at x 11.4 is 1.4 *
    // cos 45 = 0.99 beyond the side, so a sliver shows, while 11.5 gives 1.06. The orthographic
    // view reaches 10 to each side, so 10.9 still shows and 11.1 doesn't. Behind the eye the same
    // radius decides, and there is no limit to the distance ahead.
    for (const auto& [projection, centre, outside] : cases) {
        engine.centre = centre;
        EXPECT_EQ(engine.IsSceneOutsideView(StandardCamera(projection)), outside) << testing::PrintToString(centre);
    }
}

TEST_F(FittingTest, PivotOutOfSightComesBackToTheScene)
{
    // The first point is behind the eye at z 10. The second is 30 ahead but 100 to the side, where
    // the view reaches 30.
    for (const Vector3& lost : {Vector3(0, 0, 15), Vector3(100, 0, -20)}) {
        engine.hostCamera.pivot = lost;
        EXPECT_TRUE(engine.ConstrainPivotToViewport());
        EXPECT_THAT(engine.hostCamera.pivot, IsNear(Vector3()));
        // The pivot is in sight by now, so a second call has nothing to do.
        EXPECT_FALSE(engine.ConstrainPivotToViewport());
    }

    engine.hostCamera = StandardCamera(PROJECTION_ORTHOGRAPHIC);
    engine.hostCamera.pivot = {15, 0, 0};
    EXPECT_FALSE(engine.ConstrainPivotToViewport());

    struct Narrowing : AspectRatioAdjuster {
        void AdjustForAspectRatio(const CameraParameters&, int, int, double& horizontal, double&) override
        {
            // Half of the horizontal extent is enough to put the pivot at x 15 out of sight.
            horizontal /= 2;
        }
    } narrowing;
    SetAspectRatioAdjuster(&narrowing);
    EXPECT_TRUE(engine.ConstrainPivotToViewport());
    // The adjuster is set globally and lives on this stack, so it must be taken out before the
    // test returns. An ASSERT above this line could skip that.
    SetAspectRatioAdjuster(nullptr);
}

} // namespace
} // namespace Orvanto::Testing
