/*
 * Tests interval timers on a clock that moves only when told to. Advance moves the time and fires
 * what is due; RunDueTimers does the firing alone and returns the seconds until the next timer, or
 * nothing when none is running. A static object at the end uses timers before and after main as
 * well.
 */
#include "CountingTimer.h"
#include "support/Allocations.h"
#include "support/TestClock.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <limits>
#include <memory>
#include <string>

namespace Orvanto::Testing {
namespace {

using Platform::RunDueTimers;
using testing::Optional;

class IntervalTimerTest : public testing::Test {
protected:
    // Declared first, so the clock is there before the timers and outlives them.
    TestClock clock;
    CountingTimer timer;
    CountingTimer other;
};

TEST_F(IntervalTimerTest, OneShotFiresOnceAndHasStoppedByThen)
{
    timer.action = [&] { EXPECT_FALSE(timer.IsRunning()); };
    ASSERT_TRUE(timer.Start(0.5, false));
    clock.Advance(0.375);
    EXPECT_EQ(timer.fired, 0);
    EXPECT_TRUE(timer.IsRunning());
    // 0.5 - 0.375 leaves 0.125 to wait.
    EXPECT_THAT(RunDueTimers(), Optional(0.125));

    clock.Advance(0.125);
    EXPECT_EQ(timer.fired, 1);
    EXPECT_EQ(RunDueTimers(), std::nullopt);
}

TEST_F(IntervalTimerTest, RepeatsOnTheBeatWithoutMakingUpMissedOnes)
{
    timer.action = [&] { EXPECT_TRUE(timer.IsRunning()); };
    timer.Start(0.5, true);
    clock.Advance(0.625);
    // The beat counts from the start, not from the late firing: at 0.625 the next one is due at
    // 1.0.
    EXPECT_THAT(RunDueTimers(), Optional(0.375));

    clock.Advance(100);
    // Many beats were missed, but just one firing makes up for them, and the next is a full
    // interval from now.
    EXPECT_THAT(RunDueTimers(), Optional(0.5));
    EXPECT_EQ(timer.fired, 2);
}

// Ten steps of 0.1 add up to slightly less than 1 in floating point, so the due time has to be
// compared with some tolerance.
TEST_F(IntervalTimerTest, RoundingDoesNotMakeItLate)
{
    timer.Start(1, false);
    for (int i = 0; i < 10; ++i) {
        clock.Advance(0.1);
    }
    EXPECT_EQ(timer.fired, 1);
}

TEST_F(IntervalTimerTest, StartReplacesTheRunAndStopEndsIt)
{
    timer.Start(0.5, true);
    timer.Start(1, false);
    // Stopping a timer that was never started, or stopping it twice, does nothing.
    other.Stop();
    other.Start(0.25, true);
    other.Stop();
    other.Stop();
    clock.Advance(0.75);
    // The replaced run would have fired at 0.5.
    EXPECT_EQ(timer.fired, 0);

    clock.Advance(0.25);
    clock.Advance(10);
    EXPECT_EQ(timer.fired, 1);
    EXPECT_EQ(other.fired, 0);
}

TEST_F(IntervalTimerTest, EarliestFiresFirst)
{
    std::string order;
    timer.action = [&] { order += "late "; };
    other.action = [&] { order += "early "; };
    timer.Start(2, false);
    other.Start(1, false);
    EXPECT_THAT(RunDueTimers(), Optional(1.0));
    clock.Advance(3);
    // Both are due in the same call, and the due time decides the order although the later one was
    // started first.
    EXPECT_EQ(order, "early late ");
}

TEST_F(IntervalTimerTest, ZeroIntervalsFireOncePerCall)
{
    // Restarted with zero from its own action, the timer is due again at once. It has to wait for
    // the next call, or this one would never end.
    timer.action = [&] { timer.Start(0, false); };
    timer.Start(0, false);
    other.Start(0, true);
    for (int call = 1; call <= 3; ++call) {
        clock.Advance(1);
        EXPECT_EQ(timer.fired, call);
        EXPECT_EQ(other.fired, call);
    }

    timer.Stop();
    // The repeating timer with a zero interval is still running, but the wait must be above zero.
    EXPECT_THAT(RunDueTimers(), Optional(testing::Gt(0))) << "the host's loop would spin";
}

TEST_F(IntervalTimerTest, SenselessIntervalsAreHarmless)
{
    other.Start(std::numeric_limits<double>::infinity(), true);
    // A negative interval and a NaN count as due at once, while infinity stays pending.
    for (const double seconds : {-1.0, std::numeric_limits<double>::quiet_NaN()}) {
        timer.Start(seconds, false);
        clock.Advance(1);
    }
    EXPECT_EQ(timer.fired, 2);
    EXPECT_EQ(other.fired, 0);
    // The wait has to stay small enough for a host to turn it into milliseconds in an int.
    EXPECT_THAT(RunDueTimers(), Optional(testing::Lt(std::numeric_limits<int>::max() / 1000)));
}

TEST_F(IntervalTimerTest, MayDeleteItselfAndOthersThatAreDue)
{
    auto first = std::make_unique<CountingTimer>();
    auto second = std::make_unique<CountingTimer>();
    // The action destroys the timer that is calling it and another that is due in the same pass.
    // The pass must go on to the third timer without touching either.
    first->action = [&] {
        first.reset();
        second.reset();
    };
    second->action = [] { ADD_FAILURE() << "a deleted timer fired"; };
    first->Start(1, true);
    second->Start(1, true);
    timer.Start(1, false);

    clock.Advance(1);
    EXPECT_EQ(first, nullptr);
    EXPECT_EQ(timer.fired, 1);
    EXPECT_EQ(RunDueTimers(), std::nullopt);
}

TEST_F(IntervalTimerTest, MayRunAnEventLoopOfItsOwn)
{
    // The inner call may fire the other timer but not this one again, and the outer call must not
    // repeat what the inner one did.
    timer.action = [] { RunDueTimers(); };
    timer.Start(1, true);
    other.Start(1, true);
    clock.Advance(1);
    EXPECT_EQ(timer.fired, 1);
    EXPECT_EQ(other.fired, 1);
}

TEST_F(IntervalTimerTest, RunsWithoutAllocating)
{
    if (!canCountAllocations) {
        GTEST_SKIP();
    }
    // Covers starting, firing and stopping, with one timer that repeats and one that does not.
    const auto run = [&] {
        timer.Start(1, true);
        other.Start(1, false);
        clock.Advance(1);
        timer.Stop();
    };
    EXPECT_EQ(CountAllocations(run), 0);
}

/// Uses a timer before `main` and after it, and is destroyed with the timer running.
class StaticHost {
public:
    StaticHost() : workedAtStartUp(TimerWorks()) {}

    ~StaticHost()
    {
        if (!TimerWorks() || !timer.Start(1, true)) {
            // The program is already exiting and the test results are in, so the exit code is the
            // one way left to report a failure.
            std::_Exit(EXIT_FAILURE);
        }
    }

    // Must stay ahead of the flag: members are initialised in this order, and the flag's value
    // comes from using the timer.
    CountingTimer timer;
    bool workedAtStartUp;

private:
    bool TimerWorks()
    {
        // Reset because the check runs twice on the same timer, at start-up and at exit.
        timer.fired = 0;
        timer.Start(0, false);
        RunDueTimers();
        return timer.fired == 1 && Timer::GetTime() > 0;
    }
} staticHost;

TEST(StaticHostTest, TimersWorkAtStartUpAndAtExit)
{
    EXPECT_TRUE(staticHost.workedAtStartUp);
}

} // namespace
} // namespace Orvanto::Testing
