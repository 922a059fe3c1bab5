#include "generators/generators.h"

namespace setwright {

void makeThreeDfxBlock(const OptionReader& options, GammaStore& gamma, OutputBuffers& buffers) {
    for (GammaColour colour : {GammaColour::Red, GammaColour::Blue, GammaColour::Green}) {
        if (gamma.slot(colour).empty()) {
            gamma.setSlot(colour, "1.00");
        }
    }
    buffers.appendThreeDfx("SET SST_GRXCLK=" + options.text("ComboBox1"));
    buffers.appendThreeDfx("SET SST_FASTPCIRD=" + options.text("ComboBox2"));
    buffers.appendThreeDfx("SET SST_FASTMEM=" + options.text("ComboBox3"));
    buffers.appendThreeDfx("SET SST_SWAP_EN_WAIT_ON_VSYNC=" + options.text("ComboBox4"));
    buffers.appendThreeDfx("SET SST_VIDEO_24BPP=" + options.text("ComboBox5"));
    buffers.appendThreeDfx("SET SST_SCREENREFRESH=" + options.text("ComboBox6"));
    buffers.appendThreeDfx("SET FX_GLIDE_NO_SPLASH=" + options.text("ComboBox8"));
    buffers.appendThreeDfx("SET FX_GLIDE_SWAPINTERVAL=" + options.text("ComboBox9"));
    buffers.appendThreeDfx("SET SST_RGAMMA=" + gamma.slot(GammaColour::Red));
    buffers.appendThreeDfx("SET SST_GGAMMA=" + gamma.slot(GammaColour::Green));
    buffers.appendThreeDfx("SET SST_BGAMMA=" + gamma.slot(GammaColour::Blue));
}

} // namespace setwright
