#pragma once
// Clips made by the tests themselves, and FFmpeg's reading of them as the independent check.
#include "formats/avi_writer.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace setwright::test {

// A fresh folder under the system's temporary folder, removed again at the end of the test.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

void writeBytes(const std::filesystem::path& file, const Bytes& bytes);
Bytes readBytes(const std::filesystem::path& file);

// A deterministic pseudo-random sequence, so that failures repeat.
class Noise {
public:
    explicit Noise(std::uint32_t seed) : state_(seed * 2654435761u + 1) {}
    std::uint32_t next();
    std::uint8_t byte() { return static_cast<std::uint8_t>(next() >> 24); }

private:
    std::uint32_t state_;
};

std::vector<Rgb> noisePalette(Noise& noise, int colours);

// Uncompressed frames of `bitCount` bits, `frames` of them, filled with noise (rows padded).
AviVideo noiseVideo(int width, int height, std::uint16_t bitCount, int frames, std::uint32_t seed);

// FFmpeg's decoding of every frame of the file as 24-bit RGB, top row first; throws when
// FFmpeg fails.
std::vector<std::vector<std::uint8_t>> ffmpegFramesRgb24(const std::filesystem::path& file);

} // namespace setwright::test
