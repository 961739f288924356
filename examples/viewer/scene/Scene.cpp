/*
 * Connects the model with its painter and keeps the selection and the highlight as indices into
 * the model's solids and surfaces. `Draw` turns these into vertex ranges on each frame, so a
 * change of either needs no new upload. The painter is made by the first `Draw`, when a context is
 * current, and again after `ReleaseGraphics`.
 */
#include "scene/Scene.h"

#include "scene/ScenePainter.h"

namespace Viewer {

// Reads the extent from the member, because the parameter has already been moved from. This relies
// on `model` being declared before `extent`.
Scene::Scene(Model model) : model(std::move(model)), extent(this->model.Extent()) {}

Scene::~Scene() = default;

void Scene::Draw(const Orvanto::CameraParameters& camera)
{
    if (!painter) {
        painter = std::make_unique<ScenePainter>(model);
    }
    ScenePainter::Marks marks;
    if (selectedSolid) {
        marks.selected = model.Solids()[*selectedSolid].vertices;
    }
    if (highlightedSurface) {
        marks.highlighted = model.Surfaces()[*highlightedSurface].vertices;
    }
    painter->Draw(camera, DepthRangeFor(camera), marks);
}

DepthRange Scene::DepthRangeFor(const Orvanto::CameraParameters& camera) const
{
    // Near enough to stand at a wall, and further out from afar, where thin layers need the precision.
    constexpr float nearestIndoors = 0.05f;
    const float distance = ToQt(camera.eye).distanceToPoint(extent.Centre());
    const float clearance = distance - extent.HalfSize().length();
    // At 40 from the centre of a model whose half diagonal is 17, the near plane lies at 23 / 20 =
    // 1.15. Inside that sphere the clearance is negative and 0.05 applies.
    return {std::max(nearestIndoors, clearance / 20), distance + 2 * ScenePainter::groundRadius};
}

void Scene::ReleaseGraphics()
{
    painter.reset();
}

void Scene::SelectAlong(const Ray& ray)
{
    // Cleared first, so a ray that hits nothing also ends the selection.
    selectedSolid.reset();
    if (const std::optional<SurfaceHit> hit = Pick(ray)) {
        const int solid = model.Surfaces()[hit->surface].solid;
        if (model.Solids()[solid].selectable) {
            selectedSolid = solid;
        }
    }
}

std::optional<Bounds> Scene::Selection() const
{
    return selectedSolid ? std::optional(model.Solids()[*selectedSolid].bounds) : std::nullopt;
}

} // namespace Viewer
