#pragma once

// All that the library asks of the operating system. Each system has one source file that answers it.

#include <optional>

namespace Orvanto::Platform {

/// Asks the system to call `RunDueTimers` after `seconds`, in place of any earlier request; with none, not at all.
/// False when the system refuses.
bool RequestWakeUp(std::optional<double> seconds);

/// To the debugger, or to standard error where a system has no such channel.
void WriteDebugOutput(const char* text);
void WriteDebugOutput(const wchar_t* text);

} // namespace Orvanto::Platform
