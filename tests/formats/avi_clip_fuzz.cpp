// libFuzzer target: any bytes given to the clip reader are either refused with AppError or give
// a clip whose frames decode without touching memory they should not.
#include "formats/avi_clip.h"
#include "model/app_error.h"

#include <algorithm>
#include <cstdint>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace setwright;
    try {
        const AviClip clip = AviClip::fromBytes({data, size});
        // Keep each run quick: a few frames of clips up to 256 x 256.
        if (static_cast<std::int64_t>(clip.width()) * clip.height() <= 256 * 256) {
            ClipDecoder decoder(clip);
            const int frames = std::min(clip.frameCount(), 4) + 1; // one more wraps around
            for (int i = 0; i < frames; ++i)
                decoder.next();
        }
    } catch (const AppError&) {
    }

    // The bare RLE8 decoder, on a small picture whose size the first two bytes choose.
    if (size >= 2) {
        const int width = 1 + data[0] % 64;
        const int height = 1 + data[1] % 64;
        std::vector<std::uint8_t> indices(static_cast<std::size_t>(width) *
                                          static_cast<std::size_t>(height));
        decodeRle8({data + 2, size - 2}, width, height, indices);
    }
    return 0;
}
