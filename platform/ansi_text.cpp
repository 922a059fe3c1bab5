// Windows-1252 to and from Unicode through the code page's one table (formats/windows_1252.h), so
// every host gives what Windows gives; UTF-8 is read through formats/utf8_text.h.
#include "platform/ansi_text.h"

#include "formats/utf8_text.h"
#include "formats/windows_1252.h"

namespace setwright {
namespace {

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
        // A character of four bytes is outside Windows-1252 and gives nothing too.
        const std::optional<Utf8Character> character = frontUtf8Character(utf8);
        if (!character)
            return std::nullopt;
        const std::optional<char> byte = windows1252FromCodePoint(character->codePoint);
        if (!byte)
            return std::nullopt;
        ansi.push_back(*byte);
        utf8.remove_prefix(character->length);
    }
    return ansi;
}

} // namespace setwright
