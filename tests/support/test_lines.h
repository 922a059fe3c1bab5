#pragma once
// Builds expected buffer texts from lines written out in a test.
#include <string>
#include <vector>

namespace setwright::test {

// Each line followed by CR LF, as list buffers are saved and as the alias text is kept.
inline std::string crlfLines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) {
        text += line;
        text += "\r\n";
    }
    return text;
}

} // namespace setwright::test
