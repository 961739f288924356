/*
 * Formats printf-style messages, narrow or wide, into a fixed buffer on the stack and writes them
 * to the platform's debug output.
 */
#include <Orvanto/camera/Debug.h>

#include "platform/System.h"

#include <array>
#include <cstdio>
#include <cwchar>

namespace Orvanto {
namespace {

// In characters, terminator included, so a message keeps at most 4095 of them.
constexpr std::size_t bufferSize = 4096;

// A null format prints nothing. The formatter's result is ignored, so whatever it managed to write
// is still printed.
template <typename Char, typename Formatter>
void Print(Formatter formatInto, const Char* format, std::va_list arguments)
{
    if (!format) {
        return;
    }

    // A formatter that fails or runs out of room need not terminate what it wrote.
    std::array<Char, bufferSize> text{};
    formatInto(text.data(), text.size(), format, arguments);
    text.back() = 0;
    Platform::WriteDebugOutput(text.data());
}

} // namespace

void DebugPrintf(const char* format, ...)
{
    std::va_list arguments;
    va_start(arguments, format);
    DebugVPrintf(format, arguments);
    va_end(arguments);
}

void DebugVPrintf(const char* format, std::va_list arguments)
{
    // The lambda lets `Print` pass its arguments on without naming the character type.
    Print([](auto... all) { std::vsnprintf(all...); }, format, arguments);
}

void DebugWPrintf(const wchar_t* format, ...)
{
    std::va_list arguments;
    va_start(arguments, format);
    DebugVWPrintf(format, arguments);
    va_end(arguments);
}

void DebugVWPrintf(const wchar_t* format, std::va_list arguments)
{
    Print([](auto... all) { std::vswprintf(all...); }, format, arguments);
}

} // namespace Orvanto
