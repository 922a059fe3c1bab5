#pragma once
// UTF-8 read one character at a time: the launchers' text and the host's file names are UTF-8.
#include <cstddef>
#include <optional>
#include <string_view>

namespace setwright {

struct Utf8Character {
    char32_t codePoint;
    std::size_t length; // bytes, 1 to 4
};

// The character at the front of text; nothing when the text is empty or its front is not UTF-8 (a
// stray continuation byte, a cut sequence, an overlong form, a surrogate or a code point past
// U+10FFFF).
std::optional<Utf8Character> frontUtf8Character(std::string_view text);

} // namespace setwright
