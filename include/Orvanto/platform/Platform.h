#pragma once

// Where the library meets the host's event loop.
//
// On Windows the host's message loop wakes the timers and nothing here is needed. Elsewhere the host runs them before
// its loop goes to sleep, since any event may have started one:
//
//     while (window.IsOpen()) {
//         const std::optional<double> secondsToNext = Orvanto::Platform::RunDueTimers();
//         window.WaitForEvents(secondsToNext);
//     }

#include <Orvanto/Export.h>

#include <optional>

namespace Orvanto::Platform {

/// Replaces the clock: seconds, monotonic, above 0. Null restores the steady clock. Change it while nothing is being
/// timed.
ORVANTO_API void SetClock(double (*now)());

/// Fires the interval timers that are due, the earliest first and each at most once. Returns the seconds until the next
/// one, if any runs.
ORVANTO_API std::optional<double> RunDueTimers();

} // namespace Orvanto::Platform
