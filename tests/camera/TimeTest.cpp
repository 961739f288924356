/*
 * Checks the stopwatch and the values, chains, vectors and boxes that change in time, on a clock
 * that moves only when a test advances it. The order of reads matters, because a read is what ends
 * a finished change and what carries a chain to its next segment. Peeking and hit testing leave
 * that state alone, so they are checked before the read that moves it.
 */
#include "support/Allocations.h"
#include "support/Matchers.h"
#include "support/TestClock.h"

#include <Orvanto/camera/ChangingInTime.h>

#include <limits>

namespace Orvanto::Testing {
namespace {

using enum ChangingInTimeValue::InterpolationMethod;

class TimeTest : public testing::Test {
protected:
    /// From 0 to 8 in one second, then down to 4 in two.
    static ChangingInTimeValueChain RiseAndFall()
    {
        ChangingInTimeValueChain chain;
        chain.Add({0, 8, 1, INTERPOLATION_LINEAR_CLAMP});
        chain.Add({8, 4, 2, INTERPOLATION_LINEAR_CLAMP});
        return chain;
    }

    TestClock clock;
};

TEST_F(TimeTest, StopwatchMeasuresFromItsStartAndNothingWithoutOne)
{
    // `End` does not stop the timer: both calls measure from the same `Start`, giving 0.25 and
    // then 0.5, and the total adds them up to 0.75.
    Timer timer;
    timer.Start();
    clock.Advance(0.25);
    timer.End();
    clock.Advance(0.25);
    timer.End();
    EXPECT_EQ(timer.lastInterval, 0.5);
    EXPECT_EQ(timer.total, 0.75);

    timer.Reset();
    timer.End();
    EXPECT_EQ(timer.lastInterval, 0);
    EXPECT_EQ(timer.endTime, 0);
    EXPECT_EQ(timer.total, 0);
}

TEST_F(TimeTest, ValueFollowsItsCurveUntilAReadFindsTheTimePassed)
{
    ChangingInTimeValue linear(0, 10, 2, INTERPOLATION_LINEAR_CLAMP);
    ChangingInTimeValue eased;
    EXPECT_EQ(linear.GetValue(), 10) << "not started";
    linear.Start();
    eased.Start(0, 10, 2, INTERPOLATION_EASE_CLAMP);

    clock.Advance(0.5);
    EXPECT_EQ(linear.GetValue(), 2.5);
    EXPECT_NEAR(eased.GetValue(), 1.4645, 1e-4);

    clock.Advance(1.5);
    EXPECT_EQ(linear.GetValue(), 10);
    // At exactly two seconds the change still counts as running. Only a read made later than that
    // ends it, so the flag stays true until the next `GetValue`.
    clock.Advance(0.125);
    EXPECT_TRUE(linear.IsChangingInTime());
    EXPECT_EQ(linear.GetValue(), 10);
    EXPECT_FALSE(linear.IsChangingInTime());
}

TEST_F(TimeTest, ChangeWithoutAProperDurationEnds)
{
    for (const double seconds : {0.0, -1.0, std::numeric_limits<double>::quiet_NaN()}) {
        ChangingInTimeValue value;
        value.Start(1, 2, seconds, INTERPOLATION_EASE_CLAMP);
        // Before any time has passed, a zero duration still shows the start value, while a
        // negative one or NaN goes straight to the end.
        EXPECT_EQ(value.GetValue(), seconds == 0 ? 1 : 2);
        clock.Advance(0.001);
        EXPECT_EQ(value.GetValue(), 2);
        EXPECT_FALSE(value.IsChangingInTime());
    }
}

TEST_F(TimeTest, ArithmeticKeepsAValueMovingAndAssignmentStopsIt)
{
    ChangingInTimeValue value;
    value.Start(2, 10, 2, INTERPOLATION_LINEAR_CLAMP);
    // The result carries a change of its own, from (3 * 6 - 2) / 4 = 4 to (11 * 6 - 2) / 4 = 16,
    // and so reads 10 at half time even after `value` is stopped.
    ChangingInTimeValue derived = ((value + 1.0) * 6.0 - 2.0) / 4.0;
    clock.Advance(1);
    EXPECT_TRUE(value > 5.0 && value >= 6.0 && value <= 6.0 && value < 7.0);

    value = 7;
    EXPECT_FALSE(value.IsChangingInTime());
    EXPECT_EQ(value.GetValue(), 7);
    EXPECT_EQ(derived.GetValue(), 10);
}

TEST_F(TimeTest, ChainPlaysFromItsFirstReadAndPeekingForetellsEachRead)
{
    // A segment's time runs from the read that enters it, so the first wait of 5 still gives 0.
    // The third read ends the rise at 8, the fourth enters the fall at 8 however long the wait
    // was, and one second later the value is 6.
    constexpr struct {
        double wait;
        double value;
        bool changingAfter;
    } reads[] = {
        {5, 0, true}, {0.5, 4, true}, {3, 8, true}, {3, 8, true}, {1, 6, true}, {2, 4, false}, {1, 4, false},
    };

    ChangingInTimeValueChain chain = RiseAndFall();
    chain.Start();
    for (const auto& read : reads) {
        SCOPED_TRACE(&read - reads);
        clock.Advance(read.wait);
        // Peeking has to come first, since `GetValue` may move the chain on.
        EXPECT_EQ(chain.PeekValue(), read.value);
        EXPECT_EQ(chain.GetValue(), read.value);
        EXPECT_EQ(chain.IsChangingInTime(), read.changingAfter);
    }
}

TEST_F(TimeTest, EmptyAndConstantChainsRest)
{
    ChangingInTimeValueChain chain;
    chain.Start();
    EXPECT_EQ(chain.GetValue(), 0);
    EXPECT_EQ(chain.PeekValue(), 0);
    EXPECT_FALSE(chain.IsChangingInTime());

    chain = 3;
    EXPECT_EQ(chain.GetCount(), 1);
    EXPECT_EQ(chain.GetValue(), 3);
    EXPECT_FALSE(chain.IsChangingInTime());
}

TEST_F(TimeTest, ReadResumesAStoppedChain)
{
    ChangingInTimeValueChain neverStarted = RiseAndFall();
    EXPECT_FALSE(neverStarted.IsChangingInTime());
    // Without `Start` the first read already sets the fall going from 8. After `Start` and `Stop`,
    // as below, it begins with the rise at 0.
    EXPECT_EQ(neverStarted.GetValue(), 8);
    clock.Advance(1);
    EXPECT_EQ(neverStarted.GetValue(), 6);

    ChangingInTimeValueChain stoppedUnread = RiseAndFall();
    stoppedUnread.Start();
    stoppedUnread.Stop();
    EXPECT_EQ(stoppedUnread.GetValue(), 0);
    EXPECT_TRUE(stoppedUnread.IsChangingInTime());
}

TEST_F(TimeTest, VectorArithmeticReachesEverySegmentOfBothCoordinates)
{
    ChangingInTimeVector2 moving(RiseAndFall(), ChangingInTimeValueChain(2));
    moving.x.Start();
    EXPECT_EQ(moving.GetValue(), Vector2(0, 2));
    clock.Advance(0.5);

    ChangingInTimeVector2 offset(10, 20);
    EXPECT_EQ((moving + offset).GetValue(), Vector2(14, 22));
    EXPECT_EQ((moving - offset).GetValue(), Vector2(-6, -18));
    EXPECT_EQ((((moving + 1.0) * 6.0 - 2.0) / 4.0).GetValue(), Vector2(7, 4));

    (((moving += 1) *= 6) -= 2) /= 4;
    // In place, the rise becomes 1 to 13 and the fall 13 to 7. The reads end the rise, enter the
    // fall and end it.
    for (const double x : {13, 13, 7}) {
        clock.Advance(3);
        EXPECT_EQ(moving.GetValue(), Vector2(x, 4));
    }
}

TEST_F(TimeTest, BoxIsHitWhereItIsNowWithoutBeingAdvanced)
{
    // The box covers 5 up to 15 on both axes, with the lower edge inside and the upper edge
    // outside.
    ChangingInTimeBox2 box{.center = {10, 10}, .halfSize = 5};
    EXPECT_TRUE(box.IsPointInside({5, 5}));
    EXPECT_FALSE(box.IsPointInside({15, 10}));
    EXPECT_FALSE(box.IsPointInside({10, 15}));

    box.halfSize.x.Start(5, 25, 1, INTERPOLATION_LINEAR_CLAMP);
    EXPECT_EQ(box.GetValue().halfSize, Vector2(5, 5));
    clock.Advance(2);
    EXPECT_TRUE(box.IsPointInside({34, 10}));
    EXPECT_EQ(box.Min().GetValue(), Vector2(-15, 5));
    EXPECT_EQ(box.Max().GetValue(), Vector2(35, 15));
    EXPECT_TRUE(box.IsChangingInTime()) << "the last frame is still to be drawn";

    // Converting to a plain box is a real read: it ends the change that `IsPointInside`, `Min` and
    // `Max` left running.
    const Box2 drawn = box;
    EXPECT_EQ(drawn.Max(), Vector2(35, 15));
    EXPECT_FALSE(box.IsChangingInTime());
}

TEST_F(TimeTest, ReadingHitTestingAndRestartingAllocateNothing)
{
    if (!canCountAllocations) {
        GTEST_SKIP();
    }
    const ChangingInTimeValueChain model = RiseAndFall();
    ChangingInTimeBox2 box{.center = model, .halfSize = model};
    const auto frame = [&] {
        box.center.x.Start(0, 1, 1, INTERPOLATION_EASE_CLAMP);
        box.center.y = model;
        box.halfSize.x = 3;
        box.halfSize += 1;
        box.IsPointInside(box.GetValue().center);
    };
    EXPECT_EQ(CountAllocations(frame), 0);
}

} // namespace
} // namespace Orvanto::Testing
