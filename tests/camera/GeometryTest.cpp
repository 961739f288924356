/*
 * Pins down the conventions of the vector, box, plane, quaternion and camera functions with small
 * cases worked out by hand. Signs, corner order, open edges and thresholds are checked by value,
 * since callers build on them. The cases hold mostly plain inputs and results, and one test sends
 * random cameras through the quaternion functions together. The camera tests at the end share a
 * standard camera at z 10 that looks at the origin with sides opening by 45 degrees.
 */
#include "support/Matchers.h"
#include "support/TestEngine.h"

#include <Orvanto/camera/Plane3D.h>
#include <Orvanto/camera/Quaternion.h>

#include <random>

namespace Orvanto::Testing {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;
using testing::FieldsAre;

constexpr double pi = Math::PI;

auto IsQuaternion(double w, double x, double y, double z)
{
    // FieldsAre matches by position, so this relies on the members being declared in the order w,
    // x, y, z.
    return FieldsAre(DoubleNear(w, 1e-12), DoubleNear(x, 1e-12), DoubleNear(y, 1e-12), DoubleNear(z, 1e-12));
}

TEST(VectorTest, TooShortAVectorHasNoDirection)
{
    // The limit for a direction lies between 1e-8 and 2e-7. Below it the result is a zero vector
    // and not a division by almost nothing.
    EXPECT_EQ(Vector3(1e-8, 0, 0).Normalize(), Vector3::Zero);
    EXPECT_EQ(Vector3(2e-7, 0, 0).Normalize(), Vector3(1, 0, 0));
    EXPECT_EQ(Vector2(1e-8, 0).Normalize(), Vector2());
    EXPECT_EQ(Vector2(3, 4).Normalize(), Vector2(0.6, 0.8));

    EXPECT_EQ(Vector3(1e-3, 0, 0).preventCollapse(), Vector3(1e-3, 0, 0));
    // Short but usable vectors are stretched to length 1. Longer ones such as 1e-3 stay as they
    // are, and hopeless ones become zero.
    EXPECT_EQ(Vector3(1e-4, 0, 0).preventCollapse(), Vector3(1, 0, 0));
    EXPECT_EQ(Vector3(1e-8, 0, 0).preventCollapse(), Vector3::Zero);
}

TEST(VectorTest, AngleIsPositiveClockwise)
{
    const struct {
        Vector3 other, axis;
        double angle;
    } cases[] = {
        {{0, 1, 0}, {0, 0, 1}, -pi / 2},      {{0, 1, 0}, {0, 0, -1}, pi / 2},  {{0, 1, 0}, {1, 0, 0}, pi / 2},
        {{-1, 1, 0}, {0, 0, 1}, -3 * pi / 4}, {{2, 0, 0}, {0, 0, 1}, 0},        {{-2, 0, 0}, {0, 0, 1}, pi},
        {{0, 0, 0}, {0, 0, 1}, pi},           {{1, 1e-6, 0}, {0, 0, -1}, 1e-6},
    };
    for (const auto& [other, axis, angle] : cases) {
        // For the angle of 1e-6, an arc cosine of the dot product would lose far more than this
        // tolerance to rounding.
        EXPECT_NEAR(Vector3(1, 0, 0).FindAngleWith(other, axis), angle, 1e-15) << testing::PrintToString(other);
    }
}

TEST(BoxTest, RectangleHoldsItsMinimumEdgesOnly)
{
    const Box2 box({0, 0}, {1, 2});
    // The minimum corner is inside and the maximum edges are not, so boxes laid edge to edge share
    // no point.
    EXPECT_TRUE(box.IsPointInside({-1, -2}));
    EXPECT_FALSE(box.IsPointInside({1, 0}));
    EXPECT_FALSE(box.IsPointInside({0, 2}));

    Vector2 local;
    // The coordinates are written even when the answer is false. They are in units of the
    // half-sizes: 2 / 1 and -1 / 2.
    EXPECT_FALSE(box.GetLocalCoords({2, -1}, local));
    EXPECT_EQ(local, Vector2(2, -0.5));

    float flat[8];
    float raised[12];
    box.ToArray(flat);
    box.ToArray(raised, 7);
    EXPECT_THAT(flat, ElementsAre(-1, -2, -1, 2, 1, 2, 1, -2));
    EXPECT_THAT(raised, ElementsAre(-1, -2, 7, -1, 2, 7, 1, 2, 7, 1, -2, 7));
}

TEST(BoxTest, TurnedBoxSquaresItsAxesAndKeepsItsCornersCurrent)
{
    // The first axis only loses its length and becomes y. The second is squared against it and
    // becomes -x, and the third ends up along z whatever was passed. The half-sizes are therefore
    // 2 in x, 1 in y and 3 in z.
    Box3 box({}, {1, 2, 3}, {0, 2, 0}, {-1, 1, 0}, {9, 9, 9});
    box.SetCenter({10, 0, 0});
    // The bits of the number choose the sides: 5 is plus on the first and third axes and minus on
    // the second. As that one is -x, the corner lies at 10 + 2.
    EXPECT_THAT(box.GetCorner(5), IsNear({12, 1, 3}));
    EXPECT_TRUE(box.IsPointInside({11.9, 0.9, -2.9}));
    EXPECT_FALSE(box.IsPointInside({10, 1, 0}));

    for (int face = 0; face < 6; ++face) {
        const auto corner = [&](int i) { return box.GetCornerByFaceID(face, i); };
        // The corners are taken backwards because a plane faces the side from which its points run
        // clockwise. The centre behind every plane thus means that corners 0, 1, 2 run
        // counterclockwise seen from outside.
        const Plane3D plane(corner(2), corner(1), corner(0));
        EXPECT_NEAR(plane.Distance(corner(3)), 0, 1e-12);
        EXPECT_LT(plane.Distance(box.GetCenter()), 0) << "face " << face << " winds the wrong way";
    }
}

TEST(PlaneTest, FacesTheSideFromWhichItsPointsRunClockwise)
{
    Plane3D plane({0, 0, 0}, {1, 0, 0}, {0, 1, 0});
    // Seen from positive z these points run counterclockwise, so the normal is -z.
    EXPECT_EQ(plane.Distance({0, 0, 2}), -2);
    EXPECT_EQ(plane.validity, 1);
    // A zero normal describes no plane, and validity says so.
    plane.SetNormalAndPoint({}, {});
    EXPECT_EQ(plane.validity, 0);
}

TEST(MathTest, Curves)
{
    EXPECT_EQ(Math::LinearClamp(2, 1, 3), 0.5);
    // Half a cosine wave: (1 - cos 45) / 2.
    EXPECT_NEAR(Math::EaseClamp(0.25, 0, 1), 0.146447, 1e-6);
    EXPECT_EQ(Math::EaseClamp(7, 0, 1), 1);
    // The normal density at 3 for a mean of 1 and a deviation of 2.
    EXPECT_NEAR(Math::GaussianSample(3, 1, 2), 0.120985, 1e-6);
}

TEST(QuaternionTest, WorkedValues)
{
    const double half = std::sqrt(0.5);
    const Quaternion quarterTurn{half, 0, 0, half};
    // The sign to remember: a quarter turn about z takes x to -y here, not to y.
    EXPECT_THAT(RotateVectorByQuaternion(quarterTurn, {1, 0, 0}), IsNear({0, -1, 0}));
    // Nothing is normalized on the way. The results are 1 - 2 * 1 * 1 = -1 and -2 * 2 * 1 = -4, so
    // callers must pass a unit quaternion to get a pure rotation.
    EXPECT_THAT(RotateVectorByQuaternion({2, 0, 0, 1}, {1, 0, 0}), IsNear({-1, -4, 0}));
    EXPECT_THAT(MultiplyQuaternions({1, 2, 3, 4}, {5, 6, 7, 8}), IsQuaternion(-60, 12, 30, 24));
    // The second quaternion is the quarter turn with its signs flipped, which is the same
    // rotation. The short way must be taken, and half of 90 degrees appears as pi / 8.
    EXPECT_THAT(SlerpQuaternions({1, 0, 0, 0}, {-half, 0, 0, -half}, 0.5),
                IsQuaternion(std::cos(pi / 8), 0, 0, std::sin(pi / 8)));

    const Vector3 cyclic[] = {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}};
    EXPECT_THAT(QuaternionFromRotationMatrix(cyclic), IsQuaternion(0.5, 0.5, 0.5, 0.5));

    Quaternion tiny{1e-6, 0, 0, 0};
    NormalizeQuaternion(tiny);
    // Too short to normalize, so it becomes zero.
    EXPECT_THAT(tiny, IsQuaternion(0, 0, 0, 0));
}

TEST(QuaternionTest, AnyCameraComesBackFromItsOrientation)
{
    // The constant seed makes a failure repeatable, though another standard library may draw other
    // numbers from the distribution.
    std::mt19937 random(1);
    std::normal_distribution<double> any;
    for (int i = 0; i < 200; ++i) {
        const CameraParameters camera{.target = {any(random), any(random), any(random)},
                                      .up = {any(random), any(random), any(random)}};
        const Quaternion q = OrientationFromCamera(camera);
        // Blending a rotation with itself has an angle of 0 between the ends, so a division by its
        // sine would give NaN.
        const Quaternion same = SlerpQuaternions(q, q, 0.3);
        // In the camera's own frame x is the view and z is the right. The eye is at the origin, so
        // the target is also the view direction.
        ASSERT_THAT(RotateVectorByQuaternion(same, {1, 0, 0}), PointsAlong(camera.target));
        ASSERT_THAT(RotateVectorByQuaternion(same, {0, 0, 1}), PointsAlong(camera.target.Cross(camera.up)));
    }
}

TEST(CameraTest, EqualityToleratesRoundingAndNothingElse)
{
    const struct {
        void (*change)(CameraParameters&);
        bool equal;
    } cases[] = {
        {[](CameraParameters& c) { c.autoProjection = true; }, true},
        {[](CameraParameters& c) { c.eye.x += 3e-4; }, true},
        {[](CameraParameters& c) { c.pivot.x += 4e-4; }, false},
        {[](CameraParameters& c) { c.fovLeft += 1e-7; }, true},
        {[](CameraParameters& c) { c.auxValue3 += 2e-7; }, false},
        {[](CameraParameters& c) { c.projectionBlend += 1e-12; }, false},
        {[](CameraParameters& c) { c.projection = PROJECTION_ORTHOGRAPHIC; }, false},
    };
    const CameraParameters camera = StandardCamera();
    for (const auto& [change, equal] : cases) {
        CameraParameters changed = camera;
        change(changed);
        EXPECT_EQ(CameraCheckEqual(&camera, &changed), equal) << testing::PrintToString(changed);
    }
    EXPECT_FALSE(CameraCheckEqual(nullptr, &camera));
}

TEST(CameraTest, ScreenRays)
{
    Vector3 origin;
    Vector3 direction;
    // The ray for y 100 goes up, so y counts from the bottom. The direction isn't normalized: it
    // reaches to the plane of the target, 10 ahead.
    GetScreenRay(0, 100, 100, 100, StandardCamera(), origin, direction);
    EXPECT_THAT(origin, IsNear({0, 0, 10}));
    EXPECT_THAT(direction, IsNear({-10, 10, -10}));

    GetScreenRay(0, 100, 100, 100, StandardCamera(PROJECTION_ORTHOGRAPHIC), origin, direction);
    // In an orthographic view the origin moves across the screen and the direction stays the same.
    EXPECT_THAT(origin, IsNear({-10, 10, 10}));
    EXPECT_THAT(direction, IsNear({0, 0, -10}));

    // A viewport without size must not lead to a division by zero. It gets the ray through the
    // middle.
    GetScreenRay(5, 5, 0, 0, StandardCamera(), origin, direction);
    EXPECT_THAT(direction, IsNear({0, 0, -10}));
}

TEST(CameraTest, RayThroughAnEdgeHasItsHalfAngleWhateverTheUp)
{
    CameraParameters camera = StandardCamera();
    // The view now slopes down by 45 degrees while the up is still y. If that up were used without
    // being squared to the view, the angle would not come out as 30.
    camera.eye = {0, 10, 10};
    camera.fovBottom = 30;
    Vector3 origin;
    Vector3 direction;
    GetScreenRay(50, 0, 100, 100, camera, origin, direction);
    EXPECT_NEAR(direction.FindAngleWith(-camera.eye, {-1, 0, 0}) * Math::RAD_TO_DEG, 30, 1e-9);
}

TEST(CameraTest, HostMayTakeOverRays)
{
    // The base class writes nothing, so untouched outputs prove that the engine leaves the whole
    // job to the provider.
    ScreenRayProvider silent;
    SetScreenRayProvider(&silent);
    Vector3 origin(7);
    Vector3 direction(8);
    GetScreenRay(0, 0, 100, 100, StandardCamera(), origin, direction);
    // The provider is global and this one is local, so it has to be removed before the test ends.
    SetScreenRayProvider(nullptr);
    EXPECT_EQ(origin, Vector3(7));
    EXPECT_EQ(direction, Vector3(8));
}

TEST(CameraTest, LevellingKeepsACameraUpsideDown)
{
    for (const double sign : {1, -1}) {
        CameraParameters camera{.target = {0, -0.6, -0.8}, .up = Vector3(0.1, 0.8, -0.6) * sign};
        EXPECT_TRUE(AlignCameraToUpDirection(camera, {0, 1, 0}));
        // Taking the view's part out of y leaves {0, 1 - 0.36, -0.48}. The sign follows the old
        // up, so a camera on its head stays that way.
        EXPECT_THAT(camera.up, IsNear(Vector3(0, 0.64, -0.48) * sign));
    }
    CameraParameters lookingDown{.target = {0, -1, 0}, .up = {0.6, 0.8, 0}};
    // A view along the up has no level position, so the call reports failure and leaves the camera
    // alone.
    EXPECT_FALSE(AlignCameraToUpDirection(lookingDown, {0, 1, 0}));
    EXPECT_EQ(lookingDown.up, Vector3(0.6, 0.8, 0));
}

} // namespace
} // namespace Orvanto::Testing
