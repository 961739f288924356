#pragma once

#include <Orvanto/camera/Vector.h>

namespace Orvanto {

/// A plane through a point, facing along its unit normal.
class ORVANTO_API Plane3D {
public:
    Vector3 normal;
    Vector3 point;
    double validity = 0; ///< 1 once the plane is defined, else 0.

    Plane3D() = default;
    Plane3D(const Vector3& a, const Vector3& b, const Vector3& c) { Set3Points(a, b, c); }

    /// The plane faces the side from which the three points run clockwise.
    void Set3Points(const Vector3& a, const Vector3& b, const Vector3& c)
    {
        SetNormalAndPoint((a - b).Cross(c - b), b);
        validity = 1;
    }

    /// `newNormal` may have any length. A zero one leaves the plane undefined.
    void SetNormalAndPoint(const Vector3& newNormal, const Vector3& newPoint)
    {
        normal = Vector3(newNormal).Normalize();
        point = newPoint;
        validity = normal == Vector3() ? 0 : 1;
    }

    /// Positive on the side that the plane faces.
    double Distance(const Vector3& to) const { return (to - point).Dot(normal); }
};

} // namespace Orvanto
