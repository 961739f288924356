#pragma once

#include "scene/Scene.h"

#include <Orvanto/camera/CameraOperations.h>

#include <QWidget>

namespace Viewer {

/// The library's engine with a host's side filled in: it keeps the camera, repaints the window and knows the scene's
/// bounds.
class Engine : public Orvanto::CameraOperations {
public:
    Engine(const Scene& scene, QWidget& window);

    void SetCameraParameters(const Orvanto::CameraParameters& moved) override { camera = ShapedFor(moved, size); }
    void UpdateCameraParameters(Orvanto::CameraParameters& out) override { out = camera; }
    void Refresh() override { window.update(); }
    void RecalculateGlobalBounds() override;

    const Orvanto::CameraParameters& Camera() const { return camera; }
    void Resize(QSize pixels);

    /// Call it when the scene's selection has changed.
    void ReportSelection();

    /// An `automatic` projection is orthographic exactly while the view is along an axis.
    void SetProjection(Orvanto::ProjectionType projection, bool automatic);

    /// A perspective camera with the viewer's usual lens, upright.
    static Orvanto::CameraParameters CameraAt(const Orvanto::Vector3& eye, const Orvanto::Vector3& target);

private:
    const Scene& scene;
    QWidget& window;
    Orvanto::CameraParameters camera;
    QSize size;
};

} // namespace Viewer
