/*
 * Fills the empty gamma slots before writing any line, then writes one SET line for each table
 * row.
 */
#include "generators/generators.h"
#include "generators/three_dfx_settings.h"

namespace setwright {

void makeThreeDfxBlock(const OptionReader& options, GammaStore& gamma, OutputBuffers& buffers) {
    for (GammaColour colour : {GammaColour::Red, GammaColour::Blue, GammaColour::Green}) {
        if (gamma.slot(colour).empty()) {
            gamma.setSlot(colour, "1.00");
        }
    }
    for (const ThreeDfxSetting& setting : kThreeDfxSettings) {
        std::string line(kThreeDfxLineStart);
        line += setting.variable;
        line += '=';
        // Only the chosen side is evaluated, so the options are not asked for the empty field name
        // of a gamma row.
        line += setting.gamma ? gamma.slot(*setting.gamma) : options.text(setting.field);
        buffers.appendThreeDfx(std::move(line));
    }
}

} // namespace setwright
