// The decoder's own rules beyond what FFmpeg can check: RLE8 codes that point outside the
// picture, the endless loop, and frames that repeat the one before.
#include "formats/avi_clip.h"
#include "tests/formats/clip_fixtures.h"

#include <gtest/gtest.h>

namespace setwright {
namespace {

// Starts from a picture of zeros, so a 0 in a result drawn with other values marks a pixel that no
// code wrote.
std::vector<std::uint8_t> decoded(const Bytes& codes, int width, int height) {
    std::vector<std::uint8_t> indices(
        static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0);
    decodeRle8(codes, width, height, indices);
    return indices;
}

// Dropped pixels must neither wrap into another row nor upset the reading of later codes.
TEST(Rle8Decoder, CodesOutsideThePictureAreDropped) {
    struct Case {
        const char* what;
        Bytes codes;
        std::vector<std::uint8_t> expected; // 3 x 2, top row first
    };
    // RLE8 draws from the bottom row up, so the first row drawn is the second half of `expected`.
    // In the delta past the right edge, the move of 200 puts the run of 9 outside, where it is
    // dropped; the end of line then returns to x 0 one row up, and the 8 lands at the top left. In
    // the long literal, the pad byte after 5 is skipped and the run of 7 still begins beyond the
    // edge, so it is dropped too.
    const std::vector<Case> cases = {
        {"run longer than the row", {9, 5, 0, 1}, {0, 0, 0, 5, 5, 5}},
        {"literal longer than the row", {0, 5, 1, 2, 3, 4, 5, 0, 2, 7, 0, 1}, {0, 0, 0, 1, 2, 3}},
        {"delta beyond the right edge", {0, 2, 200, 0, 1, 9, 0, 0, 1, 8}, {8, 0, 0, 0, 0, 0}},
        {"delta beyond the top", {0, 2, 0, 250, 3, 9}, {0, 0, 0, 0, 0, 0}},
        {"rows after the last", {3, 1, 0, 0, 3, 2, 0, 0, 3, 3, 0, 0, 3, 4}, {2, 2, 2, 1, 1, 1}},
        {"literal cut off by the end of the data", {0, 6, 4, 5}, {0, 0, 0, 4, 5, 0}},
        {"delta cut off by the end of the data", {1, 6, 0, 2, 1}, {0, 0, 0, 6, 0, 0}},
        {"a lone byte", {7}, {0, 0, 0, 0, 0, 0}},
        {"end of bitmap stops", {3, 1, 0, 1, 3, 2}, {0, 0, 0, 1, 1, 1}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(decoded(c.codes, 3, 2), c.expected) << c.what;
}

AviClip clipOf(const AviVideo& video) {
    return AviClip::fromBytes(writeAvi(video));
}

TEST(ClipDecoder, LoopsFromTheLastFrameToABlankFirst) {
    AviVideo video;
    video.width = 2;
    video.height = 1;
    video.compression = kBiRle8;
    video.palette = {{0, 0, 0}, {255, 0, 0}, {0, 255, 0}};
    // Frame 0 draws only the left pixel, in colour 1. Frame 1 skips that pixel and draws the right
    // one in colour 2, so the left one shows only if the picture is kept between frames.
    video.frames = {Bytes{1, 1, 0, 1}, Bytes{0, 2, 1, 0, 1, 2, 0, 1}};
    const AviClip clip = clipOf(video);
    ClipDecoder decoder(clip);
    // No frame has been decoded before the first next().
    EXPECT_EQ(decoder.frameIndex(), -1);
    const auto firstSpan = decoder.next();
    // A span owns no pixels, so the first picture is copied to be compared after later calls to
    // next().
    const std::vector<std::uint32_t> first(firstSpan.begin(), firstSpan.end());
    ASSERT_EQ(decoder.frameIndex(), 0);
    EXPECT_EQ(first, (std::vector<std::uint32_t>{0xFFFF0000u, 0xFF000000u}));
    const auto second = decoder.next();
    EXPECT_EQ(decoder.frameIndex(), 1);
    EXPECT_EQ(std::vector<std::uint32_t>(second.begin(), second.end()),
              (std::vector<std::uint32_t>{0xFFFF0000u, 0xFF00FF00u}));
    // Back at the start the second pixel is blank again, not left over from the last frame.
    const auto again = decoder.next();
    EXPECT_EQ(decoder.frameIndex(), 0);
    EXPECT_EQ(std::vector<std::uint32_t>(again.begin(), again.end()), first);
}

TEST(ClipDecoder, PlaysOnlyTheDeclaredFramesAndRepeatsOnEmptyChunks) {
    AviVideo video = test::noiseVideo(3, 2, 24, 3, 11);
    // Unlike a frame with some bytes too few, an empty chunk is accepted and repeats the picture.
    video.frames[1].clear(); // an empty chunk: the frame before stays
    RiffChunk tree = aviTree(video);
    // Declare only two frames: the third chunk is never shown.
    tree.children[0].children[0].data[16] = 2;
    const AviClip clip = AviClip::fromBytes(serialise(tree));
    ASSERT_EQ(clip.frameCount(), 2);
    ClipDecoder decoder(clip);
    const auto first = decoder.next();
    const std::vector<std::uint32_t> firstPixels(first.begin(), first.end());
    // The first picture was copied above, so this compares two results and not one buffer with
    // itself.
    const auto second = decoder.next();
    EXPECT_EQ(std::vector<std::uint32_t>(second.begin(), second.end()), firstPixels);
    decoder.next();
    // Index 0 and not 2: the third call has wrapped around at the declared count.
    EXPECT_EQ(decoder.frameIndex(), 0);
}

// Stores one picture in both row orders and expects equal pixels from both.
TEST(ClipDecoder, TopDownRowsShowTheSamePictureAsBottomUp) {
    const AviVideo bottomUp = test::noiseVideo(5, 3, 24, 1, 5);
    AviVideo topDown = bottomUp;
    // Five 24-bit pixels take 15 bytes, padded to 16.
    const std::size_t rowBytes = 16;
    Bytes& rows = topDown.frames[0];
    // Reverses the row order. With three rows the loop runs once, swapping bytes 0 to 15 with
    // bytes 32 to 47; the middle row stays.
    for (std::size_t r = 0; r < 3 / 2; ++r)
        std::swap_ranges(rows.begin() + static_cast<std::ptrdiff_t>(r * rowBytes),
                         rows.begin() + static_cast<std::ptrdiff_t>((r + 1) * rowBytes),
                         rows.begin() + static_cast<std::ptrdiff_t>((2 - r) * rowBytes));
    RiffChunk tree = aviTree(topDown);
    // The path is header list, stream list, then format chunk; the height is at offset 8 of its
    // data.
    Bytes& format = tree.children[0].children[1].children[1].data;
    const std::int32_t negative = -3;
    for (std::size_t i = 0; i < 4; ++i)
        format[8 + i] = static_cast<std::uint8_t>(static_cast<std::uint32_t>(negative) >> (8 * i));
    const AviClip upClip = clipOf(bottomUp);
    const AviClip downClip = AviClip::fromBytes(serialise(tree));
    ClipDecoder up(upClip);
    ClipDecoder down(downClip);
    const auto a = up.next();
    const auto b = down.next();
    EXPECT_EQ(std::vector<std::uint32_t>(a.begin(), a.end()),
              std::vector<std::uint32_t>(b.begin(), b.end()));
    // The sign gives only the row order; the clip reports the height as a positive number.
    EXPECT_EQ(downClip.height(), 3);
}

} // namespace
} // namespace setwright
