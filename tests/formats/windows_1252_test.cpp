#include "formats/windows_1252.h"

#include <gtest/gtest.h>

namespace setwright {
namespace {

TEST(Windows1252, EveryByteComesBackFromItsCharacter) {
    for (int value = 0; value < 256; ++value) {
        const auto byte = static_cast<char>(value);
        const std::u16string text = windows1252ToUtf16(std::string_view(&byte, 1));
        ASSERT_EQ(text.size(), 1u);
        EXPECT_EQ(utf16ToWindows1252(text), std::string(1, byte)) << value;
    }
    // The five undefined bytes are the control characters of the same number, as on Windows.
    EXPECT_EQ(windows1252ToUtf16("\x81\x8D\x8F\x90\x9D"), u"\u0081\u008D\u008F\u0090\u009D");
    EXPECT_EQ(windows1252ToUtf16("\x80\x9F"), u"\u20AC\u0178");
}

TEST(Windows1252, CharactersOutsideTheCodePageBecomeOneQuestionMarkEach) {
    struct Case {
        std::u16string text;
        std::string ansi;
    };
    const Case cases[] = {
        {u"x\u4E2Dy", "x?y"},
        {u"\u0080\u0141", "??"},  // C1 control without a byte; no best-fit "L"
        {u"a\U0001F600b", "a?b"}, // a surrogate pair is one character
        {std::u16string(u"a\xD83D"
                        u"b"),
         "a?b"}, // a lone surrogate
        {std::u16string(u"\xDE00"), "?"},
        {u"caf\u00E9 \u20AC?", "caf\xE9 \x80?"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(utf16ToWindows1252(c.text), c.ansi) << c.ansi;
}

} // namespace
} // namespace setwright
