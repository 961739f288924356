#pragma once

#include <Orvanto/camera/Vector.h>

namespace Orvanto {

/// An axis-aligned rectangle, mostly in pixels. It contains its minimum edges but not its maximum ones, so neighbours
/// never share a point.
class ORVANTO_API Box2 {
public:
    Vector2 center;
    Vector2 halfSize;

    constexpr Box2(const Vector2& center = {}, const Vector2& halfSize = {}) : center(center), halfSize(halfSize) {}

    constexpr Vector2 Min() const { return center - halfSize; }
    constexpr Vector2 Max() const { return center + halfSize; }

    constexpr bool IsPointInside(const Vector2& point) const
    {
        return Min().x <= point.x && point.x < Max().x && Min().y <= point.y && point.y < Max().y;
    }

    /// Writes `point` in coordinates that run from -1 to 1 across the box, and says whether it is inside.
    bool GetLocalCoords(const Vector2& point, Vector2& out) const;

    /// The corners as (x, y) pairs: from the minimum corner up, across and down.
    void ToArray(float out[8]) const;

    /// The same corners as (x, y, z) triples.
    void ToArray(float out[12], float z) const;
};

/// An oriented box in the scene. Corner `4 * sx + 2 * sy + sz` lies on the positive side of each axis whose bit is set.
class ORVANTO_API Box3 {
public:
    /// The corners of the faces +z, +x, -z, -x, +y and -y, counter-clockwise seen from outside.
    static const int facesLookUp[6][4];

    /// The cube from -1 to 1.
    Box3();

    /// `extent` holds the half sizes.
    Box3(const Vector3& center, const Vector3& extent);

    /// `axis0` keeps its direction and `axis1` is made perpendicular to it. The third axis follows from those two.
    Box3(const Vector3& center, const Vector3& extent, const Vector3& axis0, const Vector3& axis1,
         const Vector3& axis2);

    const Vector3& GetCenter() const { return center; }
    const Vector3& GetExtent() const { return extent; }
    void SetCenter(const Vector3& newCenter);
    void SetExtent(const Vector3& newExtent);

    const Vector3& GetCorner(int i) const { return corners[i]; }
    const Vector3& GetCornerByFaceID(int face, int vertex) const { return corners[facesLookUp[face][vertex]]; }

    /// Moves one corner alone, until the centre or the extent is next set.
    void SetCorner(int i, const Vector3& point) { corners[i] = point; }

    bool IsEmpty() const { return extent.Length() < Math::EPSILON_VALUE; }

    /// A point on a face is outside.
    bool IsPointInside(const Vector3& point) const;

private:
    void SetCorners();

    Vector3 center;
    Vector3 extent{1, 1, 1};
    Vector3 axes[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    Vector3 corners[8];
};

} // namespace Orvanto
