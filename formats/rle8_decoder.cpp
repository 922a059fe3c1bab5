#include "formats/avi_clip.h"

namespace setwright {

void decodeRle8(std::span<const std::uint8_t> codes, int width, int height,
                std::span<std::uint8_t> indices) {
    // x and y count from the bottom-left corner; 64-bit so that deltas cannot overflow.
    std::int64_t x = 0;
    std::int64_t y = 0;
    auto put = [&](std::uint8_t value) {
        if (x >= 0 && x < width && y >= 0 && y < height)
            indices[static_cast<std::size_t>((height - 1 - y) * width + x)] = value;
        ++x;
    };
    std::size_t at = 0;
    while (at + 1 < codes.size() && y < height) {
        const std::uint8_t count = codes[at];
        const std::uint8_t value = codes[at + 1];
        at += 2;
        if (count > 0) {
            for (int i = 0; i < count && x < width; ++i)
                put(value);
            continue;
        }
        switch (value) {
        case 0: // end of line
            x = 0;
            ++y;
            break;
        case 1: // end of bitmap
            return;
        case 2: // delta: move right and up
            if (at + 1 >= codes.size())
                return;
            x += codes[at];
            y += codes[at + 1];
            at += 2;
            break;
        default: { // literal run, padded to a 16-bit boundary
            const std::size_t length = value;
            const std::size_t available = codes.size() - at;
            const std::size_t take = length < available ? length : available;
            for (std::size_t i = 0; i < take; ++i)
                put(codes[at + i]);
            at += length + (length & 1);
            break;
        }
        }
    }
}

} // namespace setwright
