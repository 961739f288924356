#pragma once

#include <Orvanto/camera/CameraParameters.h>

namespace Orvanto {

/// A rotation or an orientation, scalar part first.
///
/// A camera's orientation is the quaternion of the matrix whose rows are its forward, up and right vectors.
/// `RotateVectorByQuaternion` takes the x, y and z axes onto those three.
struct ORVANTO_API Quaternion {
    double w = 0;
    double x = 0;
    double y = 0;
    double z = 0;
};

/// Applies the transpose of `q`'s matrix: (cos θ/2, axis · sin θ/2) turns `v` by θ clockwise, seen from the axis's tip.
/// `q` is used as it is, not normalised.
ORVANTO_API Vector3 RotateVectorByQuaternion(const Quaternion& q, const Vector3& v);

/// The unit quaternion of a proper rotation matrix, given by its rows.
ORVANTO_API Quaternion QuaternionFromRotationMatrix(const Vector3 rows[3]);

/// Scales to unit length. A quaternion no longer than 1e-5 becomes zero.
ORVANTO_API void NormalizeQuaternion(Quaternion& q);

/// The Hamilton product.
ORVANTO_API Quaternion MultiplyQuaternions(const Quaternion& a, const Quaternion& b);

/// Meaningful for a camera that has a view direction, and an up that is not along it.
ORVANTO_API Quaternion OrientationFromCamera(const CameraParameters& camera);

/// From `q0` at `p` = 0 to `q1` at `p` = 1, at an even pace along the shorter arc.
ORVANTO_API Quaternion SlerpQuaternions(const Quaternion& q0, const Quaternion& q1, double p);

/// The path of `SlerpQuaternions`, worked out once for an animation that samples it in every frame.
class ORVANTO_API QuaternionArc {
public:
    QuaternionArc() = default;
    QuaternionArc(const Quaternion& from, const Quaternion& to);

    Quaternion At(double p) const;

private:
    Quaternion start;
    Quaternion tangent; ///< Where the arc heads from `start`: a unit vector, or the whole chord of a very short arc.
    double angle = 0;
};

} // namespace Orvanto
