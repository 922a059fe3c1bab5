#pragma once
// The two contents that save_forever.exe writes in turn over one file, until it is killed.
#include <string>

namespace setwright::test {

inline std::string saveForeverContent(unsigned which) {
    return which % 2 == 0 ? std::string(70000, 'a') + "\r\n" : std::string(9000, 'b') + "\r\n";
}

} // namespace setwright::test
