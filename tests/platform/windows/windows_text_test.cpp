#include "platform/ansi_text.h"
#include "platform/host_paths.h"
#include "platform/windows_text.h"

#include <gtest/gtest.h>

namespace setwright {
namespace {

// Whatever the process's code page, the program's bytes are read as Windows-1252.
TEST(WindowsText, EveryByteMapsAsWindows1252) {
    struct Case {
        std::string ansi;
        std::u16string utf16;
        std::string utf8;
    };
    const Case cases[] = {
        {"plain", u"plain", "plain"},
        {"\x80\x9F\xE9\xFF", u"\u20AC\u0178\u00E9\u00FF", "\u20AC\u0178\u00E9\u00FF"},
        {"\x81\x8D\x8F\x90\x9D", u"\u0081\u008D\u008F\u0090\u009D",
         "\u0081\u008D\u008F\u0090\u009D"},
        {std::string("a\0b", 3), std::u16string(u"a\0b", 3), std::string("a\0b", 3)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ansi);
        EXPECT_EQ(ansiToUtf16(c.ansi), c.utf16);
        EXPECT_EQ(ansiToUtf8(c.ansi), c.utf8);
        EXPECT_EQ(utf8ToAnsi(c.utf8), c.ansi);
    }
}

TEST(WindowsText, CharactersOutsideWindows1252AreRefusedOrMarked) {
    EXPECT_EQ(utf8ToAnsi("\u4E2D"), std::nullopt);
    EXPECT_EQ(utf8ToAnsi("\xC3"), std::nullopt);   // cut off
    EXPECT_EQ(utf8ToAnsi("\u0141"), std::nullopt); // no best-fit "L"
    EXPECT_EQ(wideToAnsi(L"x\u4E2Dy"), "x?y");
    std::string ansi;
    EXPECT_FALSE(wideToAnsiExactly(L"\u0141", ansi));
    EXPECT_TRUE(wideToAnsiExactly(L"\u20AC", ansi));
    EXPECT_EQ(ansi, "\x80");
}

TEST(WindowsText, Utf8AndUtf16RoundTrip) {
    const std::wstring wide = L"caf\u00E9 \u20AC \u4E2D \U0001F600";
    EXPECT_EQ(wideToUtf8(wide), "caf\u00E9 \u20AC \u4E2D \U0001F600");
    EXPECT_EQ(utf8ToWide(wideToUtf8(wide)), wide);
    EXPECT_EQ(utf8ToWide("a\xFF"), L"a\uFFFD");
}

TEST(WindowsHostPaths, AWindowsPathIsItsOwnHostPath) {
    const HostLayout layout = HostLayout::fromEnvironment();
    EXPECT_EQ(hostPath(layout, "c:\\quake2\\config.cfg").wstring(), L"c:\\quake2\\config.cfg");
    EXPECT_EQ(hostPath(layout, "\\quake2").wstring(), L"\\quake2");
    EXPECT_EQ(hostPath(layout, "C:\\Caf\xE9\\\x80.cfg").wstring(), L"C:\\Caf\u00E9\\\u20AC.cfg");
    EXPECT_EQ(hostPath(layout, "d:relative").wstring(), L"d:relative");
}

} // namespace
} // namespace setwright
