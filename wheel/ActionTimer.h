#pragma once

#include <Orvanto/camera/Timer.h>

#include <functional>
#include <utility>

namespace Orvanto {

/// A timer that calls a function of its owner.
class ActionTimer final : public IntervalTimer {
public:
    explicit ActionTimer(std::function<void()> action) : action(std::move(action)) {}

    void OnTimer() override { action(); }

private:
    std::function<void()> action;
};

} // namespace Orvanto
