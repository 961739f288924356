// The least that a host has to do: an engine, a renderer, a manager and a loop. It has no window, so its renderer only
// counts what it is asked to draw, and `main` plays a user who clicks the cube and then drags with the orbit tool.

#include <Orvanto/Orvanto.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string_view>
#include <thread>

using namespace Orvanto;

namespace {

class Engine : public CameraOperations {
public:
    void SetCameraParameters(const CameraParameters& moved) override { viewCamera = moved; }
    void UpdateCameraParameters(CameraParameters& out) override { out = viewCamera; }
    void Refresh() override { repaintWanted = true; }

    CameraParameters viewCamera;
    bool repaintWanted = true;
};

class CountingRenderer : public Renderer {
public:
    bool Create() override
    {
        ResourceProvider::getInstance().initialize();
        ResourceProvider::getInstance().setLocale(LOCALE_EN);
        return true;
    }

    bool Destroy() override { return true; }

    bool LoadTexture(TextureID id) override
    {
        const ResourceData png = ResourceProvider::getInstance().getTexture(id);
        return png.size > 0; // Decode it here, and keep the texture under `id`.
    }

    void UnloadTexture(TextureID) override {}

    void GetString(int id, wchar_t* buffer, int capacity) override
    {
        const std::wstring_view text = ResourceProvider::getInstance().getString(static_cast<StringID>(id));
        buffer[text.copy(buffer, capacity - 1)] = L'\0';
    }

    bool BeginRender(const Box2&, const CameraParameters&, RenderMode) override { return true; }
    void EndRender() override {}

    bool RenderGeometry2D(unsigned count, const float*, const float*, const MaterialParams*) override
    {
        verticesDrawn += count;
        return true;
    }

    void RenderIcon3D(const ResourceIcon3D*) override {}
    void RenderDynamicIcon2D(const DynamicIcon2D*) override {}
    void RenderResourceIcon2D(const ResourceIcon2D*) override {}

    // The cube needs none of these. What a host doesn't make is left out of the picture.
    PixelIcon2D* CreatePixelIcon2D(TextureID) override { return nullptr; }
    DynamicIcon2D* CreateThumbnail(int, int, const CameraParameters&) override { return nullptr; }
    DynamicIcon2D* CreateTextLabel(const wchar_t*, float, int, int) override { return nullptr; }
    DynamicIcon2D* CreateTooltip(const wchar_t*) override { return nullptr; }
    DynamicIcon2D* CreateTooltipHUD(const wchar_t*) override { return nullptr; }
    DynamicIcon2D* CreateMessageHUD(const wchar_t*) override { return nullptr; }
    DynamicIcon2D* CreatePivotLabel(const wchar_t*) override { return nullptr; }
    DynamicIcon2D* CreateMiniWheelLabel(const wchar_t*) override { return nullptr; }
    DynamicIcon2D* CreateMenuLabel(const wchar_t*, const wchar_t*, bool, int) override { return nullptr; }
    void DeleteDynamicIcon(DynamicIcon2D*& icon) override { icon = nullptr; }

    bool QueryRaySceneIntersection(const Vector3&, const Vector3&, Vector3&) override { return false; }
    void SetCursorPosition(int, int) override {}
    void OpenMenu(MenuID) override {}
    void OpenUCSMenu(int, int) override {}
    bool ApplyCursor(CursorID) override { return true; }

    unsigned verticesDrawn = 0;
};

struct View {
    bool Open(int width, int height);
    void Paint();
    void RunUntilIdle();

    // The manager comes last, so that it goes first.
    Engine engine;
    CountingRenderer renderer;
    Facetbox cube;
    ViewManager manager;
};

bool View::Open(int width, int height)
{
    CameraParameters& camera = engine.viewCamera;
    camera.eye = {10, -9, 8};
    camera.up = {0, 0, 1};
    camera.SetVerticalFOV(20);
    camera.SetHorizontalFOV(std::atan(std::tan(20 * Math::DEG_TO_RAD) * width / height) * Math::RAD_TO_DEG);

    ApplicationParameters& settings = engine.GetApplicationParameters();
    settings.worldUp = {0, 0, 1};
    settings.worldFront = {0, -1, 0};
    settings.globalBoundRadius = 3;
    settings.homeCamera = camera;

    manager.SetOrvanto(&engine);
    manager.SetRenderer(&renderer);
    manager.SetFacetbox(&cube);
    if (!manager.Create()) {
        return false;
    }
    manager.SetViewportSize(width, height);
    return true;
}

void View::Paint()
{
    engine.repaintWanted = false;
    engine.PerformOperations();
    // Draw your scene here, through engine.viewCamera.
    manager.OnDraw();
}

/// Stands in for an event loop, for as long as the library has work for one.
void View::RunUntilIdle()
{
    constexpr double frameSeconds = 1.0 / 60;
    while (true) {
        const std::optional<double> nextTimer = Platform::RunDueTimers();
        if (engine.repaintWanted) {
            Paint();
        } else if (!nextTimer) {
            return;
        }
        std::this_thread::sleep_for(std::chrono::duration<double>(frameSeconds));
    }
}

Vector3 ViewDirection(const View& view)
{
    return (view.engine.viewCamera.target - view.engine.viewCamera.eye).Normalize();
}

/// Clicks the middle of the cube, which from here is its upper front right corner.
bool ClickingTheCubeAlignsTheView(View& view)
{
    ViewManager& manager = view.manager;
    const int fromCorner = view.cube.GetScreenSize() * 45 / 100;
    const int x = manager.GetViewportWidth() - fromCorner;
    const int y = manager.GetViewportHeight() - fromCorner;

    manager.OnMouseMove(x, y);
    manager.OnLeftMouseDown(x, y);
    manager.OnLeftMouseUp(x, y);

    view.RunUntilIdle();
    return (ViewDirection(view) - Vector3(-1, 1, -1).Normalize()).Length() < 1e-9;
}

bool DraggingOrbits(View& view)
{
    ViewManager& manager = view.manager;
    constexpr int orbitTool = 1;
    manager.AddTool(orbitTool, new OrbitTool);
    manager.SetActiveTool(orbitTool);

    const Vector3 before = ViewDirection(view);
    manager.OnMouseMove(300, 300);
    manager.OnLeftMouseDown(300, 300);
    manager.OnMouseMove(400, 300);
    view.Paint();
    manager.OnLeftMouseUp(400, 300);
    view.RunUntilIdle();
    return (ViewDirection(view) - before).Length() > 0.1;
}

bool Report(const char* what, bool worked)
{
    std::printf("%s: %s\n", what, worked ? "yes" : "NO");
    return worked;
}

} // namespace

int main()
{
    View view;
    bool worked = Report("The view opens", view.Open(800, 600));
    view.RunUntilIdle();
    worked &= Report("The cube is drawn", view.renderer.verticesDrawn > 0);
    worked &= Report("Clicking the cube aligns the view", ClickingTheCubeAlignsTheView(view));
    worked &= Report("Dragging orbits", DraggingOrbits(view));

    view.manager.Destroy();
    view.renderer.Destroy();
    return worked ? EXIT_SUCCESS : EXIT_FAILURE;
}
