#pragma once

// What a camera record means to OpenGL. Drawing and picking both go through here, so they cannot disagree.
// Pixels count from the viewport's bottom left corner.

#include <Orvanto/camera/CameraParameters.h>

#include <QMatrix4x4>
#include <QPointF>
#include <QSize>

#include <optional>

namespace Viewer {

inline QVector3D ToQt(const Orvanto::Vector3& v)
{
    return {static_cast<float>(v.x), static_cast<float>(v.y), static_cast<float>(v.z)};
}

inline Orvanto::Vector3 FromQt(const QVector3D& v)
{
    return {v.x(), v.y(), v.z()};
}

struct Ray {
    QVector3D origin;
    QVector3D direction;
};

/// The distances from the eye between which things are drawn.
struct DepthRange {
    float nearest;
    float farthest;
};

/// A camera's own unit axes.
struct CameraAxes {
    explicit CameraAxes(const Orvanto::CameraParameters& camera);

    QVector3D forward;
    QVector3D right;
    QVector3D up;
};

/// Keeps the height of the view and gives it the width that a viewport of `size` needs. A perspective camera also gets
/// the orthographic size that shows its target's plane alike, so that a change of projection makes no jump.
Orvanto::CameraParameters ShapedFor(Orvanto::CameraParameters camera, QSize size);

/// Half the width and height of the view's angles at a depth of 1.
QVector2D HalfSlopes(const Orvanto::CameraParameters& camera);

/// From scene coordinates to clip coordinates.
QMatrix4x4 ViewProjection(const Orvanto::CameraParameters& camera, DepthRange depths);

/// `origin + direction` lies at the target's depth.
Ray RayThrough(const Orvanto::CameraParameters& camera, QSize size, QPointF pixel);

/// Nothing for a point behind the eye.
std::optional<QPointF> PixelOf(const Orvanto::CameraParameters& camera, QSize size, const QVector3D& point);

} // namespace Viewer
