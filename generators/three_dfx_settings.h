#pragma once
// The 3dfx block's eleven SET lines in the order the block writes them: the Glide variable and
// where its value comes from (a field's text, or a gamma slot). The generator and the reader of
// saved files use this table.
#include "model/field_names.h"
#include "model/gamma_store.h"

#include <array>
#include <optional>
#include <string_view>

namespace setwright {

struct ThreeDfxSetting {
    std::string_view variable; // "SST_GRXCLK": the line is "SET SST_GRXCLK=" and the value
    std::string_view field;    // "ComboBox1"; empty for a gamma line
    std::optional<GammaColour> gamma = std::nullopt;
};

inline constexpr std::string_view kThreeDfxLineStart = "SET ";

inline constexpr std::array<ThreeDfxSetting, 11> kThreeDfxSettings = {{
    {"SST_GRXCLK", field::graphicsClock},
    {"SST_FASTPCIRD", field::fastPciRead},
    {"SST_FASTMEM", field::fastMemory},
    {"SST_SWAP_EN_WAIT_ON_VSYNC", field::swapWaitsOnVsync},
    {"SST_VIDEO_24BPP", field::video24Bpp},
    {"SST_SCREENREFRESH", field::screenRefresh},
    {"FX_GLIDE_NO_SPLASH", field::noGlideSplash},
    {"FX_GLIDE_SWAPINTERVAL", field::swapInterval},
    {"SST_RGAMMA", "", GammaColour::Red},
    {"SST_GGAMMA", "", GammaColour::Green},
    {"SST_BGAMMA", "", GammaColour::Blue},
}};

} // namespace setwright
