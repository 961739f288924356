#include "BenchHost.h"

#include <Orvanto/cube/Facetbox.h>

#include <benchmark/benchmark.h>

namespace Orvanto::Testing {
namespace {

/// A cube of 120 pixels, seen from above one of its corners.
struct CubeScene : BenchHost {
    static constexpr int width = 1024;
    static constexpr int height = 768;

    explicit CubeScene(bool compass) : middle(compass ? 81 : 54)
    {
        engine.hostCamera.eye = {8, 5, 6};
        cube.GetParameters().showCompass = cube.GetParameters().showUCSMenu = compass;
        Connect(cube);
        cube.Create();
        cube.SetViewportSize(width, height);
    }

    /// In pixels to the right of the cube's middle, and below it.
    void MovePointer(int right, int down)
    {
        cube.OnMouseMove(width - middle + right, height - 1 - middle - down);
        cube.SetViewportMousePosition(width - middle + right, middle + down);
    }

    int middle; ///< Of the cube, in pixels from both edges.
    Facetbox cube;
};

void CubePointerMove(benchmark::State& state)
{
    CubeScene scene(state.range(0) != 0);
    int step = 0;
    for (auto _ : state) {
        step = (step + 1) % 30;
        scene.MovePointer(step - 15, step / 2 - 7);
    }
    if (!scene.cube.IsMouseOnGeometryPart()) {
        state.SkipWithError("the pointer is not on the cube");
    }
}
BENCHMARK(CubePointerMove)->ArgName("compass")->Arg(0)->Arg(1);

/// Off the cube no pick ends early, so this is the dearest frame.
void CubeFrame(benchmark::State& state)
{
    CubeScene scene(state.range(0) != 0);
    scene.MovePointer(-45, -45);
    for (auto _ : state) {
        scene.cube.Draw();
    }
}
BENCHMARK(CubeFrame)->ArgName("compass")->Arg(0)->Arg(1);

} // namespace
} // namespace Orvanto::Testing
