#include "platform/ansi_text.h"

#include <gtest/gtest.h>

namespace setwright {
namespace {

// Whatever the host and its code page, the program's bytes are read as Windows-1252.
TEST(AnsiText, EveryByteMapsAsWindows1252) {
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

TEST(AnsiText, TextOutsideWindows1252OrNotUtf8IsRefused) {
    for (const char* utf8 :
         {"\u4E2D", "\u0141" /* no best-fit "L" */, "\U0001F600", "\xC3" /* cut off */,
          "\xC0\xAF" /* overlong */, "\xED\xA0\x80" /* a surrogate */, "a\xFF"})
        EXPECT_EQ(utf8ToAnsi(utf8), std::nullopt) << utf8;
}

} // namespace
} // namespace setwright
