#pragma once

#include <Orvanto/Export.h>

#include <memory>

namespace Orvanto {

/// A stopwatch. All times are in seconds.
///
///     timer.End();
///     Advance(timer.lastInterval);  // 0 on the first frame after a Reset
///     timer.Start();
class ORVANTO_API Timer {
public:
    double total = 0;        ///< The sum of the intervals since the last `Reset`.
    double lastInterval = 0; ///< What the last `End` measured.
    double startTime = 0;    ///< 0 until started.
    double endTime = 0;

    void Start();

    /// Measures from the last `Start`, which stays in force. Measures 0 when there was none.
    void End();

    void Reset() { *this = Timer(); }

    /// The library's clock.
    static double GetTime();
};

class IntervalTimerImpl;

/// An action after a delay, once or repeatedly, on the host's user-interface thread. `platform/Platform.h` tells how
/// the host's event loop drives it.
///
///     class Blinker : public IntervalTimer {
///         void OnTimer() override { lit = !lit; }
///     };
///     blinker.Start(0.5, true);
class ORVANTO_API IntervalTimer {
public:
    IntervalTimer();
    IntervalTimer(const IntervalTimer&) = delete;
    IntervalTimer& operator=(const IntervalTimer&) = delete;

    /// Stops the timer.
    virtual ~IntervalTimer();

    /// May stop, start or delete any timer, this one included. A one-shot timer has already stopped.
    virtual void OnTimer() = 0;

    /// Replaces a run in progress. Repeats come at most 100 times a second, and missed ones are not made up. False,
    /// with the timer stopped, when the system has no timer to give.
    bool Start(double seconds, bool repeat);

    void Stop();
    bool IsRunning() const;

private:
    std::unique_ptr<IntervalTimerImpl> impl;
};

} // namespace Orvanto
