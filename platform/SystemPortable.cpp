#include "platform/System.h"

#include <cstdio>
#include <string>
#include <string_view>

namespace Orvanto::Platform {
namespace {

constexpr char32_t firstHighSurrogate = 0xD800;
constexpr char32_t firstLowSurrogate = 0xDC00;
constexpr char32_t lastSurrogate = 0xDFFF;
constexpr char32_t firstPairedCode = 0x10000;
constexpr char32_t lastCode = 0x10FFFF;
constexpr char32_t replacementCharacter = 0xFFFD;

/// Takes the first character off `text`. The library's texts are UTF-16 whatever the size of `wchar_t`, so a surrogate
/// pair counts as one.
char32_t TakeCharacter(std::wstring_view& text)
{
    constexpr int bitsPerSurrogate = 10;
    const auto code = static_cast<char32_t>(text.front());
    text.remove_prefix(1);
    if (code < firstHighSurrogate || code > lastSurrogate) {
        return code <= lastCode ? code : replacementCharacter;
    }

    const char32_t low = text.empty() ? 0 : static_cast<char32_t>(text.front());
    if (code >= firstLowSurrogate || low < firstLowSurrogate || low > lastSurrogate) {
        return replacementCharacter;
    }
    text.remove_prefix(1);
    return firstPairedCode + ((code - firstHighSurrogate) << bitsPerSurrogate) + (low - firstLowSurrogate);
}

void AppendUtf8(std::string& bytes, char32_t code)
{
    constexpr char32_t leadMarks[] = {0x00, 0xC0, 0xE0, 0xF0};
    constexpr char32_t trailMark = 0x80;
    constexpr char32_t trailMask = 0x3F;
    constexpr int bitsPerTrail = 6;

    int trails = code < 0x80 ? 0 : code < 0x800 ? 1 : code < firstPairedCode ? 2 : 3;
    bytes += static_cast<char>(leadMarks[trails] | (code >> (bitsPerTrail * trails)));
    while (trails-- > 0) {
        bytes += static_cast<char>(trailMark | ((code >> (bitsPerTrail * trails)) & trailMask));
    }
}

} // namespace

bool RequestWakeUp(std::optional<double>)
{
    // The host's event loop calls RunDueTimers, which tells it how long it may sleep.
    return true;
}

void WriteDebugOutput(const char* text)
{
    std::fputs(text, stderr);
}

void WriteDebugOutput(const wchar_t* text)
{
    // Wide output would depend on the host's locale and close the stream to the host's own narrow output.
    std::string bytes;
    for (std::wstring_view rest = text; !rest.empty();) {
        AppendUtf8(bytes, TakeCharacter(rest));
    }
    WriteDebugOutput(bytes.c_str());
}

} // namespace Orvanto::Platform
