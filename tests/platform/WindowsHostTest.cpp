// First and untamed, as in many hosts: the public headers must survive its macros.
#include <windows.h>

#include <Orvanto/Orvanto.h>

#include "CountingTimer.h"

#include <gtest/gtest.h>

namespace Orvanto::Testing {
namespace {

/// A host's message loop, on the real clock. `onInput` stands for a stream of events, one before each look for
/// messages.
void DispatchUntil(
    const std::function<bool()>& done, const std::function<void()>& onInput = [] {})
{
    constexpr double patience = 10;
    const double deadline = Timer::GetTime() + patience;
    while (!done() && Timer::GetTime() < deadline) {
        onInput();
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 1, QS_ALLINPUT);
        MSG message;
        if (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            DispatchMessageW(&message);
        }
    }
}

TEST(WindowsHostTest, MessageLoopAloneFiresTimers)
{
    CountingTimer once;
    CountingTimer repeating;
    const double start = Timer::GetTime();
    once.action = [&] { EXPECT_GT(Timer::GetTime() - start, 0.099); };
    ASSERT_TRUE(once.Start(0.1, false));
    ASSERT_TRUE(repeating.Start(0.02, true));

    DispatchUntil([&] { return once.fired > 0 && repeating.fired >= 8; });
    EXPECT_EQ(once.fired, 1);
    EXPECT_GE(repeating.fired, 8);
}

TEST(WindowsHostTest, TimerRestartedByEveryEventDoesNotStarveAnother)
{
    CountingTimer tooltip;
    CountingTimer fade;
    fade.Start(0.05, false);

    const double start = Timer::GetTime();
    DispatchUntil([&] { return fade.fired > 0; }, [&] { tooltip.Start(60, false); });
    EXPECT_EQ(fade.fired, 1);
    EXPECT_LT(Timer::GetTime() - start, 5);
}

TEST(WindowsHostTest, TimersFireInsideAModalLoopOpenedByATimer)
{
    CountingTimer opener;
    CountingTimer other;
    opener.action = [&] {
        DispatchUntil([&] { return other.fired > 0; });
        EXPECT_EQ(other.fired, 1);
    };
    opener.Start(0.02, false);
    other.Start(0.06, false);

    DispatchUntil([&] { return opener.fired > 0; });
    EXPECT_EQ(opener.fired, 1);
}

TEST(WindowsHostTest, ConstantsOfImportedClassesHaveAddresses)
{
    // Bound to references, they must be found by the linker and not just by the compiler.
    EXPECT_LT(Math::EPSILON_VALUE, Math::PI);
    EXPECT_EQ(Vector3::Zero, Vector3());
    EXPECT_EQ(ApplicationParameters::defaultOrbitMultiplier, ApplicationParameters().orbitMultiplier);
}

} // namespace
} // namespace Orvanto::Testing
