#pragma once

#include <Orvanto/camera/Timer.h>

#include <functional>

namespace Orvanto::Testing {

class CountingTimer : public IntervalTimer {
public:
    void OnTimer() override
    {
        ++fired;
        // A copy, since the action may delete this timer.
        if (const std::function<void()> act = action) {
            act();
        }
    }

    int fired = 0;
    std::function<void()> action;
};

} // namespace Orvanto::Testing
