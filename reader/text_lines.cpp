/*
 * Turns a file's bytes into lines and supplies the small ASCII helpers for matching words in them.
 * textLines checks the whole buffer before it cuts anything, so a caller gets either every line or
 * an AppError. The lines and words returned are views into the caller's bytes, which must outlive
 * them.
 */
#include "reader/text_lines.h"

#include "model/app_error.h"

#include <algorithm>

namespace setwright {

namespace {

constexpr char kDosEndOfFile = '\x1a';

// Takes an unsigned byte: as a signed char, bytes from 0x80 up would be negative and count as
// control bytes.
bool isControlByte(unsigned char c) {
    return (c < 0x20 && c != '\t' && c != '\n' && c != '\r') || c == 0x7f;
}

char lowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

} // namespace

std::vector<std::string_view> textLines(std::string_view bytes) {
    if (!bytes.empty() && bytes.back() == kDosEndOfFile)
        bytes.remove_suffix(1);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const auto c = static_cast<unsigned char>(bytes[i]);
        // The size test comes first, so a CR as the last byte is stray and no byte past the end is
        // read.
        const bool strayReturn = c == '\r' && (i + 1 == bytes.size() || bytes[i + 1] != '\n');
        if (isControlByte(c) || strayReturn)
            throw AppError("not a text file");
    }
    std::vector<std::string_view> lines;
    while (!bytes.empty()) {
        const std::size_t end = bytes.find('\n');
        std::string_view line = bytes.substr(0, end);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        lines.push_back(line);
        // With "a\r\nb" left, this drops three bytes and leaves "b"; without a further LF it
        // empties the view and ends the loop.
        bytes.remove_prefix(end == std::string_view::npos ? bytes.size() : end + 1);
    }
    return lines;
}

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

std::string_view trimLeft(std::string_view text) {
    const auto start = std::find_if_not(text.begin(), text.end(), isBlank);
    return text.substr(static_cast<std::size_t>(start - text.begin()));
}

std::string_view firstWord(std::string_view text, std::string_view& rest) {
    const auto end = std::find_if(text.begin(), text.end(), isBlank);
    const auto length = static_cast<std::size_t>(end - text.begin());
    rest = text.substr(length);
    return text.substr(0, length);
}

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](char x, char y) { return lowerAscii(x) == lowerAscii(y); });
}

} // namespace setwright
