#pragma once
// Writes the kind of AVI clip the Windows animation control plays: one video stream, no sound,
// not interleaved, an idx1 index, uncompressed or BI_RLE8 frames.
#include "formats/palette.h"
#include "formats/riff_builder.h"

#include <cstdint>
#include <string>
#include <vector>

namespace setwright {

inline constexpr std::uint32_t kBiRgb = 0;
inline constexpr std::uint32_t kBiRle8 = 1;

struct AviVideo {
    int width = 0;
    int height = 0;
    std::uint16_t bitCount = 8;
    std::uint32_t compression = kBiRle8;
    std::vector<Rgb> palette;  // the colour table of an 8-bit clip
    std::vector<Bytes> frames; // each frame's stored bytes (DIB rows or RLE8 codes)
    std::uint32_t microSecPerFrame = 100000;
    std::string handler{"\0\0\0\0", 4}; // strh.fccHandler: zero, "DIB " or "RLE "
};

// The chunk tree of the file, for callers that want to change it before writing.
RiffChunk aviTree(const AviVideo& video);
Bytes writeAvi(const AviVideo& video);

// The stored rows of an uncompressed 8-bit frame: bottom-up, each row padded to four bytes.
// `topDown` holds width * height palette indices, first row at the top.
Bytes storeIndexedRows(const std::vector<std::uint8_t>& topDown, int width, int height);

} // namespace setwright
