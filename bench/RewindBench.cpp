/*
 * Times one step of scrubbing through a rewind history: slide the timeline, read the interpolated
 * camera, draw.
 */
#include "support/NullRenderer.h"
#include "support/TestEngine.h"

#include <Orvanto/interaction/RewindHistory.h>

#include <benchmark/benchmark.h>

namespace Orvanto::Testing {
namespace {

void ScrubAndDrawFullHistory(benchmark::State& state)
{
    constexpr int viewportWidth = 1920;
    NullRenderer renderer;
    RewindHistory history;
    history.SetRenderer(&renderer);
    history.SetViewportSize(viewportWidth, 1080);
    history.SetThumbnailSize(64);
    CameraParameters camera = StandardCamera();
    // Adds as many elements as the history may hold, with the eyes one unit apart along x so that
    // no two cameras are alike.
    for (unsigned i = 0; i < history.GetMaxHistorySize(); ++i) {
        camera.eye.x = i;
        history.AddHistoryElement(camera, nullptr);
    }

    history.OpenTimeline({viewportWidth, 500}, camera);
    int x = 0;
    for (auto _ : state) {
        // 7 shares no factor with 1920, so the slide reaches every column before it repeats.
        x = (x + 7) % viewportWidth;
        history.SlideTimeline(Vector2(x, 500));
        history.GetInterpolatedCamera(camera);
        history.Draw(camera);
    }
}
BENCHMARK(ScrubAndDrawFullHistory);

} // namespace
} // namespace Orvanto::Testing
