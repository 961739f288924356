#include "platform/Clock.h"

#include <Orvanto/platform/Platform.h>

#include <chrono>

namespace Orvanto::Platform {
namespace {

double SteadyNow()
{
    // The steady clock may begin at 0, which a stopwatch takes for "not started".
    constexpr std::chrono::seconds headStart{1};
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch() + headStart).count();
}

constinit auto* activeClock = &SteadyNow;

} // namespace

void SetClock(double (*now)())
{
    activeClock = now ? now : SteadyNow;
}

double Now()
{
    return activeClock();
}

} // namespace Orvanto::Platform
