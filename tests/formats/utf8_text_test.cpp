/*
 * Tests the reader of a single UTF-8 character at the front of a text. One table holds sequences
 * it must accept, with their code point and byte length, the other holds input for which it must
 * return nothing.
 */
#include "formats/utf8_text.h"

#include <gtest/gtest.h>
#include <string_view>

namespace setwright {
namespace {

TEST(Utf8Text, ReadsEachLengthOfSequence) {
    struct Case {
        std::string_view text;
        char32_t codePoint;
        std::size_t length;
    };
    // Bytes after the first character must not count: the second row is five bytes long but its
    // length is 2. The last row is the highest code point there is.
    const Case cases[] = {
        {"q2", U'q', 1},
        {"\xC3\xA9t\xC3\xA9", U'\u00E9', 2},
        {"\xE2\x82\xAC", U'\u20AC', 3},
        {"\xF0\x9F\x8E\xAE!", U'\U0001F3AE', 4},
        {"\xF4\x8F\xBF\xBF", U'\U0010FFFF', 4},
    };
    for (const Case& c : cases) {
        const std::optional<Utf8Character> read = frontUtf8Character(c.text);
        // The result is dereferenced below, so an empty one has to stop the test here.
        ASSERT_TRUE(read) << c.text;
        EXPECT_EQ(read->codePoint, c.codePoint) << c.text;
        EXPECT_EQ(read->length, c.length) << c.text;
    }
}

TEST(Utf8Text, RefusesWhatIsNotUtf8) {
    for (const std::string_view text : {
             // Empty text has no front character and must be refused, not read as U+0000.
             std::string_view{},
             std::string_view{"\x80"},             // a continuation byte first
             std::string_view{"\xC3"},             // cut short
             std::string_view{"\xC3("},            // no continuation after the lead
             std::string_view{"\xC0\xAF"},         // an overlong "/"
             std::string_view{"\xE0\x80\xAF"},     // the same in three bytes
             std::string_view{"\xED\xA0\x80"},     // a surrogate
             std::string_view{"\xF4\x90\x80\x80"}, // past U+10FFFF
             std::string_view{"\xFF"},
         })
        EXPECT_FALSE(frontUtf8Character(text)) << testing::PrintToString(text);
}

} // namespace
} // namespace setwright
