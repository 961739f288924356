/*
 * The parts of the camera geometry that are too long to be inline: the directions of a view cube,
 * orientation, visible extent and the blending of lens values.
 */
#include "camera/Geometry.h"

namespace Orvanto {

ViewDirections::ViewDirections(const Vector3& front, const Vector3& up, const Vector3& side)
{
    for (int i = 0; i < count; ++i) {
        const Vector3& local = inCube[i];
        directions[i] = front * local.x + up * local.y + side * local.z;
        // Kept beside the raw directions under the same index. Raw lengths would favour edges: for
        // the view (0.96, 0.28, 0) the edge (-1, -1, 0) scores -1.24 against -0.96 for the face,
        // but -0.88 at unit length.
        units[i] = Unit(directions[i]);
    }
}

Vector3 ViewDirections::ClosestOpposite(const Vector3& view, bool facesOnly) const
{
    // The smallest dot product is the most opposed direction. Searching faces alone relies on
    // their coming first in `inCube`.
    const auto closest =
        std::min_element(units.begin(), units.begin() + (facesOnly ? faceCount : count),
                         [&](const Vector3& a, const Vector3& b) { return a.Dot(view) < b.Dot(view); });
    return directions[closest - units.begin()];
}

bool IsFinite(const CameraParameters& camera)
{
    return IsFinite(camera.eye) && IsFinite(camera.target) && IsFinite(camera.up) && IsFinite(camera.pivot) &&
           std::isfinite(camera.projectionBlend) &&
           std::ranges::all_of(lensValues, [&](auto value) { return std::isfinite(camera.*value); });
}

Quaternion ViewFrame::Orientation() const
{
    // `ForwardOf` and `UpOf` read the first two rows back, so this order has to match theirs.
    const Vector3 rows[] = {forward, up, right};
    Quaternion orientation = QuaternionFromRotationMatrix(rows);
    NormalizeQuaternion(orientation);
    return orientation;
}

Vector2 ViewExtentAt(const CameraParameters& camera, double depth)
{
    // An orthographic view ignores the depth. In perspective, slopes of 1 on both sides at depth
    // 10 give a width of 20.
    const Vector2 extent =
        IsOrthographic(camera) ? Vector2(camera.orthoWidth, camera.orthoHeight) : ViewSlopes(camera).Extent() * depth;
    return {std::abs(extent.x), std::abs(extent.y)};
}

void ScaleOrthoSize(CameraParameters& camera, const CameraParameters& reference, double distance,
                    double referenceDistance)
{
    const double ratio = distance / referenceDistance;
    // A zero `referenceDistance` gives an infinity or NaN, which becomes 1.
    const double scale = std::isfinite(ratio) ? ratio : 1;
    camera.orthoWidth = reference.orthoWidth * scale;
    camera.orthoHeight = reference.orthoHeight * scale;
}

// `t` is not clamped. `camera` may be `from` or `to` itself, as each value is read before it is
// written.
void BlendLens(CameraParameters& camera, const CameraParameters& from, const CameraParameters& to, double t)
{
    for (const auto value : lensValues) {
        camera.*value = Lerp(from.*value, to.*value, t);
    }
}

} // namespace Orvanto
