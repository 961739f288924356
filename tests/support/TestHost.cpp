/*
 * Joins engine, clock, renderer and scene into one host. A frame steps the engine first and then
 * draws between the renderer's BeginFrame and EndFrame, so the result shows the state after the
 * step. The camera is kept only in the engine.
 */
#include "support/TestHost.h"

#include "support/Violation.h"

#include <cmath>

namespace Orvanto::Testing {

TestHost::TestHost(ProjectionType projection)
{
    // Bounds about the origin that hold both blocks.
    constexpr Vector3 sceneExtent(6, 2, 4);
    Settings().globalBoundBox = Settings().sceneBoundBox = Box3({}, sceneExtent);
    // √(36 + 4 + 16), about 7.48.
    Settings().globalBoundRadius = Settings().sceneBoundRadius = sceneExtent.Length();

    engine.hostCamera = StandardCamera(projection);
    Resize(width, height);
    // Taken after Resize, so that home has the fitted height: 20 by 15 in orthographic units.
    Settings().homeCamera = Camera();
}

void TestHost::Resize(int newWidth, int newHeight)
{
    Settings().viewportWidth = newWidth;
    Settings().viewportHeight = newHeight;
    // An empty viewport reaches the settings, but has no shape to fit a camera to, and a zero
    // width would divide by zero.
    if (newWidth > 0 && newHeight > 0) {
        const double shape = static_cast<double>(newHeight) / newWidth;
        CameraParameters camera = Camera();
        // Tangents scale with the viewport's shape, angles don't. At 800 by 600 a slope of 1
        // becomes 0.75, which is about 36.87°.
        const double slope = std::tan(camera.GetHorizontalFOV() * Math::DEG_TO_RAD);
        camera.SetVerticalFOV(std::atan(slope * shape) * Math::RAD_TO_DEG);
        camera.orthoHeight = camera.orthoWidth * shape;
        SetCamera(camera);
    }
}

void TestHost::SetCamera(const CameraParameters& camera)
{
    // Written directly, so this assignment doesn't count in `camerasApplied`.
    engine.hostCamera = camera;
    engine.PerformOperations();
}

const DrawnFrame& TestHost::Frame(double seconds)
{
    engine.Frame(seconds);
    return Draw();
}

const DrawnFrame& TestHost::Draw()
{
    renderer.BeginFrame();
    draw();
    renderer.EndFrame();
    return renderer.drawn;
}

void TestHost::Run(double seconds)
{
    for (double left = seconds; left > 0; left -= frameSeconds) {
        // The last frame gets only the remainder: 0.04 s runs as 1/64, 1/64 and 0.00875.
        Frame(Math::Min(left, frameSeconds));
    }
}

void TestHost::Settle()
{
    engine.Settle([this] { Draw(); });
}

Vector2 TestHost::Project(const Vector3& point) const
{
    const auto pixel = renderer.scene.Project(point);
    if (!pixel) {
        ReportViolation("the point to project is behind the camera");
    }
    // After a violation the test goes on with a default value.
    return pixel.value_or(Vector2());
}

Vector3 TestHost::ScenePointAt(const Vector2& pixel) const
{
    const auto surface = renderer.scene.SurfaceAt(pixel);
    if (!surface) {
        ReportViolation("the pixel shows nothing of the scene");
    }
    return surface.value_or(SurfacePoint()).point;
}

} // namespace Orvanto::Testing
