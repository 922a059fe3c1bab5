// Letter case in Windows-1252, the same on every host (no conversion library needed).
#include "platform/ansi_text.h"

#include <algorithm>

namespace setwright {
namespace {

unsigned char ansiUpper(unsigned char c) {
    if ((c >= 'a' && c <= 'z') || (c >= 0xE0 && c <= 0xFE && c != 0xF7))
        return static_cast<unsigned char>(c - 0x20);
    switch (c) {
    case 0x9A: // s caron
    case 0x9C: // oe
    case 0x9E: // z caron
        return static_cast<unsigned char>(c - 0x10);
    case 0xFF: // y diaeresis
        return 0x9F;
    default:
        return c;
    }
}

} // namespace

bool sameAnsiNoCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return ansiUpper(static_cast<unsigned char>(x)) ==
                      ansiUpper(static_cast<unsigned char>(y));
           });
}

} // namespace setwright
