/*
 * Converts between Windows-1252 bytes and UTF-16 through one 32-entry table used in both
 * directions, so all 256 bytes survive a round trip unchanged. The string functions walk their
 * input in order and leave each character to the single-character functions.
 */
#include "formats/windows_1252.h"

#include <algorithm>
#include <array>

namespace setwright {
namespace {

// 0x80..0x9F; every other byte is the code point of the same number.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

bool isHighSurrogate(char16_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}
bool isLowSurrogate(char16_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

} // namespace

char16_t windows1252ToUtf16(unsigned char byte) {
    // Byte 0x80 takes entry 0 (U+20AC) and 0x9F takes entry 31 (U+0178).
    if (byte >= 0x80 && byte < 0xA0)
        return kHighControls[byte - 0x80];
    return byte;
}

std::u16string windows1252ToUtf16(std::string_view ansi) {
    std::u16string text;
    text.reserve(ansi.size());
    for (char c : ansi)
        text.push_back(windows1252ToUtf16(static_cast<unsigned char>(c)));
    return text;
}

std::optional<char> windows1252FromCodePoint(char32_t codePoint) {
    const auto found = std::find(kHighControls.begin(), kHighControls.end(), codePoint);
    if (found != kHighControls.end())
        return static_cast<char>(0x80 + (found - kHighControls.begin()));
    // The table misses U+0080 and the range test leaves out 0x80..0x9F, so U+0080 yields nothing:
    // its byte already means U+20AC.
    if (codePoint < 0x80 || (codePoint >= 0xA0 && codePoint <= 0xFF))
        return static_cast<char>(codePoint);
    return std::nullopt;
}

std::string utf16ToWindows1252(std::u16string_view text) {
    std::string ansi;
    ansi.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // After the skip, i stands on the low surrogate, which has no byte either, so D83D DE00
        // gives a single '?'.
        if (isHighSurrogate(text[i]) && i + 1 < text.size() && isLowSurrogate(text[i + 1]))
            ++i; // the pair is one character outside the code page
        ansi.push_back(windows1252FromCodePoint(text[i]).value_or('?'));
    }
    return ansi;
}

} // namespace setwright
