#pragma once

// All that `GLRenderer` needs of the program around it. To lift this folder into another program, implement these two.

#include "renderer/Lens.h"

#include <Orvanto/interaction/Renderer.h>

#include <QCursor>

namespace Viewer {

struct SurfaceHit {
    QVector3D point;
    QVector3D normal; ///< Of unit length, toward the ray's origin.
    int surface = 0;  ///< The scene's own number for it.
};

class SceneLink {
public:
    virtual ~SceneLink() = default;

    /// Fills the current OpenGL viewport with colour and depth, and may leave any state behind.
    virtual void Draw(const Orvanto::CameraParameters& camera) = 0;

    /// The range that `Draw` uses, so that the pivot ball can be drawn into its depth.
    virtual DepthRange DepthRangeFor(const Orvanto::CameraParameters& camera) const = 0;

    virtual std::optional<SurfaceHit> Pick(const Ray& ray) const = 0;
    virtual void Highlight(std::optional<int> surface) = 0;
};

/// Pixels are device pixels, y upward from the viewport's bottom edge.
class WindowLink {
public:
    virtual ~WindowLink() = default;

    /// The library makes and deletes pictures while it handles input too, not only while it draws.
    virtual void MakeContextCurrent() = 0;

    virtual Orvanto::CameraParameters Camera() const = 0;
    virtual QSize PixelSize() const = 0;

    /// Device pixels to a logical one.
    virtual double Scale() const = 0;

    virtual void ShowCursor(const QCursor& cursor) = 0;
    virtual void MovePointer(QPoint pixel) = 0;

    virtual void OpenContextMenu(Orvanto::MenuID menu) = 0;
    virtual void OpenCoordinateMenu(QPoint pixel) = 0;
};

} // namespace Viewer
