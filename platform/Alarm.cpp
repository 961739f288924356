#include "platform/Alarm.h"

#include "platform/Clock.h"
#include "platform/System.h"

#include <Orvanto/platform/Platform.h>

#include <algorithm>
#include <type_traits>

namespace Orvanto::Platform {
namespace {

/// Keeps a repeating alarm from spinning the host's event loop.
constexpr double shortestPeriod = 0.01;

/// Some 23 days: hosts hand the wait to system calls that count milliseconds in an int.
constexpr double longestDelay = 2e6;

/// A host that has waited exactly as long as it was told must not miss the alarm by a rounding error.
constexpr double dueTolerance = 1e-7;

} // namespace

/// The alarms that are set, the earliest first, linked through the alarms themselves.
class TimerRegistry {
public:
    void Add(Alarm& alarm, double dueTime)
    {
        Alarm** link = &first;
        while (*link && (*link)->dueTime <= dueTime) {
            link = &(*link)->next;
        }
        alarm.dueTime = dueTime;
        alarm.ticket = ++lastTicket;
        alarm.next = *link;
        *link = &alarm;
    }

    void Remove(Alarm& alarm)
    {
        Alarm** link = &first;
        while (*link != &alarm) {
            link = &(*link)->next;
        }
        *link = alarm.next;
        alarm.ticket = 0;
    }

    std::optional<double> SecondsToNext() const
    {
        return first ? std::optional(std::max(first->dueTime - Now(), 0.0)) : std::nullopt;
    }

    /// Asks only when the earliest alarm is another one: a request restarts the system's wait, so an alarm that is set
    /// anew with every pointer move would keep the others from ringing.
    bool UpdateWakeUp() { return EarliestTicket() == wakeUpTicket || RenewWakeUp(); }

    /// An alarm that is set on the way waits for the next call, so this one always ends. A ring may change the list in
    /// any way, so each search starts afresh.
    void RingDue()
    {
        const double now = Now();
        const std::uint64_t ticketLimit = lastTicket;
        while (first && first->dueTime <= now + dueTolerance && first->ticket <= ticketLimit) {
            Alarm& alarm = *first;
            Remove(alarm);
            if (alarm.period) {
                // The beat is kept, but beats that were missed are not made up.
                const double nextBeat = alarm.dueTime + *alarm.period;
                Add(alarm, nextBeat > now + dueTolerance ? nextBeat : now + *alarm.period);
            }
            UpdateWakeUp(); // The ring may run an event loop of its own.
            alarm.Ring();
        }
        RenewWakeUp();
    }

private:
    std::uint64_t EarliestTicket() const { return first ? first->ticket : 0; }

    bool RenewWakeUp()
    {
        const bool granted = RequestWakeUp(SecondsToNext());
        wakeUpTicket = granted ? EarliestTicket() : wakeUpTicket;
        return granted;
    }

    Alarm* first = nullptr;
    std::uint64_t lastTicket = 0;
    std::uint64_t wakeUpTicket = 0; ///< Of the alarm for which the system is to wake us.
};

namespace {

// Never constructed or destroyed at run time, so a host's static objects can use it at start-up and at exit.
static_assert(std::is_trivially_destructible_v<TimerRegistry>);
constinit TimerRegistry registry;

} // namespace

bool Alarm::Set(double seconds, bool repeat)
{
    if (IsSet()) {
        registry.Remove(*this);
    }
    const double delay = seconds > 0 ? std::min(seconds, longestDelay) : 0;
    period = repeat ? std::optional(std::max(delay, shortestPeriod)) : std::nullopt;
    registry.Add(*this, Now() + delay);
    if (!registry.UpdateWakeUp()) {
        Cancel();
    }
    return IsSet();
}

void Alarm::Cancel()
{
    if (IsSet()) {
        registry.Remove(*this);
        registry.UpdateWakeUp();
    }
}

std::optional<double> RunDueTimers()
{
    registry.RingDue();
    return registry.SecondsToNext();
}

} // namespace Orvanto::Platform
