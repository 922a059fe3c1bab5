#pragma once
// A colour of an 8-bit picture's colour table: the clip's and the icons'.
#include <array>
#include <cstdint>

namespace setwright {

struct Rgb {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

using Palette = std::array<Rgb, 256>;

} // namespace setwright
