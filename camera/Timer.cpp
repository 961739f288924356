/*
 * Measures elapsed time between Start and End, and passes a platform alarm on to its owner's
 * OnTimer.
 */
#include <Orvanto/camera/Timer.h>

#include "platform/Alarm.h"
#include "platform/Clock.h"

namespace Orvanto {

void Timer::Start()
{
    startTime = GetTime();
}

void Timer::End()
{
    // A startTime of 0 means not started, which makes the interval 0. Otherwise startTime is kept,
    // so Ends at 12 and 15 after a Start at 10 add 2 and then 5.
    endTime = startTime == 0 ? 0 : GetTime();
    lastInterval = endTime - startTime;
    total += lastInterval;
}

double Timer::GetTime()
{
    return Platform::Now();
}

class IntervalTimerImpl final : public Platform::Alarm {
public:
    explicit IntervalTimerImpl(IntervalTimer& owner) : owner(owner) {}

private:
    void Ring() override { owner.OnTimer(); }

    IntervalTimer& owner;
};

IntervalTimer::IntervalTimer() : impl(std::make_unique<IntervalTimerImpl>(*this)) {}

IntervalTimer::~IntervalTimer() = default;

bool IntervalTimer::Start(double seconds, bool repeat)
{
    return impl->Set(seconds, repeat);
}

void IntervalTimer::Stop()
{
    impl->Cancel();
}

bool IntervalTimer::IsRunning() const
{
    return impl->IsSet();
}

} // namespace Orvanto
