/*
 * Captures what the debug print functions send out and compares it with the expected text.
 * OutputOf has one form for Windows, which listens for the debugger exception, and one for other
 * platforms, which reads stderr, so the shared tests run on both.
 */
#include <Orvanto/camera/Debug.h>

#include <gtest/gtest.h>

#include <string>

#if defined(_WIN32)
#include <windows.h>
#endif

namespace Orvanto::Testing {
namespace {

#if defined(_WIN32)

/// Debugger output travels as an exception that carries the text.
std::string OutputOf(void (*print)())
{
    // Static because the handler is a plain function pointer and its lambda can capture nothing.
    // It is cleared on entry, since it outlives the call.
    static std::string heard;
    heard.clear();
    void* listener = AddVectoredExceptionHandler(TRUE, [](EXCEPTION_POINTERS* raised) -> LONG {
        if (raised->ExceptionRecord->ExceptionCode == DBG_PRINTEXCEPTION_C) {
            heard = reinterpret_cast<const char*>(raised->ExceptionRecord->ExceptionInformation[1]);
        }
        // The search goes on so that the system's own handling of the exception still takes place.
        return EXCEPTION_CONTINUE_SEARCH;
    });
    print();
    RemoveVectoredExceptionHandler(listener);
    return heard;
}

#else

std::string OutputOf(void (*print)())
{
    testing::internal::CaptureStderr();
    print();
    return testing::internal::GetCapturedStderr();
}

TEST(DebugOutputTest, WideTextLeavesAsUtf8InAnyLocale)
{
    EXPECT_EQ(OutputOf([] { DebugWPrintf(L"%ls", L"é視\U0001F3A5"); }), "é視\U0001F3A5");
    // The first two units form a surrogate pair and become one character, while a lone half of
    // either kind becomes U+FFFD.
    EXPECT_EQ(OutputOf([] { DebugWPrintf(L"\xD83C\xDFA5 \xDFA5 \xD83C"); }), "\U0001F3A5 \uFFFD \uFFFD");
}

#endif

TEST(DebugOutputTest, SendsExactlyWhatWasFormatted)
{
    // The percent sign comes from an argument, so the finished text must not pass through
    // formatting again.
    EXPECT_EQ(OutputOf([] { DebugPrintf("a=%d %s", 5, "100%d"); }), "a=5 100%d");
    EXPECT_EQ(OutputOf([] { DebugWPrintf(L"%ls=%.1f", L"zoom", 2.5); }), "zoom=2.5");
    EXPECT_EQ(OutputOf([] { DebugPrintf(nullptr); }), "");
}

TEST(DebugOutputTest, CutsLongMessages)
{
    const std::string cut(4095, 'x');
    // 9000 characters are cut to 4095 in both the narrow and the wide form.
    EXPECT_EQ(OutputOf([] { DebugPrintf("%s", std::string(9000, 'x').c_str()); }), cut);
    EXPECT_EQ(OutputOf([] { DebugWPrintf(L"%ls", std::wstring(9000, L'x').c_str()); }), cut);
}

} // namespace
} // namespace Orvanto::Testing
