// Writes small clips of every kind the reader takes as a starting corpus for the fuzzer.
// Usage: make_fuzz_seeds OUTPUT_FOLDER
#include "formats/avi_clip.h"
#include "formats/avi_writer.h"
#include "formats/rle8_encoder.h"

#include <filesystem>
#include <fstream>
#include <iostream>

namespace {

using namespace setwright;

// Two frames filled by a formula instead of a random source, so each run writes the same seeds.
AviVideo uncompressed(int width, int height, std::uint16_t bitCount) {
    AviVideo video;
    video.width = width;
    video.height = height;
    video.bitCount = bitCount;
    video.compression = kBiRgb;
    // The palette holds 16 colours while the pixel bytes go higher: byte 3 of the first frame is
    // 21, an index past its end.
    if (bitCount == 8)
        video.palette.assign(16, Rgb{10, 20, 30});
    const std::size_t rowBytes = setwright::dibRowBytes(width, bitCount);
    for (int f = 0; f < 2; ++f) {
        Bytes frame(rowBytes * static_cast<std::size_t>(height));
        // The second frame is the first with 1 added to each byte, so byte 2 is 14 and then 15.
        // Row padding is filled as well.
        for (std::size_t i = 0; i < frame.size(); ++i)
            frame[i] = static_cast<std::uint8_t>(i * 7 + static_cast<std::size_t>(f));
        video.frames.push_back(frame);
    }
    return video;
}

AviVideo rle() {
    AviVideo video;
    video.width = 8;
    video.height = 4;
    video.compression = kBiRle8;
    video.palette.assign(256, Rgb{200, 100, 0});
    std::vector<std::uint8_t> picture(32);
    // The first 12 pixels are one long run of 3, across the first row and half of the second. The
    // rest cycles through 0 to 4 with no two neighbours alike.
    for (std::size_t i = 0; i < picture.size(); ++i)
        picture[i] = static_cast<std::uint8_t>(i < 12 ? 3 : i % 5);
    video.frames.push_back(encodeRle8(picture, 8, 4));
    // This frame is given as ready RLE8 codes and does not pass through the encoder.
    video.frames.push_back({0, 2, 2, 1, 0, 3, 1, 2, 3, 0, 0, 0, 4, 9, 0, 1});
    return video;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: make_fuzz_seeds OUTPUT_FOLDER\n";
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    // Odd widths give padded rows: 5 pixels of 8 bits take 8 bytes, 3 pixels of 24 bits take 12.
    const std::pair<const char*, AviVideo> seeds[] = {
        {"rgb8.avi", uncompressed(5, 3, 8)},
        {"rgb16.avi", uncompressed(3, 2, 16)},
        {"rgb24.avi", uncompressed(3, 3, 24)},
        {"rgb32.avi", uncompressed(2, 2, 32)},
        {"rle8.avi", rle()},
    };
    for (const auto& [name, video] : seeds) {
        const Bytes bytes = writeAvi(video);
        std::ofstream out(folder / name, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
        // The first failed write ends the run with 1, and the seeds already written stay. A wrong
        // call gives 2.
        if (!out) {
            std::cerr << "make_fuzz_seeds: cannot write " << (folder / name) << '\n';
            return 1;
        }
    }
    return 0;
}
