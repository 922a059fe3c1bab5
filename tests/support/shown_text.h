#pragma once
// Texts as a test shows them in its cases' names and messages: in single quotes, with the bytes
// outside printable ASCII (tabs, line ends, Windows-1252 letters) written as \xNN.
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace setwright::test {

inline std::string shownText(std::string_view text) {
    std::string shown = "'";
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte < 0x7F) {
            shown += c;
        } else {
            char escaped[5];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
            shown += escaped;
        }
    }
    return shown + "'";
}

// The words of a command line, each shown, separated by blanks; "(none)" for none.
inline std::string shownWords(const std::vector<std::string>& words) {
    if (words.empty())
        return "(none)";
    std::string shown;
    for (const std::string& word : words)
        shown += (shown.empty() ? "" : " ") + shownText(word);
    return shown;
}

} // namespace setwright::test
