/*
 * Checks the conversions between Windows-1252, UTF-8 and UTF-16, and that a Windows path becomes a
 * host path with its drive, root and separators unchanged.
 */
#include "platform/host_paths.h"
#include "platform/windows_text.h"

#include <gtest/gtest.h>

namespace setwright {
namespace {

TEST(WindowsText, CharactersOutsideWindows1252AreMarked) {
    EXPECT_EQ(wideToAnsi(L"x\u4E2Dy"), "x?y");
    std::string ansi;
    // U+0141 has no Windows-1252 byte, so the exact conversion refuses it where wideToAnsi would
    // write a question mark.
    EXPECT_FALSE(wideToAnsiExactly(L"\u0141", ansi));
    EXPECT_TRUE(wideToAnsiExactly(L"\u20AC", ansi));
    EXPECT_EQ(ansi, "\x80");
}

TEST(WindowsText, Utf8AndUtf16RoundTrip) {
    const std::wstring wide = L"caf\u00E9 \u20AC \u4E2D \U0001F600";
    // Holds only if the compiler encodes narrow literals as UTF-8.
    EXPECT_EQ(wideToUtf8(wide), "caf\u00E9 \u20AC \u4E2D \U0001F600");
    EXPECT_EQ(utf8ToWide(wideToUtf8(wide)), wide);
    // FF never occurs in UTF-8 and becomes the replacement character.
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
