#pragma once
// The three gamma slots (red, green, blue), empty at start. The gamma box's check writes the
// selected colour's slot; the 3dfx block fills empty slots with "1.00".
#include <array>
#include <cstddef>
#include <string>

namespace setwright {

enum class GammaColour { Red = 0, Green = 1, Blue = 2 };

class GammaStore {
public:
    const std::string& slot(GammaColour c) const { return slots_[static_cast<std::size_t>(c)]; }
    void setSlot(GammaColour c, std::string value) {
        slots_[static_cast<std::size_t>(c)] = std::move(value);
    }

private:
    std::array<std::string, 3> slots_;
};

} // namespace setwright
