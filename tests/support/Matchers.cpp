/*
 * Builds the matchers for vectors and cameras, and the text that their failures print. The factory
 * functions return typed matchers, so the MATCHER templates stay private to this unit.
 * Descriptions go through PrintToString, which finds the PrintTo overloads by argument-dependent
 * lookup.
 */
#include "support/Matchers.h"

#include "support/TestEngine.h"
#include "support/Violation.h"

namespace Orvanto {

using testing::PrintToString;

void PrintTo(const Vector2& v, std::ostream* out)
{
    *out << '(' << v.x << ", " << v.y << ')';
}

void PrintTo(const Vector3& v, std::ostream* out)
{
    *out << '(' << v.x << ", " << v.y << ", " << v.z << ')';
}

void PrintTo(const CameraParameters& camera, std::ostream* out)
{
    *out << "{eye " << PrintToString(camera.eye) << ", target " << PrintToString(camera.target) << ", up "
         << PrintToString(camera.up) << ", pivot " << PrintToString(camera.pivot) << ", ortho " << camera.orthoWidth
         << " x " << camera.orthoHeight << ", projection " << camera.projection << ", blend " << camera.projectionBlend
         << '}';
}

namespace Testing {
namespace {

MATCHER_P2(LiesWithin, tolerance, expected, "is within " + PrintToString(tolerance) + " of " + PrintToString(expected))
{
    *result_listener << "which is " << (arg - expected).Length() << " away";
    // The limit itself still matches. A distance that is NaN compares false, so it doesn't.
    return (arg - expected).Length() <= tolerance;
}

MATCHER_P2(HasDirection, tolerance, expected, "points along " + PrintToString(expected))
{
    // Normalizes copies, so that length drops out: (0, 0, 5) and (0, 0, 1) differ by 0. The
    // tolerance is the distance between unit vectors, about 1.41 for a right angle.
    return (Vector3(arg).Normalize() - Vector3(expected).Normalize()).Length() <= tolerance;
}

MATCHER_P(ShowsView, expected, "is " + PrintToString(expected))
{
    // Finiteness comes first, so the comparison isn't reached with a NaN in `arg`.
    return IsFiniteCamera(arg) && CameraCheckEqual(&arg, &expected);
}

} // namespace

void ReportViolation(const std::string& what)
{
    // Not fatal: the test runs on after it, so callers must still leave a usable state.
    ADD_FAILURE() << what;
}

testing::Matcher<const Vector2&> IsNear(const Vector2& expected, double tolerance)
{
    return LiesWithin(tolerance, expected);
}

testing::Matcher<const Vector3&> IsNear(const Vector3& expected, double tolerance)
{
    return LiesWithin(tolerance, expected);
}

testing::Matcher<const Vector3&> PointsAlong(const Vector3& expected, double tolerance)
{
    return HasDirection(tolerance, expected);
}

testing::Matcher<const CameraParameters&> IsSameView(const CameraParameters& expected)
{
    return ShowsView(expected);
}

} // namespace Testing
} // namespace Orvanto
