#pragma once

#include <Orvanto/platform/Platform.h>

namespace Orvanto::Testing {

/// Stands in for the library's clock while it lives. Time passes only by `Advance`.
class TestClock {
public:
    TestClock()
    {
        if (users++ == 0) {
            now = 1024;
            Platform::SetClock([] { return now; });
        }
    }

    ~TestClock()
    {
        if (--users == 0) {
            Platform::SetClock(nullptr);
        }
    }

    TestClock(const TestClock&) = delete;
    TestClock& operator=(const TestClock&) = delete;

    /// Moves on and fires the timers that have come due. Powers of two keep the arithmetic exact.
    void Advance(double seconds)
    {
        now += seconds;
        Platform::RunDueTimers();
    }

private:
    static inline double now = 0;
    static inline int users = 0;
};

} // namespace Orvanto::Testing
