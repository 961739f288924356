#pragma once

#include "camera/Geometry.h"

namespace Orvanto::Cube {

/// Zero also for a vector that is not finite.
inline Vector3 FiniteUnit(const Vector3& v)
{
    return IsFinite(v) ? Unit(v) : Vector3();
}

inline bool IsAlongAnAxis(const Vector3& unit)
{
    return std::max({std::abs(unit.x), std::abs(unit.y), std::abs(unit.z)}) >= 1 - epsilon;
}

/// Three unit axes: a front, an up made square to it, and front × up. One that the pair doesn't determine is zero.
class Basis {
public:
    Basis() = default;

    Basis(const Vector3& roughFront, const Vector3& roughUp)
        : front(FiniteUnit(roughFront)), side(FiniteUnit(front.Cross(roughUp))), up(side.Cross(front))
    {}

    /// The coordinates of `v` along the front, the up and the side.
    Vector3 ToLocal(const Vector3& v) const { return {v.Dot(front), v.Dot(up), v.Dot(side)}; }
    Vector3 FromLocal(const Vector3& v) const { return front * v.x + up * v.y + side * v.z; }

    /// The same axes in the coordinates of `outer`.
    Basis Within(const Basis& outer) const { return {outer.ToLocal(front), outer.ToLocal(up)}; }

    const Vector3& Front() const { return front; }
    const Vector3& Up() const { return up; }
    const Vector3& Side() const { return side; }

private:
    Vector3 front{1, 0, 0};
    Vector3 side{0, 0, 1};
    Vector3 up{0, 1, 0};
};

/// The unit axes of the host's camera in the standard basis.
struct View {
    Vector3 forward;
    Vector3 up;
};

/// False for an eye on its target and for a view along the up. No host could draw the cube for such a camera.
constexpr bool HasOrientation(const Vector3& forward, const Vector3& up)
{
    return forward.Cross(up).LengthSquared() > epsilon * epsilon;
}

} // namespace Orvanto::Cube
