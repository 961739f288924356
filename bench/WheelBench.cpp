#include "BenchHost.h"

#include <Orvanto/wheel/Gyrodial.h>

#include <benchmark/benchmark.h>

namespace Orvanto::Testing {
namespace {

/// The full navigation wheel, open in the middle of the viewport.
struct OpenWheel : BenchHost {
    static constexpr int x = 512;
    static constexpr int y = 384;

    OpenWheel()
    {
        Connect(wheel);
        wheel.Create();
        wheel.SetViewportSize(2 * x, 2 * y);
        wheel.OnMouseMove(x, y);
        wheel.SetActiveWheel(Gyrodial::WHEEL_TYPE_FULL_NAVIGATION);
    }

    Gyrodial wheel;
};

void DrawWheel(benchmark::State& state)
{
    OpenWheel open;
    for (auto _ : state) {
        open.wheel.Draw();
    }
}
BENCHMARK(DrawWheel);

/// The pointer goes to and fro by so many pixels: across sectors, or so far that it drags the wheel every time.
void MovePointerOnWheel(benchmark::State& state)
{
    OpenWheel open;
    int reach = static_cast<int>(state.range());
    for (auto _ : state) {
        reach = -reach;
        open.wheel.OnMouseMove(OpenWheel::x + reach, OpenWheel::y + 10);
    }
}
BENCHMARK(MovePointerOnWheel)->Arg(40)->Arg(300);

void OrbitWithWheelAndDraw(benchmark::State& state)
{
    OpenWheel open;
    open.wheel.OnMouseMove(OpenWheel::x - 35, OpenWheel::y + 35);
    open.wheel.OnLeftMouseDown(OpenWheel::x - 35, OpenWheel::y + 35);
    int x = 0;
    for (auto _ : state) {
        x = (x + 7) % 1000;
        open.wheel.OnMouseMove(x, OpenWheel::y);
        open.engine.PerformOperations();
        open.wheel.Draw();
    }
}
BENCHMARK(OrbitWithWheelAndDraw);

} // namespace
} // namespace Orvanto::Testing
