/*
 * Times drawing the navigation bar under a resting pointer, and moving the pointer along it, on a
 * host that costs next to nothing.
 */
#include "BenchHost.h"

#include <Orvanto/navbar/NavigationBar.h>

#include <benchmark/benchmark.h>

namespace Orvanto::Testing {
namespace {

/// The standard bar with its grip, at the right edge.
struct StandardBar : BenchHost {
    StandardBar()
    {
        Connect(bar);
        bar.SetLinkedToFacetbox(false);
        bar.Create();
        bar.SetViewportSize(1920, 1080);
    }

    NavigationBar bar;
};

void DrawNavigationBar(benchmark::State& state)
{
    StandardBar standard;
    standard.bar.OnMouseMove(1900, 540);
    for (auto _ : state) {
        standard.bar.Draw();
    }
}
BENCHMARK(DrawNavigationBar);

void HoverAlongNavigationBar(benchmark::State& state)
{
    StandardBar standard;
    int y = 0;
    for (auto _ : state) {
        // 7 and 200 share no factor, so the pointer visits all 200 rows from 440 to 639 before it
        // repeats one.
        y = (y + 7) % 200;
        standard.bar.OnMouseMove(1900, 440 + y);
    }
}
BENCHMARK(HoverAlongNavigationBar);

} // namespace
} // namespace Orvanto::Testing
