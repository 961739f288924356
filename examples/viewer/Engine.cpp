/*
 * Keeps the viewer's camera and tells the library about the scene and the screen. Wherever the
 * camera is set, it passes through `ShapedFor`, so that it fits the window's current size whoever
 * moved it. The scene's bounds are worked out when `RecalculateGlobalBounds` is called, while a
 * changed selection has to be announced through `ReportSelection`.
 */
#include "Engine.h"

using namespace Orvanto;

namespace Viewer {
namespace {

constexpr Vector3 up{0, 0, 1};
constexpr Vector3 south{0, -1, 0};

/// Makes the library's rays the very ones that the scene is drawn by, in both projections.
class LensRays : public ScreenRayProvider {
    void GetScreenRay(int x, int y, int width, int height, const CameraParameters& camera, Vector3& origin,
                      Vector3& direction) override
    {
        const Ray ray = RayThrough(camera, {width, height}, QPointF(x, y));
        origin = FromQt(ray.origin);
        direction = FromQt(ray.direction);
    }
};

Box3 BoxOf(const Bounds& bounds)
{
    return {FromQt(bounds.Centre()), FromQt(bounds.HalfSize())};
}

} // namespace

Engine::Engine(const Scene& scene, QWidget& window)
    : scene(scene), window(window), camera(CameraAt({15.5, -26, 13.5}, {0.8, -1.5, 0}))
{
    // Static, because the library is given a bare pointer, which must stay good after this
    // constructor returns.
    static LensRays rays;
    SetScreenRayProvider(&rays);

    ApplicationParameters& settings = GetApplicationParameters();
    settings.worldUp = settings.ucsUp = up;
    settings.worldFront = settings.ucsFront = south;
    // Home is the opening view, copied before the window has a size.
    settings.homeCamera = camera;
    settings.globalBoundGeometry = ApplicationParameters::BOUND_GEOMETRY_BOX;
    settings.translationScale = 5; // Metres a second, at a full stride.
    ResetUCSBoundingSphere();
    ResetUCSBoundingBox();
}

CameraParameters Engine::CameraAt(const Vector3& eye, const Vector3& target)
{
    // Measured from the middle to the edge, so the lens spans 42 degrees from bottom to top.
    constexpr double halfAngle = 21;
    CameraParameters camera{.eye = eye, .target = target, .up = up, .pivot = target};
    camera.SetVerticalFOV(halfAngle);
    return ShapedFor(camera, {1, 1});
}

void Engine::RecalculateGlobalBounds()
{
    ApplicationParameters& settings = GetApplicationParameters();
    settings.globalBoundBox = BoxOf(scene.Extent());
    settings.globalBoundCentre = settings.globalBoundBox.GetCenter();
    // The box's extent is half its size, so its length reaches from the centre to a corner and the
    // sphere holds the whole box. Half sizes of 3, 4 and 12 give a radius of 13.
    settings.globalBoundRadius = settings.globalBoundBox.GetExtent().Length();
}

void Engine::Resize(QSize pixels)
{
    size = pixels;
    camera = ShapedFor(camera, size);
}

void Engine::ReportSelection()
{
    if (const std::optional<Bounds> selection = scene.Selection()) {
        const Box3 box = BoxOf(*selection);
        SetGeometrySelection(box.GetExtent().Length(), box.GetCenter());
        SetBoundingBoxSelection(box, box.GetCenter());
    } else {
        ResetGeometrySelection();
    }
    Refresh();
}

void Engine::SetProjection(ProjectionType projection, bool automatic)
{
    // Home has a projection too, which would otherwise undo the choice.
    for (CameraParameters* changed : {&camera, &GetApplicationParameters().homeCamera}) {
        changed->projection = projection;
        changed->autoProjection = automatic;
    }
    // Shaped again, since the projection has changed under the same window size.
    camera = ShapedFor(camera, size);
    Refresh();
}

} // namespace Viewer
