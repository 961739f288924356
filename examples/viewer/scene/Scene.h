#pragma once

#include "scene/Model.h"

#include <memory>

namespace Viewer {

class ScenePainter;

/// The model on its ground, with what is selected and highlighted in it. Only `Draw` and `ReleaseGraphics` need the
/// OpenGL context.
class Scene : public SceneLink {
public:
    explicit Scene(Model model);
    ~Scene() override;

    void Draw(const Orvanto::CameraParameters& camera) override;
    DepthRange DepthRangeFor(const Orvanto::CameraParameters& camera) const override;
    std::optional<SurfaceHit> Pick(const Ray& ray) const override { return model.Pick(ray); }
    void Highlight(std::optional<int> surface) override { highlightedSurface = surface; }

    void ReleaseGraphics();

    /// Selects what the ray hits, or nothing if that cannot be selected.
    void SelectAlong(const Ray& ray);
    std::optional<Bounds> Selection() const;

    const Bounds& Extent() const { return extent; }

private:
    Model model;
    Bounds extent;
    std::optional<int> selectedSolid;
    std::optional<int> highlightedSurface;
    std::unique_ptr<ScenePainter> painter;
};

} // namespace Viewer
