/*
 * Converts between the camera's parameters, matrices, rays and pixels, for both projections.
 * `HalfExtentAt` holds the difference between the two, and the matrix, the rays and the projected
 * pixels all rest on it, so what is picked agrees with what is drawn. Pixels count from the bottom
 * left.
 */
#include "renderer/Lens.h"

#include <QtMath>

using namespace Orvanto;

namespace Viewer {
namespace {

bool IsOrthographic(const CameraParameters& camera)
{
    return camera.projection == PROJECTION_ORTHOGRAPHIC;
}

float TargetDistance(const CameraParameters& camera)
{
    return ToQt(camera.target - camera.eye).length();
}

/// Half the width and height of what is seen at a depth.
QVector2D HalfExtentAt(const CameraParameters& camera, float depth)
{
    // A parallel view is equally wide at any depth, while a perspective one grows with it.
    return IsOrthographic(camera) ? QVector2D(QPointF(camera.orthoWidth, camera.orthoHeight)) / 2
                                  : HalfSlopes(camera) * depth;
}

} // namespace

// `right` and `up` are computed from the members before them, so the class must declare them in
// the order forward, right, up. The result is square to the view even if the camera's own up is
// tilted.
CameraAxes::CameraAxes(const CameraParameters& camera)
    : forward(ToQt(camera.target - camera.eye).normalized()),
      right(QVector3D::normal(forward, ToQt(camera.up))),
      up(QVector3D::crossProduct(right, forward))
{}

// Keeps the vertical field and fits the width to the size. With a vertical slope of 0.5, an aspect
// of 2 and the target 10 away, the horizontal field becomes 45 degrees and the parallel extents 20
// by 10.
CameraParameters ShapedFor(CameraParameters camera, QSize size)
{
    if (size.isEmpty()) {
        return camera;
    }
    const double aspect = static_cast<double>(size.width()) / size.height();
    const double slope = std::tan(qDegreesToRadians(camera.GetVerticalFOV()));
    camera.SetHorizontalFOV(qRadiansToDegrees(std::atan(slope * aspect)));
    if (!IsOrthographic(camera)) {
        camera.orthoHeight = 2 * slope * (camera.target - camera.eye).Length();
    }
    camera.orthoWidth = camera.orthoHeight * aspect;
    return camera;
}

// The angles go into the tangent unhalved, so they count from the view's axis to its edge.
QVector2D HalfSlopes(const CameraParameters& camera)
{
    const auto slope = [](double degrees) { return static_cast<float>(std::tan(qDegreesToRadians(degrees))); };
    return {slope(camera.GetHorizontalFOV()), slope(camera.GetVerticalFOV())};
}

QMatrix4x4 ViewProjection(const CameraParameters& camera, DepthRange depths)
{
    // `frustum` expects the extents on the near plane.
    const QVector2D half = HalfExtentAt(camera, depths.nearest);
    QMatrix4x4 matrix;
    if (IsOrthographic(camera)) {
        matrix.ortho(-half.x(), half.x(), -half.y(), half.y(), depths.nearest, depths.farthest);
    } else {
        matrix.frustum(-half.x(), half.x(), -half.y(), half.y(), depths.nearest, depths.farthest);
    }
    const CameraAxes axes(camera);
    matrix.lookAt({}, axes.forward, axes.up);
    // Each call multiplies on the right, so a point meets the last one first: it is moved relative
    // to the eye, turned, then projected.
    matrix.translate(-ToQt(camera.eye));
    return matrix;
}

Ray RayThrough(const CameraParameters& camera, QSize size, QPointF pixel)
{
    const CameraAxes axes(camera);
    const QVector3D eye = ToQt(camera.eye);
    const QVector3D view = ToQt(camera.target - camera.eye);
    // A window without a size gets the central ray instead of a division by zero.
    if (size.isEmpty()) {
        return {eye, view};
    }
    // Runs from -1 to 1 across the window: in one 200 wide, x = 150 gives 0.5, halfway from the
    // centre to the right edge.
    const QVector2D fromCentre = 2 * QVector2D(pixel) / QVector2D(size.width(), size.height()) - QVector2D(1, 1);
    const QVector2D across = fromCentre * HalfExtentAt(camera, TargetDistance(camera));
    const QVector3D offset = axes.right * across.x() + axes.up * across.y();
    // The direction reaches to the target's depth and is not normalized. Parallel rays differ in
    // origin, perspective ones in direction.
    return IsOrthographic(camera) ? Ray{eye + offset, view} : Ray{eye, view + offset};
}

std::optional<QPointF> PixelOf(const CameraParameters& camera, QSize size, const QVector3D& point)
{
    const CameraAxes axes(camera);
    const QVector3D fromEye = point - ToQt(camera.eye);
    const float depth = QVector3D::dotProduct(fromEye, axes.forward);
    // At zero depth the division below would fail in perspective, and behind the eye the point
    // would come out mirrored.
    if (depth <= 0) {
        return std::nullopt;
    }
    const QVector2D across(QVector3D::dotProduct(fromEye, axes.right), QVector3D::dotProduct(fromEye, axes.up));
    // Undoes the mapping of `RayThrough`: 0.5 becomes 1.5, and times 200 / 2 gives pixel 150
    // again.
    const QVector2D fromCorner = across / HalfExtentAt(camera, depth) + QVector2D(1, 1);
    return (fromCorner * QVector2D(size.width(), size.height()) / 2).toPointF();
}

} // namespace Viewer
