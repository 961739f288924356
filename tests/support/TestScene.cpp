/*
 * Casts rays against axis-aligned blocks and maps points to pixels and back with arithmetic of its
 * own. The public methods that deal with pixels build a `View` from the camera as it is at that
 * moment, so nothing goes stale when the camera moves. `SurfaceAt` unprojects a pixel into a ray
 * and leaves the search to `Intersect`, while `Project` runs the same window arithmetic the other
 * way.
 */
#include "support/TestScene.h"

#include "support/TestEngine.h"

#include <cmath>

namespace Orvanto::Testing {
namespace {

/// The host's view, described by the rectangle that it shows at each depth.
struct View {
    explicit View(CameraOperations& engine)
        : pixels(engine.GetApplicationParameters().viewportWidth, engine.GetApplicationParameters().viewportHeight)
    {
        // A test host looks at its own camera, which the library must not see it read: that would show in its log.
        if (const auto* host = dynamic_cast<const TestEngine*>(&engine)) {
            camera = host->hostCamera;
        } else {
            engine.UpdateCameraParameters(camera);
        }
        // The camera's up may lean towards the view, so up is rebuilt at right angles. It must not
        // be parallel to the view, or `right` has no direction.
        forward = (camera.target - camera.eye).Normalize();
        right = forward.Cross(camera.up).Normalize();
        up = right.Cross(forward);
    }

    // In `right` and `up` coordinates from the eye. A perspective window grows with depth: 45
    // degrees to each side reach 1 at depth 1 and 3 at depth 3.
    Box2 WindowAt(double depth) const
    {
        if (camera.projection == PROJECTION_ORTHOGRAPHIC) {
            return {{}, Vector2(camera.orthoWidth, camera.orthoHeight) * 0.5};
        }
        const auto reach = [depth](double degrees) { return depth * std::tan(degrees * Math::DEG_TO_RAD); };
        const Vector2 lower(-reach(camera.fovLeft), -reach(camera.fovBottom));
        const Vector2 upper(reach(camera.fovRight), reach(camera.fovTop));
        return {(upper + lower) * 0.5, (upper - lower) * 0.5};
    }

    Vector3 Unproject(const Vector2& pixel, double depth) const
    {
        const Box2 window = WindowAt(depth);
        const double x = Math::LinearInterp(pixel.x / pixels.x, window.Min().x, window.Max().x);
        const double y = Math::LinearInterp(pixel.y / pixels.y, window.Min().y, window.Max().y);
        return camera.eye + right * x + up * y + forward * depth;
    }

    Vector2 pixels;
    CameraParameters camera;
    Vector3 forward;
    Vector3 right;
    Vector3 up;
};

bool LiesOnFace(const TestScene::Block& block, int axis, const Vector3& point)
{
    // The face's own axis is left out, because rounding may put the point slightly off its plane.
    const auto within = [&](int i) { return std::abs(point[i] - block.center[i]) <= block.halfSize[i]; };
    return within((axis + 1) % 3) && within((axis + 2) % 3);
}

} // namespace

std::optional<SurfacePoint> TestScene::Intersect(const Vector3& origin, const Vector3& direction) const
{
    std::optional<SurfacePoint> nearest;
    double nearestDistance = Math::MAX_VALUE;
    for (const Block& block : blocks) {
        for (int axis = 0; axis < 3; ++axis) {
            Vector3 normal;
            // A ray enters through the face that looks against it. From z = 10 straight down onto
            // a face at z = 2 the distance is 8. A ray parallel to the face divides by zero, and
            // the infinity or NaN fails the comparisons below.
            normal[axis] = direction[axis] > 0 ? -1 : 1;
            const double face = block.center[axis] + normal[axis] * block.halfSize[axis];
            const double distance = (face - origin[axis]) / direction[axis];
            const Vector3 point = origin + direction * distance;
            if (distance > 0 && distance < nearestDistance && LiesOnFace(block, axis, point)) {
                nearestDistance = distance;
                nearest = {point, normal};
            }
        }
    }
    return nearest;
}

std::optional<SurfacePoint> TestScene::SurfaceAt(const Vector2& pixel) const
{
    const View view(engine);
    const Vector3 origin = view.Unproject(pixel, 0);
    // At depth 0 a perspective window shrinks to the eye, so all its rays start there.
    // Orthographic rays start side by side and run parallel.
    return Intersect(origin, view.Unproject(pixel, 1) - origin);
}

std::optional<Vector2> TestScene::Project(const Vector3& point) const
{
    const View view(engine);
    const Vector3 offset = point - view.camera.eye;
    const Box2 window = view.WindowAt(offset.Dot(view.forward));
    // Put as a negation so that NaN is turned away too, along with perspective depths of zero or
    // less.
    if (!(window.halfSize.x > 0 && window.halfSize.y > 0)) {
        return std::nullopt;
    }
    const Vector2 fromCorner = Vector2(offset.Dot(view.right), offset.Dot(view.up)) - window.Min();
    return Vector2(fromCorner.x / (2 * window.halfSize.x) * view.pixels.x,
                   fromCorner.y / (2 * window.halfSize.y) * view.pixels.y);
}

} // namespace Orvanto::Testing
