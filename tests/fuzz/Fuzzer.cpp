// Drives a whole application by libFuzzer's input, which is a list of seeds: one for each step. To read a finding as
// the list of its actions, run the fuzzer on it with ORVANTO_FUZZ_TRACE set.

#include "fuzz/Trial.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace Orvanto::Fuzzing {
namespace {

using Steps = std::vector<std::uint32_t>;

constexpr std::size_t mostSteps = 128;

Steps StepsOf(const std::uint8_t* data, std::size_t size)
{
    Steps steps(size / sizeof(std::uint32_t));
    std::copy_n(data, steps.size() * sizeof(std::uint32_t), reinterpret_cast<std::uint8_t*>(steps.data()));
    return steps;
}

std::size_t Store(const Steps& steps, std::uint8_t* data, std::size_t capacity)
{
    const std::size_t size = std::min({steps.size(), mostSteps, capacity / sizeof(std::uint32_t)}) * sizeof(steps[0]);
    std::copy_n(reinterpret_cast<const std::uint8_t*>(steps.data()), size, data);
    return size;
}

Steps::iterator PlaceIn(Steps& steps, Dice& dice)
{
    return steps.begin() + dice.Below(steps.size() + 1);
}

/// Replaces a few steps, or none, by new ones.
void Mutate(Steps& steps, Dice& dice)
{
    const auto first = PlaceIn(steps, dice);
    const auto dropped = std::min<std::ptrdiff_t>(dice.Among({0, 0, 0, 1, 1, 4, 16}), steps.end() - first);
    Steps added(dice.Among({0, 1, 2, 4, 16, 32}));
    std::ranges::generate(added, [&] { return dice.Seed(); });
    steps.insert(steps.erase(first, first + dropped), added.begin(), added.end());
}

} // namespace
} // namespace Orvanto::Fuzzing

using namespace Orvanto::Fuzzing;

/// With as many branches as one input reaches here, the entropic schedule would take nine tenths of the time.
extern "C" int LLVMFuzzerInitialize(int* count, char*** arguments)
{
    static char plainSchedule[] = "-entropic=0";
    static std::vector<char*> extended(*arguments, *arguments + *count + 1);
    extended.insert(extended.begin() + 1, plainSchedule);
    ++*count;
    *arguments = extended.data();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const Steps steps = StepsOf(data, size);
    Trial app;
    for (const std::uint32_t seed : steps) {
        app.Step(seed);
    }
    app.Rest();
    app.Destroy();
    return 0;
}

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t capacity,
                                               unsigned seed)
{
    Dice dice(seed);
    Steps steps = StepsOf(data, size);
    do {
        Mutate(steps, dice);
    } while (dice.Flip());
    return Store(steps, data, capacity);
}

/// The beginning of one input, and then the end of another.
extern "C" std::size_t LLVMFuzzerCustomCrossOver(const std::uint8_t* first, std::size_t firstSize,
                                                 const std::uint8_t* second, std::size_t secondSize, std::uint8_t* data,
                                                 std::size_t capacity, unsigned seed)
{
    Dice dice(seed);
    Steps steps = StepsOf(first, firstSize);
    Steps others = StepsOf(second, secondSize);
    steps.erase(PlaceIn(steps, dice), steps.end());
    steps.insert(steps.end(), PlaceIn(others, dice), others.end());
    return Store(steps, data, capacity);
}
