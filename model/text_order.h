#pragma once
// Byte-wise text order: bytes compared as unsigned 8-bit values, the first difference decides,
// a prefix sorts first. No trimming, no case folding, no numeric reading.
#include <string_view>

namespace setwright {

// Negative when a sorts before b, zero when equal, positive when a sorts after b.
int compareBytes(std::string_view a, std::string_view b);
inline bool sortsAfter(std::string_view a, std::string_view b) {
    return compareBytes(a, b) > 0;
}
inline bool sortsBefore(std::string_view a, std::string_view b) {
    return compareBytes(a, b) < 0;
}

} // namespace setwright
