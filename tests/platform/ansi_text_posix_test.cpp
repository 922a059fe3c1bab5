#include "platform/ansi_text.h"

#include <gtest/gtest.h>

namespace setwright {
namespace {

// What is typed in the locale's encoding is stored as an ANSI edit control stores it.
TEST(EncodedToAnsi, UnknownCharactersAndBrokenBytesBecomeOneQuestionMarkEach) {
    struct Case {
        std::string text;
        const char* encoding;
        std::string ansi;
    };
    const Case cases[] = {
        {"caf\xC3\xA9 \xE2\x82\xAC", "UTF-8", "caf\xE9 \x80"},
        {"x\xE4\xB8\xADy\xF0\x9F\x98\x80z", "UTF-8", "x?y?z"},
        {"a\xFF"
         "b\xC3",
         "UTF-8", "a?b?"},
        {"\xC2\x81", "UTF-8", "\x81"},    // as Windows converts it
        {"\xC0\xE9", "ISO-8859-5", "??"}, // Cyrillic
        {"caf\xE9", "", "caf\xE9"},
        {"caf\xE9", "ANSI_X3.4-1968", "caf\xE9"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(encodedToAnsi(c.text, c.encoding), c.ansi) << c.text << " in " << c.encoding;
}

} // namespace
} // namespace setwright
