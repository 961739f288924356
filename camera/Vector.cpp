/*
 * Copies vectors out to plain arrays, normalizes very short ones and measures signed angles.
 */
#include <Orvanto/camera/Vector.h>

#include "camera/Geometry.h"

namespace Orvanto {

constinit const Vector3 Vector3::Zero;

void Vector2::ToArray(float out[2]) const
{
    out[0] = static_cast<float>(x);
    out[1] = static_cast<float>(y);
}

void Vector2::ToArray(double out[2]) const
{
    out[0] = x;
    out[1] = y;
}

Vector3& Vector3::preventCollapse()
{
    // Epsilon is held against the squared length, so the length itself is compared with its square
    // root.
    return LengthSquared() < epsilon ? Normalize() : *this;
}

// The result is in radians, and negative when the turn from this vector to `other` is
// counterclockwise about `axis`: from x to y about z gives -PI/2. Parallel and opposite vectors
// give an unsigned 0 or PI.
double Vector3::FindAngleWith(const Vector3& other, const Vector3& axis) const
{
    const Vector3 from = Unit(*this);
    const Vector3 to = Unit(other);
    const Vector3 normal = from.Cross(to);
    const double sine = normal.Length();
    if (sine <= epsilon) {
        return from.Dot(to) > 0 ? 0 : Math::PI;
    }

    // Unlike an arc cosine, this stays exact for the smallest angles.
    const double angle = std::atan2(sine, from.Dot(to));
    return normal.Dot(axis) > 0 ? -angle : angle;
}

void Vector3::ToArray(float out[3]) const
{
    for (int i = 0; i < 3; ++i) {
        out[i] = static_cast<float>((*this)[i]);
    }
}

void Vector3::ToArray(double out[3]) const
{
    for (int i = 0; i < 3; ++i) {
        out[i] = (*this)[i];
    }
}

} // namespace Orvanto
