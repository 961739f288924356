#pragma once

namespace Orvanto::Testing {

/// Counting replaces `operator new`, which a DLL doesn't see and the address sanitizer needs for itself.
///
///     if (!canCountAllocations) {
///         GTEST_SKIP();
///     }
///     EXPECT_EQ(CountAllocations([&] { engine.Frame(); }), 0);
#if defined(_WIN32) || defined(__SANITIZE_ADDRESS__)
constexpr bool canCountAllocations = false;
#else
constexpr bool canCountAllocations = true;
#endif

long AllocationsSoFar();

long CountAllocations(const auto& work)
{
    const long before = AllocationsSoFar();
    work();
    return AllocationsSoFar() - before;
}

} // namespace Orvanto::Testing
