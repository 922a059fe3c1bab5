// The reader's frames against FFmpeg's decoding of the same files, pixel by pixel.
#include "formats/avi_clip.h"
#include "formats/rle8_encoder.h"
#include "tests/formats/clip_fixtures.h"

#include <gtest/gtest.h>
#include <ostream>
#include <sstream>

namespace setwright {
namespace {

using test::TempFolder;

std::string describePixel(std::uint32_t argb) {
    std::ostringstream s;
    s << "rgb(" << ((argb >> 16) & 255) << ',' << ((argb >> 8) & 255) << ',' << (argb & 255) << ')';
    return s.str();
}

// Plays the clip once through and compares every pixel of every frame with FFmpeg's.
void expectSameAsFfmpeg(const std::filesystem::path& file) {
    const AviClip clip = AviClip::fromBytes(test::readBytes(file));
    const auto reference = test::ffmpegFramesRgb24(file);
    ASSERT_EQ(reference.size(), static_cast<std::size_t>(clip.frameCount()));
    ClipDecoder decoder(clip);
    for (int f = 0; f < clip.frameCount(); ++f) {
        const std::span<const std::uint32_t> ours = decoder.next();
        ASSERT_EQ(decoder.frameIndex(), f);
        const std::vector<std::uint8_t>& theirs = reference[static_cast<std::size_t>(f)];
        ASSERT_EQ(theirs.size(), ours.size() * 3);
        for (std::size_t i = 0; i < ours.size(); ++i) {
            const std::uint32_t expected = 0xFF000000u | std::uint32_t{theirs[3 * i]} << 16 |
                                           std::uint32_t{theirs[3 * i + 1]} << 8 |
                                           std::uint32_t{theirs[3 * i + 2]};
            ASSERT_EQ(ours[i], expected)
                << "frame " << f << " x " << i % static_cast<std::size_t>(clip.width()) << " y "
                << i / static_cast<std::size_t>(clip.width()) << ": ours " << describePixel(ours[i])
                << ", FFmpeg " << describePixel(expected);
        }
    }
}

struct UncompressedCase {
    const char* name;
    int width;
    int height;
    std::uint16_t bitCount;
};

void PrintTo(const UncompressedCase& c, std::ostream* out) {
    *out << c.name;
}

class UncompressedClip : public ::testing::TestWithParam<UncompressedCase> {};

TEST_P(UncompressedClip, MatchesFfmpegFrameForFrame) {
    const UncompressedCase& c = GetParam();
    TempFolder folder;
    const auto file = folder.path() / "clip.avi";
    test::writeBytes(file,
                     writeAvi(test::noiseVideo(c.width, c.height, c.bitCount, 4,
                                               c.bitCount * 7u + static_cast<unsigned>(c.width))));
    expectSameAsFfmpeg(file);
}

// Odd widths make every row carry padding up to four bytes.
INSTANTIATE_TEST_SUITE_P(Depths, UncompressedClip,
                         ::testing::Values(UncompressedCase{"eightBitPaletted", 13, 7, 8},
                                           UncompressedCase{"eightBitWide", 64, 3, 8},
                                           UncompressedCase{"sixteenBit", 11, 5, 16},
                                           UncompressedCase{"twentyFourBit", 13, 7, 24},
                                           UncompressedCase{"twentyFourBitSquare", 20, 20, 24},
                                           UncompressedCase{"thirtyTwoBit", 9, 6, 32}),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

// Hand-written RLE8 codes that use every kind of code: runs, literal runs of odd and even
// length (with their pad byte), end of line, end of bitmap, and deltas that leave the pixels of
// the frame before in place.
AviVideo handWrittenRleVideo() {
    test::Noise noise(99);
    AviVideo video;
    video.width = 12;
    video.height = 6;
    video.bitCount = 8;
    video.compression = kBiRle8;
    video.palette = test::noisePalette(noise, 256);
    video.palette[0] = {200, 100, 50}; // where nothing was drawn yet: colour 0, as FFmpeg has it
    video.frames.push_back(Bytes{
        5,  7,  0,  3,  1,  2,  3,  0,  4, 9, 0,  0, // bottom row: run, odd literal, run
        0,  4,  10, 11, 12, 13, 8,  20, 0, 0,        // even literal, run
        0,  5,  21, 22, 23, 24, 25, 0,  0, 7, 26, 27, 28, 29, 30, 31, 32, 0, 0, 0, // two literals
        12, 40, 0,  0,   // a full-width run
        6,  41, 0,  0,   // half a row: the rest stays blank
        12, 42, 0,  1}); // top row, end of bitmap
    video.frames.push_back(
        Bytes{0, 2, 3, 0,  2, 50, 0,  0,         // skip three pixels, then a run of two
              0, 2, 4, 1,  0, 3,  60, 61, 62, 0, // skip to x 4 one row up: a literal
              0, 0, 3, 70, 0, 1});               // the rest of that row, then stop: upper rows stay
    video.frames.push_back(Bytes{0, 2, 11, 5, 1, 80, 0, 1}); // one pixel at the top right
    video.frames.push_back(Bytes{0, 1});                     // nothing changes
    std::vector<std::uint8_t> picture(12 * 6);
    for (std::size_t i = 0; i < picture.size(); ++i)
        picture[i] = i % 5 == 0 ? noise.byte() : static_cast<std::uint8_t>(i / 9);
    video.frames.push_back(encodeRle8(picture, 12, 6));
    return video;
}

TEST(RleClip, HandWrittenCodesMatchFfmpeg) {
    TempFolder folder;
    const auto file = folder.path() / "rle.avi";
    test::writeBytes(file, writeAvi(handWrittenRleVideo()));
    expectSameAsFfmpeg(file);
}

TEST(RleClip, EncodedNoiseMatchesFfmpeg) {
    test::Noise noise(7);
    AviVideo video;
    video.width = 37;
    video.height = 21;
    video.compression = kBiRle8;
    video.palette = test::noisePalette(noise, 256);
    for (int f = 0; f < 3; ++f) {
        std::vector<std::uint8_t> picture(37 * 21);
        std::uint8_t value = 0;
        for (std::uint8_t& p : picture) {
            if (noise.next() % 4 == 0) // runs of varying length between changes
                value = noise.byte();
            p = value;
        }
        video.frames.push_back(encodeRle8(picture, 37, 21));
    }
    TempFolder folder;
    const auto file = folder.path() / "noise.avi";
    test::writeBytes(file, writeAvi(video));
    expectSameAsFfmpeg(file);
}

TEST(GeneratedClip, MatchesFfmpegAndHasItsShape) {
    expectSameAsFfmpeg(SETWRIGHT_CLIP_FILE);
    const AviClip clip = AviClip::fromBytes(test::readBytes(SETWRIGHT_CLIP_FILE));
    EXPECT_EQ(clip.width(), 100);
    EXPECT_EQ(clip.height(), 75);
    EXPECT_EQ(clip.encoding(), ClipEncoding::Rle8);
    EXPECT_GE(clip.frameCount(), 12);
    EXPECT_EQ(clip.microSecPerFrame(), 100000u);
}

} // namespace
} // namespace setwright
