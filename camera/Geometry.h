#pragma once

// The small vocabulary in which the library's camera algorithms are written.

#include <Orvanto/camera/CameraParameters.h>
#include <Orvanto/camera/Quaternion.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>

namespace Orvanto {

// Numbers

constexpr double epsilon = Math::EPSILON_VALUE;

constexpr double Radians(double degrees)
{
    return degrees * Math::DEG_TO_RAD;
}

/// Rounding pushes the dot product of parallel unit vectors past 1, where a plain arc cosine gives NaN.
inline double AngleOfCosine(double cosine)
{
    return std::acos(Math::Clamp(cosine, -1, 1));
}

/// Truncates toward zero, saturating. A double holds any sum of ints exactly, so pixel arithmetic that is done in
/// doubles and ends here cannot overflow. NaN gives 0.
constexpr int SaturateToInt(double value)
{
    return value == value ? static_cast<int>(Math::Clamp(value, INT_MIN, INT_MAX)) : 0;
}

/// Whole pixels. The product is a float's, so that a factor such as 1.4 takes 100 to 140 and not just short of it.
constexpr int ScaledPixels(int pixels, float factor)
{
    return SaturateToInt(static_cast<float>(pixels) * factor);
}

/// For doubles and vectors. Exact at both ends.
template <typename T>
constexpr T Lerp(const T& from, const T& to, double t)
{
    return from * (1 - t) + to * t;
}

// Vectors

/// In whole pixels, toward zero.
inline Vector2 Truncated(const Vector2& v)
{
    return {std::trunc(v.x), std::trunc(v.y)};
}

/// How far a pointer has strayed, along the axis on which it went further.
inline double Stray(const Vector2& from, const Vector2& to)
{
    return std::max(std::abs(to.x - from.x), std::abs(to.y - from.y));
}

/// Zero for a vector too short to have a direction.
inline Vector3 Unit(Vector3 v)
{
    return v.Normalize();
}

inline double Distance(const Vector3& a, const Vector3& b)
{
    return (b - a).Length();
}

/// What is left of `v` without its part along the unit `axis`.
constexpr Vector3 Across(const Vector3& v, const Vector3& axis)
{
    return v - axis * v.Dot(axis);
}

/// `direction` laid into the plane across the unit `axis`, at unit length. Zero for one along the axis.
inline Vector3 Horizontal(const Vector3& direction, const Vector3& axis)
{
    return Unit(Across(direction, axis));
}

inline bool IsFinite(const Vector3& v)
{
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

inline bool IsFinite(const Vector2& v)
{
    return std::isfinite(v.x) && std::isfinite(v.y);
}

/// A turn about a unit axis, to apply to any number of vectors. The sense is as seen from the axis's tip; a zero axis
/// turns nothing.
///
///     const Turn yaw = Turn::Clockwise(worldUp, angle);
///     camera.up = yaw(camera.up);
class Turn {
public:
    /// The sense of `RotateVectorByQuaternion` and `Vector3::FindAngleWith`.
    static Turn Clockwise(const Vector3& axis, double radians)
    {
        const double half = axis == Vector3() ? 0 : radians / 2;
        return {std::cos(half), axis * std::sin(half)};
    }

    /// The right-handed sense.
    static Turn CounterClockwise(const Vector3& axis, double radians) { return Clockwise(axis, -radians); }

    explicit constexpr Turn(const Quaternion& q) : Turn(q.w, {q.x, q.y, q.z}) {}

    constexpr Vector3 operator()(const Vector3& v) const
    {
        const Vector3 swing = v.Cross(vectorPart) * 2;
        return v + swing * scalarPart + swing.Cross(vectorPart);
    }

    /// This turn and then `next`, as one.
    constexpr Turn Then(const Turn& next) const
    {
        return {scalarPart * next.scalarPart - vectorPart.Dot(next.vectorPart),
                next.vectorPart * scalarPart + vectorPart * next.scalarPart + vectorPart.Cross(next.vectorPart)};
    }

private:
    constexpr Turn(double scalar, const Vector3& vector) : scalarPart(scalar), vectorPart(vector) {}

    double scalarPart;
    Vector3 vectorPart;
};

/// The unit view direction and the unit up of a camera orientation: the images of the x and the y axis under
/// `Turn(orientation)`, which are the first two rows of its matrix. They are written out because the turn of an axis
/// would multiply by the axis's zeros, which the compiler has to keep in case they meet an infinity.
constexpr Vector3 ForwardOf(const Quaternion& orientation)
{
    const auto& [w, x, y, z] = orientation;
    return {1 - 2 * (y * y + z * z), 2 * (x * y - w * z), 2 * (x * z + w * y)};
}

constexpr Vector3 UpOf(const Quaternion& orientation)
{
    const auto& [w, x, y, z] = orientation;
    return {2 * (x * y + w * z), 1 - 2 * (x * x + z * z), 2 * (y * z - w * x)};
}

/// The 26 directions from a cube's centre through its faces, edges and corners, in that order. None is normalised.
class ViewDirections {
public:
    static constexpr int faceCount = 6;
    static constexpr int count = 26;

    /// Along the front, the up and the side.
    static constexpr Vector3 inCube[count] = {
        // clang-format off
    {-1,  0,  0}, { 1,  0,  0}, { 0, -1,  0}, { 0,  1,  0}, { 0,  0, -1}, { 0,  0,  1},

    {-1, -1,  0}, {-1,  1,  0}, { 1, -1,  0}, { 1,  1,  0},
    { 0, -1, -1}, { 0, -1,  1}, { 0,  1, -1}, { 0,  1,  1},
    {-1,  0, -1}, { 1,  0, -1}, {-1,  0,  1}, { 1,  0,  1},

    {-1, -1, -1}, {-1, -1,  1}, {-1,  1, -1}, {-1,  1,  1}, { 1, -1, -1}, { 1, -1,  1}, { 1,  1, -1}, { 1,  1,  1},
        // clang-format on
    };

    /// All zero.
    ViewDirections() = default;

    /// For the cube with these three unit axes.
    ViewDirections(const Vector3& front, const Vector3& up, const Vector3& side);

    /// The side of the cube from which a camera looks most nearly along `view`. The earliest wins a tie.
    Vector3 ClosestOpposite(const Vector3& view, bool facesOnly) const;

private:
    std::array<Vector3, count> directions;
    std::array<Vector3, count> units;
};

// Cameras

/// The numbers of a camera that are not its pose: the half-angles, the orthographic size and the host's own values.
constexpr double CameraParameters::*lensValues[] = {
    &CameraParameters::fovLeft,   &CameraParameters::fovRight,   &CameraParameters::fovTop,
    &CameraParameters::fovBottom, &CameraParameters::orthoWidth, &CameraParameters::orthoHeight,
    &CameraParameters::auxValue1, &CameraParameters::auxValue2,  &CameraParameters::auxValue3,
};

constexpr bool IsOrthographic(const CameraParameters& camera)
{
    return camera.projection == PROJECTION_ORTHOGRAPHIC;
}

/// From the eye to the target, not normalised.
constexpr Vector3 ViewVector(const CameraParameters& camera)
{
    return camera.target - camera.eye;
}

/// Whether every number in the camera is finite. Only such a camera may reach the host.
bool IsFinite(const CameraParameters& camera);

inline bool HasFinitePose(const CameraParameters& camera)
{
    return IsFinite(camera.eye) && IsFinite(camera.target) && IsFinite(camera.up);
}

/// A camera's unit axes. An axis that the camera doesn't determine is zero.
struct ViewFrame {
    explicit ViewFrame(const CameraParameters& camera) : ViewFrame(camera.eye, ViewVector(camera), camera.up) {}

    ViewFrame(const Vector3& eye, const Vector3& view, const Vector3& roughUp)
        : eye(eye),
          distance(view.Length()),
          forward(Unit(view)),
          right(Unit(forward.Cross(roughUp))),
          up(right.Cross(forward))
    {}

    /// False for an eye on its target and for a view along the up.
    bool IsProper() const { return right != Vector3(); }

    /// What `ForwardOf` and `UpOf` turn back into these axes, if they are proper.
    Quaternion Orientation() const;

    /// How far in front of the eye a point lies.
    double DepthOf(const Vector3& point) const { return (point - eye).Dot(forward); }

    /// A scene point as (right, up, depth) from the eye.
    Vector3 ToLocal(const Vector3& point) const
    {
        const Vector3 offset = point - eye;
        return {offset.Dot(right), offset.Dot(up), offset.Dot(forward)};
    }

    /// The scene point at (right, up, depth) from the eye.
    Vector3 ToScene(const Vector3& local) const { return eye + right * local.x + up * local.y + forward * local.z; }

    Vector3 eye;
    double distance; ///< From the eye to the target.
    Vector3 forward;
    Vector3 right;
    Vector3 up; ///< Perpendicular to the view, which the camera's own need not be.
};

/// How far each side of a perspective view lies from its axis, per unit of depth.
struct ViewSlopes {
    explicit ViewSlopes(const CameraParameters& camera)
        : left(std::tan(Radians(camera.fovLeft))),
          right(std::tan(Radians(camera.fovRight))),
          top(std::tan(Radians(camera.fovTop))),
          bottom(std::tan(Radians(camera.fovBottom)))
    {}

    /// From side to side.
    Vector2 Extent() const { return {left + right, top + bottom}; }

    /// The half extent of the smallest symmetric view that holds this one.
    Vector2 WiderHalves() const { return {std::max(left, right), std::max(top, bottom)}; }

    double left;
    double right;
    double top;
    double bottom;
};

/// The full width and height of what the camera sees at a depth, in either projection. Never negative.
Vector2 ViewExtentAt(const CameraParameters& camera, double depth);

/// Moves the eye and the target. The pivot stays.
constexpr void Translate(CameraParameters& camera, const Vector3& move)
{
    camera.eye += move;
    camera.target += move;
}

/// Turns the eye, the target and the up as one body about `centre`. The pivot stays.
constexpr void TurnAbout(CameraParameters& camera, Vector3 centre, const Turn& turn)
{
    const Vector3 view = turn(ViewVector(camera));
    camera.eye = centre + turn(camera.eye - centre);
    camera.target = camera.eye + view;
    camera.up = turn(camera.up);
}

/// Takes over the eye, the target and the up. The pivot stays.
constexpr void CopyPose(CameraParameters& camera, const CameraParameters& from)
{
    camera.eye = from.eye;
    camera.target = from.target;
    camera.up = from.up;
}

/// Gives the camera the unit up of its `frame`, perpendicular to the view. An improper frame leaves the up alone.
inline void SquareUp(CameraParameters& camera, const ViewFrame& frame)
{
    if (frame.IsProper()) {
        camera.up = frame.up;
    }
}

/// Gives `camera` the orthographic size of `reference`, scaled as `distance` is to `referenceDistance`, so that both
/// projections keep showing the same. Where that ratio is undefined the size is `reference`'s.
void ScaleOrthoSize(CameraParameters& camera, const CameraParameters& reference, double distance,
                    double referenceDistance);

/// Blends the `lensValues` into `camera`.
void BlendLens(CameraParameters& camera, const CameraParameters& from, const CameraParameters& to, double t);

/// Whether a turn about the unit `axis` appears mirrored: the camera hangs head down, or looks straight up from below.
constexpr bool IsUpsideDown(const Vector3& forward, const Vector3& up, const Vector3& axis)
{
    const double upright = up.Dot(axis);
    return upright < -epsilon || (upright < epsilon && forward.Dot(axis) > epsilon);
}

/// The up without roll for the unit `view`: the unit `axis` made perpendicular to it, upside down if `up` is. It is not
/// normalised.
constexpr Vector3 LevelledUp(const Vector3& view, const Vector3& up, const Vector3& axis)
{
    const Vector3 level = Across(axis, view);
    return up.Dot(axis) < 0 ? -level : level;
}

} // namespace Orvanto
