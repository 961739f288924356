/*
 * Converts, multiplies, normalizes and blends rotations held as quaternions. A blend goes through
 * QuaternionArc, whose constructor solves the angle and tangent once so that At only has to weigh
 * them for each p. SlerpQuaternions builds such an arc for a single point.
 */
#include <Orvanto/camera/Quaternion.h>

#include "camera/Geometry.h"

namespace Orvanto {
namespace {

/// A length or an angle below this is too small to divide by.
constexpr double negligible = 1e-5;

double Dot(const Quaternion& a, const Quaternion& b)
{
    return a.w * b.w + a.x * b.x + a.y * b.y + a.z * b.z;
}

Quaternion operator*(const Quaternion& q, double s)
{
    return {q.w * s, q.x * s, q.y * s, q.z * s};
}

Quaternion operator+(const Quaternion& a, const Quaternion& b)
{
    return {a.w + b.w, a.x + b.x, a.y + b.y, a.z + b.z};
}

} // namespace

Vector3 RotateVectorByQuaternion(const Quaternion& q, const Vector3& v)
{
    return Turn(q)(v);
}

Quaternion QuaternionFromRotationMatrix(const Vector3 rows[3])
{
    const double trace = rows[0].x + rows[1].y + rows[2].z;
    if (trace > 0) {
        // Root is twice w and above 1 here, so it is safe to divide by. The identity has trace 3,
        // root 2 and w 1.
        const double root = std::sqrt(trace + 1);
        const Vector3 axis =
            Vector3(rows[2].y - rows[1].z, rows[0].z - rows[2].x, rows[1].x - rows[0].y) * (0.5 / root);
        return {root / 2, axis.x, axis.y, axis.z};
    }

    // Near a half turn the scalar part vanishes, so solve for the largest component of the axis instead.
    int i = rows[1].y > rows[0].x ? 1 : 0;
    if (rows[2].z > rows[i][i]) {
        i = 2;
    }
    // Cyclic order keeps the sign of w right for each i. A half turn about z has the diagonal -1,
    // -1, 1, so i is 2, root is 2, z is 1 and w is 0.
    const int j = (i + 1) % 3;
    const int k = (i + 2) % 3;
    const double root = std::sqrt(rows[i][i] - rows[j][j] - rows[k][k] + 1);
    const double scale = 0.5 / root;
    Vector3 axis;
    axis[i] = root / 2;
    axis[j] = (rows[i][j] + rows[j][i]) * scale;
    axis[k] = (rows[i][k] + rows[k][i]) * scale;
    return {(rows[k][j] - rows[j][k]) * scale, axis.x, axis.y, axis.z};
}

void NormalizeQuaternion(Quaternion& q)
{
    const double length = std::sqrt(Dot(q, q));
    // A NaN length also fails this test and gives the default quaternion.
    q = length > negligible ? q * (1 / length) : Quaternion();
}

Quaternion MultiplyQuaternions(const Quaternion& a, const Quaternion& b)
{
    return {
        a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z,
        a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y,
        a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
        a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x,
    };
}

Quaternion OrientationFromCamera(const CameraParameters& camera)
{
    return ViewFrame(camera).Orientation();
}

Quaternion SlerpQuaternions(const Quaternion& q0, const Quaternion& q1, double p)
{
    return QuaternionArc(q0, q1).At(p);
}

QuaternionArc::QuaternionArc(const Quaternion& from, const Quaternion& to) : start(from)
{
    // A quaternion and its negation are the same rotation: go to the nearer one.
    const double cosine = Dot(from, to);
    const Quaternion end = cosine < 0 ? to * -1 : to;
    angle = AngleOfCosine(std::abs(cosine));
    // For unit inputs this is a unit direction at right angles to start. On a tiny arc it is the
    // plain difference instead, so At must branch on the same threshold.
    tangent = angle < negligible ? end + start * -1 : (end + start * -std::cos(angle)) * (1 / std::sin(angle));
}

Quaternion QuaternionArc::At(double p) const
{
    // p isn't clamped. At 1 the arc ends on `to` or on its negation, whichever was nearer.
    return angle < negligible ? start + tangent * p : start * std::cos(p * angle) + tangent * std::sin(p * angle);
}

} // namespace Orvanto
