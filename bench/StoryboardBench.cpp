#include "BenchHost.h"

#include <Orvanto/storyboard/Storyboard.h>

#include <benchmark/benchmark.h>

namespace Orvanto::Testing {
namespace {

/// A steady frame with every shot in the open sequence, and the pointer off the strip, where it is sought longest.
void StoryboardFrame(benchmark::State& state)
{
    BenchHost host;
    Storyboard board;
    host.Connect(board);
    board.SetViewportSize(1920, 1080);
    board.Create();
    board.SetVisible(true);

    auto* sequence = new Sequence;
    for (int shot = 0; shot < state.range(); ++shot) {
        sequence->AddShot(new ShotSpecification(host.engine.hostCamera));
    }
    auto* story = new Story;
    story->AddSequence(sequence);
    board.SetStory(story);

    constexpr int firstSlide = 94;
    board.OnLeftMouseDown(firstSlide, firstSlide);
    board.OnLeftMouseUp(firstSlide, firstSlide);
    board.OnMouseMove(1000, 800);
    if (!board.GetSequenceForShot(sequence->GetFirstShot())) {
        state.SkipWithError("the sequence did not open");
    }

    for (auto _ : state) {
        board.Draw();
    }
    state.SetComplexityN(state.range());
}
BENCHMARK(StoryboardFrame)->Arg(10)->Arg(100)->Arg(1000)->Complexity();

} // namespace
} // namespace Orvanto::Testing
