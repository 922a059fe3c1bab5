/*
 * Makes throwaway files and noise-filled clips for the tests, and decodes clips a second time
 * through the external ffprobe and ffmpeg programs. One Noise sequence feeds both palette and
 * pixels of a clip, so the order of draws decides every byte of it. The clip exists only in memory
 * until a caller writes it to disk, which must happen before FFmpeg can be asked to read it.
 */
#include "tests/formats/clip_fixtures.h"

#include "formats/avi_clip.h"

#include <array>
#include <cstdio>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>
#include <unistd.h>

namespace setwright::test {

// The process number and the test's name keep tests that run in parallel apart. Two of these alive
// in one test share a path, and the second would empty the first.
TempFolder::TempFolder() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = "setwright-clip-" + std::to_string(::getpid());
    if (info != nullptr)
        name += std::string("-") + info->test_suite_name() + "-" + info->name();
    // Names of parameterised tests contain slashes, which would otherwise turn into nested
    // folders.
    for (char& c : name)
        if (c == '/')
            c = '_';
    path_ = std::filesystem::temp_directory_path() / name;
    // A crashed run may have left a folder of the same name behind.
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
}

TempFolder::~TempFolder() {
    // With an error code the removal reports failure instead of throwing, which in a destructor
    // would end the program.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

void writeBytes(const std::filesystem::path& file, const Bytes& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    if (!out)
        throw std::runtime_error("cannot write " + file.string());
}

Bytes readBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::uint32_t Noise::next() {
    // A 32-bit xorshift step. Seed 0 starts at state 1 and gives 8193 after the first line, the
    // same after the second, and 270369 after the third. A state of 0 would stay 0.
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return state_;
}

std::vector<Rgb> noisePalette(Noise& noise, int colours) {
    std::vector<Rgb> palette;
    // Braces evaluate their parts from left to right, so the three draws keep their order with any
    // compiler.
    for (int i = 0; i < colours; ++i)
        palette.push_back({noise.byte(), noise.byte(), noise.byte()});
    return palette;
}

AviVideo noiseVideo(int width, int height, std::uint16_t bitCount, int frames, std::uint32_t seed) {
    Noise noise(seed);
    AviVideo video;
    video.width = width;
    video.height = height;
    video.bitCount = bitCount;
    video.compression = kBiRgb;
    // The palette is drawn before the frames; swapping the two would change every 8-bit clip made
    // from a given seed.
    if (bitCount == 8)
        video.palette = noisePalette(noise, 256);
    const std::size_t rowBytes = setwright::dibRowBytes(width, bitCount);
    for (int f = 0; f < frames; ++f) {
        Bytes frame(rowBytes * static_cast<std::size_t>(height));
        for (std::uint8_t& b : frame)
            b = noise.byte();
        video.frames.push_back(std::move(frame));
    }
    return video;
}

std::vector<std::vector<std::uint8_t>> ffmpegFramesRgb24(const std::filesystem::path& file) {
    const std::string probe = "ffprobe -v error -select_streams v:0 -show_entries "
                              "stream=width,height -of csv=p=0 '" +
                              file.string() + "'";
    int width = 0;
    int height = 0;
    {
        // The block closes this pipe before ffmpeg is started. Two parsed numbers count as
        // success; the exit code is not looked at.
        std::unique_ptr<FILE, int (*)(FILE*)> pipe(::popen(probe.c_str(), "r"), ::pclose);
        if (!pipe || std::fscanf(pipe.get(), "%d,%d", &width, &height) != 2)
            throw std::runtime_error("ffprobe could not read " + file.string());
    }
    // Passthrough keeps ffmpeg from repeating or dropping frames to hold a rate, so the frame
    // count stays that of the file.
    const std::string command = "ffmpeg -v error -nostdin -i '" + file.string() +
                                "' -fps_mode passthrough -f rawvideo -pix_fmt rgb24 -";
    std::vector<std::uint8_t> all;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr)
        throw std::runtime_error("cannot start ffmpeg");
    std::array<std::uint8_t, 65536> buffer{};
    std::size_t got = 0;
    while ((got = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0)
        all.insert(all.end(), buffer.begin(), buffer.begin() + static_cast<std::ptrdiff_t>(got));
    // ffmpeg can fail after giving some output, so its exit code is checked before the bytes are
    // used.
    if (::pclose(pipe) != 0)
        throw std::runtime_error("ffmpeg failed on " + file.string());
    const std::size_t frameBytes =
        static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 3;
    // The zero test comes first because the remainder would divide by it. A 5x3 picture takes 45
    // bytes: 90 bytes make two frames, 100 throw, and no output at all gives an empty list.
    if (frameBytes == 0 || all.size() % frameBytes != 0)
        throw std::runtime_error("ffmpeg gave a partial frame for " + file.string());
    std::vector<std::vector<std::uint8_t>> frames;
    for (std::size_t at = 0; at < all.size(); at += frameBytes)
        frames.emplace_back(all.begin() + static_cast<std::ptrdiff_t>(at),
                            all.begin() + static_cast<std::ptrdiff_t>(at + frameBytes));
    return frames;
}

} // namespace setwright::test
