/*
 * Does the corner and containment arithmetic of the flat and the solid box. Box3 keeps its eight
 * corners ready made, so its constructors and setters end in SetCorners, which derives them from
 * centre, half extents and axes. IsPointInside needs no corners and measures along the axes
 * instead.
 */
#include <Orvanto/camera/Box.h>

#include "camera/Geometry.h"

namespace Orvanto {
namespace {

std::array<Vector2, 4> CornersOf(const Box2& box)
{
    const Vector2 min = box.Min();
    const Vector2 max = box.Max();
    return {min, {min.x, max.y}, max, {max.x, min.y}};
}

} // namespace

bool Box2::GetLocalCoords(const Vector2& point, Vector2& out) const
{
    const bool inside = IsPointInside(point);
    out = {(point.x - center.x) / halfSize.x, (point.y - center.y) / halfSize.y};
    return inside;
}

void Box2::ToArray(float out[8]) const
{
    for (const Vector2& corner : CornersOf(*this)) {
        corner.ToArray(out);
        out += 2;
    }
}

void Box2::ToArray(float out[12], float z) const
{
    for (const Vector2& corner : CornersOf(*this)) {
        Vector3(corner.x, corner.y, z).ToArray(out);
        out += 3;
    }
}

// The indices rest on the bit order in SetCorners: 1, 5, 7 and 3 all have bit 1 set, so the first
// face lies on the positive side of the third axis.
const int Box3::facesLookUp[6][4] = {{1, 5, 7, 3}, {5, 4, 6, 7}, {4, 0, 2, 6},
                                     {0, 1, 3, 2}, {3, 7, 6, 2}, {0, 4, 5, 1}};

Box3::Box3()
{
    SetCorners();
}

Box3::Box3(const Vector3& center, const Vector3& extent) : center(center), extent(extent)
{
    SetCorners();
}

// The third axis passed in is ignored. axis0 keeps its direction and axis1 only settles the plane:
// x with (1, 1, 0) gives the axes x, y and z.
Box3::Box3(const Vector3& center, const Vector3& extent, const Vector3& axis0, const Vector3& axis1, const Vector3&)
    : center(center), extent(extent), axes{Unit(axis0), Unit(axis0.Cross(axis1).Cross(axis0)), Unit(axis0.Cross(axis1))}
{
    SetCorners();
}

void Box3::SetCenter(const Vector3& newCenter)
{
    center = newCenter;
    SetCorners();
}

void Box3::SetExtent(const Vector3& newExtent)
{
    extent = newExtent;
    SetCorners();
}

bool Box3::IsPointInside(const Vector3& point) const
{
    // Strictly less, so a point on a face counts as outside.
    const auto within = [&](int axis) { return std::abs((point - center).Dot(axes[axis])) < extent[axis]; };
    return within(0) && within(1) && within(2);
}

void Box3::SetCorners()
{
    for (int corner = 0; corner < 8; ++corner) {
        // A set bit means the positive side: corner 5 is 4 + 1, so it lies at plus axis 0, minus
        // axis 1, plus axis 2.
        const auto reach = [&](int axis, int bit) {
            return axes[axis] * (corner & bit ? extent[axis] : -extent[axis]);
        };
        corners[corner] = center + reach(0, 4) + reach(1, 2) + reach(2, 1);
    }
}

} // namespace Orvanto
