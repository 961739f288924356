// The whole library as a host runs it, with every widget shown.

#include "BenchHost.h"
#include "support/Widgets.h"

#include <benchmark/benchmark.h>

namespace Orvanto::Testing {
namespace {

constexpr int width = 1920;
constexpr int height = 1080;

struct Application : BenchHost {
    Application()
    {
        engine.hostCamera.eye = {6, 5, 7}; // From here the cube shows three faces.
        widgets.cube.GetParameters().showCompass = true;
        widgets.cube.GetParameters().showUCSMenu = true;
        Connect(manager);
        widgets.HandTo(manager);
        manager.SetViewportSize(width, height);
    }

    ~Application() { manager.Destroy(); }

    void ShowEverything()
    {
        manager.Create();
        widgets.storyboard.SetStory(Widgets::NewStory(StandardCamera()));
        widgets.storyboard.SetVisible(true);
        widgets.wheel.SetActiveWheel(Gyrodial::WHEEL_TYPE_FULL_NAVIGATION);

        // A click on the first sequence opens its row of shots.
        MoveAndPaint(80, 80);
        manager.OnLeftMouseDown(80, 80);
        manager.OnLeftMouseUp(80, 80);
        MoveAndPaint(width / 2, height / 2);
    }

    void Paint()
    {
        engine.PerformOperations();
        manager.OnDraw();
    }

    void MoveAndPaint(int x, int y)
    {
        manager.OnMouseMove(x, y);
        Paint();
    }

    Widgets widgets;
    ViewManager manager;
};

/// Where the pointer is. The cube's corner is the dearest, as only there is anything to pick.
Vector2 PointerPlace(benchmark::State& state)
{
    return state.range(0) ? Vector2(width - 80, height - 80) : Vector2(width / 2, height / 2);
}

/// The budget is 20 µs.
void FrameWithEveryWidget(benchmark::State& state)
{
    Application app;
    app.ShowEverything();
    const Vector2 pointer = PointerPlace(state);
    app.MoveAndPaint(static_cast<int>(pointer.x), static_cast<int>(pointer.y));
    for (auto _ : state) {
        app.Paint();
    }
}
BENCHMARK(FrameWithEveryWidget)->ArgName("onCube")->Arg(false)->Arg(true)->Unit(benchmark::kMicrosecond);

/// The budget is 10 µs.
void PointerMoveWithEveryWidget(benchmark::State& state)
{
    constexpr int radius = 70;
    Application app;
    app.ShowEverything();
    const Vector2 corner = PointerPlace(state) - Vector2(radius, radius);
    int x = 0;
    int y = 0;
    for (auto _ : state) {
        x = (x + 3) % (2 * radius);
        y = (y + 11) % (2 * radius + 1);
        benchmark::DoNotOptimize(
            app.manager.OnMouseMove(static_cast<int>(corner.x) + x, static_cast<int>(corner.y) + y));
    }
}
BENCHMARK(PointerMoveWithEveryWidget)->ArgName("onCube")->Arg(false)->Arg(true)->Unit(benchmark::kMicrosecond);

/// The budget is 1 ms. Decoding the wheels' region maps is the host's work, and is done once beforehand.
void CreateEveryWidget(benchmark::State& state)
{
    Application app;
    app.manager.Create();
    for (auto _ : state) {
        state.PauseTiming();
        app.manager.Destroy();
        state.ResumeTiming();
        benchmark::DoNotOptimize(app.manager.Create());
    }
}
BENCHMARK(CreateEveryWidget)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace Orvanto::Testing
