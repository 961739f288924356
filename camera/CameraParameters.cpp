/*
 * Compares cameras, turns a pixel into a ray and takes the roll out of a camera. Rays and aspect
 * ratio can be taken over by two hooks that the whole process shares; without a hook, rays come
 * from the built-in calculation and the aspect ratio is left alone.
 */
#include <Orvanto/camera/CameraParameters.h>

#include "camera/Geometry.h"

namespace Orvanto {
namespace {

// Initialised at compile time, so the setters may run during static initialisation. The pointers
// are not owned, and null removes a hook.
constinit AspectRatioAdjuster* aspectRatioAdjuster = nullptr;
constinit ScreenRayProvider* screenRayProvider = nullptr;

// The squared distance is compared, so the tolerance on the distance itself is the square root of
// `epsilon`.
bool Differ(const Vector3& a, const Vector3& b)
{
    return (a - b).LengthSquared() > epsilon;
}

bool Differ(double a, double b)
{
    return std::abs(a - b) > epsilon;
}

/// Neither along the unit `axis` nor square to it.
bool IsOblique(const Vector3& direction, const Vector3& axis)
{
    const double cosine = std::abs(direction.Dot(axis));
    return epsilon < cosine && cosine < 1 - epsilon;
}

} // namespace

// Leaves the origin and direction as the caller passed them.
void ScreenRayProvider::GetScreenRay(int, int, int, int, const CameraParameters&, Vector3&, Vector3&) {}

void SetAspectRatioAdjuster(AspectRatioAdjuster* adjuster)
{
    aspectRatioAdjuster = adjuster;
}

void SetScreenRayProvider(ScreenRayProvider* provider)
{
    screenRayProvider = provider;
}

// A null camera equals nothing, not even another null. The blend is compared exactly, so that its
// smallest step counts as a change.
bool CameraCheckEqual(const CameraParameters* a, const CameraParameters* b)
{
    if (!a || !b) {
        return false;
    }
    return !Differ(a->eye, b->eye) && !Differ(a->target, b->target) && !Differ(a->up, b->up) &&
           !Differ(a->pivot, b->pivot) && a->projection == b->projection && a->projectionBlend == b->projectionBlend &&
           std::ranges::none_of(lensValues, [&](auto value) { return Differ(a->*value, b->*value); });
}

void GetScreenRay(int x, int y, int width, int height, const CameraParameters& camera, Vector3& origin,
                  Vector3& direction)
{
    if (screenRayProvider) {
        screenRayProvider->GetScreenRay(x, y, width, height, camera, origin, direction);
        return;
    }

    // Stays zero for an empty viewport, which gives the ray along the view axis.
    Vector3 offset;
    if (width > 0 && height > 0) {
        const ViewFrame frame(camera);
        const ViewSlopes slopes(camera);
        // Runs from -left at x = 0 to +right at x = `width`: with both slopes 1 and 800 pixels, x
        // = 600 gives 2 * 600 / 800 - 1 = 0.5. `y` counts up from the bottom edge in the same way.
        const double rightward = slopes.Extent().x * x / width - slopes.left;
        const double upward = slopes.Extent().y * y / height - slopes.bottom;
        offset = (frame.right * rightward + frame.up * upward) * frame.distance;
    }
    origin = IsOrthographic(camera) ? camera.eye + offset : camera.eye;
    // Not normalised: in perspective it ends in the plane through the target.
    direction = IsOrthographic(camera) ? ViewVector(camera) : ViewVector(camera) + offset;
}

void AdjustForAspectRatio(const CameraParameters& camera, int width, int height, double& horizontal, double& vertical)
{
    if (aspectRatioAdjuster) {
        aspectRatioAdjuster->AdjustForAspectRatio(camera, width, height, horizontal, vertical);
    }
}

bool AlignCameraToUpDirection(CameraParameters& camera, const Vector3& up)
{
    const Vector3 axis = Unit(up);
    const Vector3 view = Unit(ViewVector(camera));
    // An up or a view that is along the axis, square to it or zero leaves the camera untouched.
    if (!IsOblique(Unit(camera.up), axis) || !IsOblique(view, axis)) {
        return false;
    }
    // The new up need not have unit length: for the axis (0, 0, 1) and the view (0.6, 0, -0.8) it
    // is (0.48, 0, 0.36), of length 0.6.
    camera.up = LevelledUp(view, camera.up, axis);
    return true;
}

} // namespace Orvanto
