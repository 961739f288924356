#pragma once

#include <cstdint>
#include <optional>

namespace Orvanto::Platform {

/// A call at a later time, once or again and again, made by `RunDueTimers`.
class Alarm {
public:
    Alarm() = default;
    Alarm(const Alarm&) = delete;
    Alarm& operator=(const Alarm&) = delete;
    virtual ~Alarm() { Cancel(); }

    /// Replaces any earlier setting. False, with the alarm off, when the system cannot wake it.
    bool Set(double seconds, bool repeat);
    void Cancel();
    bool IsSet() const { return ticket != 0; }

private:
    friend class TimerRegistry;

    /// May set, cancel or delete any alarm, this one included.
    virtual void Ring() = 0;

    double dueTime = 0;
    std::optional<double> period;
    std::uint64_t ticket = 0; ///< Grows with every entry into the registry. 0 while outside it.
    Alarm* next = nullptr;
};

} // namespace Orvanto::Platform
