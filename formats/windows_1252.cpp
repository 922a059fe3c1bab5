#include "formats/windows_1252.h"

#include <array>

namespace setwright {
namespace {

// 0x80..0x9F; every other byte is the code point of the same number.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

} // namespace

char16_t windows1252ToUtf16(unsigned char byte) {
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

} // namespace setwright
