#pragma once

// Formatted messages for the debugger's output on Windows, and for standard error (as UTF-8) elsewhere. Nothing is
// added to a message, not even a line end, and it is cut after 4095 characters. Safe to call from any thread.

#include <Orvanto/Export.h>

#include <cstdarg>

namespace Orvanto {

ORVANTO_API void DebugPrintf(const char* format, ...);
ORVANTO_API void DebugVPrintf(const char* format, std::va_list arguments);

/// Write `%ls` for a wide string: what `%s` means here differs between systems.
ORVANTO_API void DebugWPrintf(const wchar_t* format, ...);
ORVANTO_API void DebugVWPrintf(const wchar_t* format, std::va_list arguments);

} // namespace Orvanto
