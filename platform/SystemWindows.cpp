/*
 * Wakes the library through one Win32 thread timer, whose callback rings the due alarms, and sends
 * debug text to the debugger. The callback runs only while the thread that set the timer
 * dispatches messages.
 */
#include "platform/System.h"

#include <Orvanto/platform/Platform.h>

#include <algorithm>
#include <cmath>

#include <windows.h>

namespace Orvanto::Platform {
namespace {

/// One thread timer, set for the earliest alarm, serves them all. 0 while none is set.
constinit UINT_PTR threadTimer = 0;

void CALLBACK OnThreadTimer(HWND, UINT, UINT_PTR, DWORD)
{
    RunDueTimers();
}

} // namespace

bool RequestWakeUp(std::optional<double> seconds)
{
    if (!seconds) {
        if (threadTimer != 0) {
            KillTimer(nullptr, threadTimer);
            threadTimer = 0;
        }
        return true;
    }

    constexpr double millisecondsPerSecond = 1000;
    // Rounded up, so that the timer is not asked to ring early: 0.0152 s becomes 16 ms. Clamping
    // comes before the cast to an unsigned integer.
    const double milliseconds =
        std::clamp<double>(std::ceil(*seconds * millisecondsPerSecond), USER_TIMER_MINIMUM, USER_TIMER_MAXIMUM);
    // Passing the present identifier replaces that timer instead of adding a second one.
    const UINT_PTR timer = SetTimer(nullptr, threadTimer, static_cast<UINT>(milliseconds), OnThreadTimer);
    if (timer != 0) {
        threadTimer = timer;
    }
    return timer != 0;
}

void WriteDebugOutput(const char* text)
{
    OutputDebugStringA(text);
}

void WriteDebugOutput(const wchar_t* text)
{
    OutputDebugStringW(text);
}

} // namespace Orvanto::Platform
