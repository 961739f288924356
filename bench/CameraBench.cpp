/*
 * Times one frame of the camera engine, first with a pointer dragging an orbit and then with a
 * shot playing, on an engine whose host only stores the camera.
 */
#include "BenchHost.h"

#include <benchmark/benchmark.h>

namespace Orvanto::Testing {
namespace {

void OrbitPointerUpdateAndStep(benchmark::State& state)
{
    BenchEngine engine;
    engine.BeginOperation(OPERATION_TYPE_ORBIT, 0, 0);
    int x = 0;
    for (auto _ : state) {
        x = (x + 7) % 1000;
        engine.UpdateOperationParams(x, x / 3, OPERATION_TYPE_ORBIT);
        benchmark::DoNotOptimize(engine.PerformOperations());
    }
}
BENCHMARK(OrbitPointerUpdateAndStep);

void TransitionStep(benchmark::State& state)
{
    // Back and forth, so that every part of the move is measured.
    BenchEngine engine;
    CameraParameters other = engine.hostCamera;
    other.eye = {30, 20, -10};
    for (auto _ : state) {
        if (!engine.PerformOperations()) {
            const TransitionShotParameters move{.target = other, .motionFraction = 1, .duration = 0.001};
            // Saved before the move begins: the pose held now is where the next move returns to.
            other = engine.hostCamera;
            engine.BeginShot(move);
        }
    }
}
BENCHMARK(TransitionStep);

} // namespace
} // namespace Orvanto::Testing
