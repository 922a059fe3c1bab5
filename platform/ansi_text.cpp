// Windows-1252 to and from Unicode through the code page's one table (formats/windows_1252.h), so
// every host gives what Windows gives; only UTF-8 is spelled out here.
#include "platform/ansi_text.h"

#include "formats/windows_1252.h"

#include <utility>

namespace setwright {
namespace {

bool isContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

// The code point of the UTF-8 sequence at the front of text and its length; nothing when the
// bytes are not UTF-8 (cut off, overlong, a surrogate). Sequences of four bytes are outside
// Windows-1252 anyway and also give nothing.
std::optional<std::pair<char32_t, std::size_t>> frontCodePoint(std::string_view text) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80)
        return std::pair<char32_t, std::size_t>{lead, 1};
    if (lead >= 0xC2 && lead <= 0xDF && text.size() >= 2 && isContinuation(byte(1)))
        return std::pair<char32_t, std::size_t>{((lead & 0x1Fu) << 6) | (byte(1) & 0x3Fu), 2};
    if (lead >= 0xE0 && lead <= 0xEF && text.size() >= 3 && isContinuation(byte(1)) &&
        isContinuation(byte(2))) {
        const char32_t point =
            ((lead & 0x0Fu) << 12) | ((byte(1) & 0x3Fu) << 6) | (byte(2) & 0x3Fu);
        if (point < 0x800 || (point >= 0xD800 && point <= 0xDFFF))
            return std::nullopt;
        return std::pair<char32_t, std::size_t>{point, 3};
    }
    return std::nullopt;
}

void appendUtf8(std::string& out, char16_t unit) {
    if (unit < 0x80) {
        out.push_back(static_cast<char>(unit));
    } else if (unit < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (unit >> 6)));
        out.push_back(static_cast<char>(0x80 | (unit & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xE0 | (unit >> 12)));
        out.push_back(static_cast<char>(0x80 | ((unit >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (unit & 0x3F)));
    }
}

} // namespace

std::u16string ansiToUtf16(std::string_view ansi) {
    return windows1252ToUtf16(ansi);
}

std::string ansiToUtf8(std::string_view ansi) {
    std::string utf8;
    utf8.reserve(ansi.size());
    for (char c : ansi)
        appendUtf8(utf8, windows1252ToUtf16(static_cast<unsigned char>(c)));
    return utf8;
}

std::optional<std::string> utf8ToAnsi(std::string_view utf8) {
    std::string ansi;
    ansi.reserve(utf8.size());
    while (!utf8.empty()) {
        const auto point = frontCodePoint(utf8);
        if (!point)
            return std::nullopt;
        const std::optional<char> byte = windows1252FromCodePoint(point->first);
        if (!byte)
            return std::nullopt;
        ansi.push_back(*byte);
        utf8.remove_prefix(point->second);
    }
    return ansi;
}

} // namespace setwright
