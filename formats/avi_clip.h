#pragma once
// A silent AVI clip of the kind the Windows animation control plays: RIFF "AVI ", one video
// stream and nothing else, not interleaved, no palette changes, frames stored as device-
// independent bitmaps (8 bits with a colour table, 16, 24 or 32 bits) or as BI_RLE8.
// Anything else, and any damaged file, is refused with AppError("Cannot open AVI").
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace setwright {

inline constexpr const char* kCannotOpenAvi = "Cannot open AVI";

enum class ClipEncoding { Rgb, Rle8 };

class AviClip {
public:
    // Limits that keep a hostile file from making the program allocate without bound.
    static constexpr std::uintmax_t kMaxFileBytes = 64u << 20;
    static constexpr int kMaxSide = 4096;
    static constexpr std::int64_t kMaxPixels = 4 << 20;
    static constexpr std::uint32_t kMaxFrames = 100000;

    // The clip in a file's bytes; reading the file is platform/clip_file.h's part.
    static AviClip fromBytes(std::span<const std::uint8_t> bytes);

    int width() const { return width_; }
    int height() const { return height_; }
    // The frames the clip plays: avih.dwTotalFrames, at least one.
    int frameCount() const { return static_cast<int>(frames_.size()); }
    // avih.dwMicroSecPerFrame, the time each frame stays on screen.
    std::uint32_t microSecPerFrame() const { return microSecPerFrame_; }
    ClipEncoding encoding() const { return encoding_; }
    int bitCount() const { return bitCount_; }

    // The stored bytes of frame `index` (0 <= index < frameCount()).
    std::span<const std::uint8_t> frameData(int index) const;
    // The colour table as 0xAARRGGBB (alpha 0xFF), 256 entries for 8-bit clips, else empty.
    const std::vector<std::uint32_t>& palette() const { return palette_; }
    bool topDown() const { return topDown_; }

private:
    struct FrameSpan {
        std::size_t offset;
        std::size_t size;
    };

    AviClip() = default;

    std::vector<std::uint8_t> bytes_;
    std::vector<FrameSpan> frames_;
    std::vector<std::uint32_t> palette_;
    int width_ = 0;
    int height_ = 0;
    int bitCount_ = 0;
    bool topDown_ = false;
    ClipEncoding encoding_ = ClipEncoding::Rgb;
    std::uint32_t microSecPerFrame_ = 0;

    friend class AviParser;
};

// Decodes the frames of a clip in playing order, from the first to the last and again from the
// first, into 32-bit 0xAARRGGBB pixels (alpha 0xFF), rows top-down as displayed. RLE8 frames draw
// over the frame before (a delta code leaves pixels as they were), so frames come in order.
class ClipDecoder {
public:
    // The clip must outlive the decoder.
    explicit ClipDecoder(const AviClip& clip);

    // Decodes the next frame and returns its pixels (width * height values).
    std::span<const std::uint32_t> next();
    // The frame that next() returned last, or -1 before the first call.
    int frameIndex() const { return frameIndex_; }
    // Starts over from the first frame with a blank picture.
    void restart();

private:
    void decodeRgb(std::span<const std::uint8_t> data);
    void convertIndices();

    const AviClip& clip_;
    std::vector<std::uint8_t> indices_; // 8-bit clips: the colour indices, top-down
    std::vector<std::uint32_t> pixels_;
    int frameIndex_ = -1;
};

// Bytes in one row of an uncompressed DIB: rows are padded to whole 32-bit words.
inline std::size_t dibRowBytes(int width, int bitCount) {
    return ((static_cast<std::size_t>(width) * static_cast<std::size_t>(bitCount) + 31) / 32) * 4;
}

// Draws BI_RLE8 codes over `indices` (width * height colour indices, rows top-down). Safe on any
// input: pixels outside the picture are dropped and decoding stops at the end of the data. The
// codes count rows from the bottom, as a DIB stores them.
void decodeRle8(std::span<const std::uint8_t> codes, int width, int height,
                std::span<std::uint8_t> indices);

} // namespace setwright
