/*
 * Turns the bytes of an AVI file into a checked clip and plays its frames into 32-bit pixels.
 * Parsing walks the nested RIFF chunks, fills in the picture format first and then records where
 * each frame lies, because the frame size check needs that format. Frames are not copied one by
 * one: the clip owns the whole file and keeps offsets into it. The decoder holds the picture
 * between calls, since a frame may change only part of it or nothing at all.
 */
#include "formats/avi_clip.h"

#include "model/app_error.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <string_view>

namespace setwright {

namespace {

[[noreturn]] void refuse() {
    throw AppError(kCannotOpenAvi);
}

// The main header is fourteen 32-bit fields, 14 * 4 = 56 bytes; requiring them all covers the two
// read below, at offsets 0 and 16.
constexpr std::size_t kMainHeaderSize = 56;
constexpr std::size_t kStreamHeaderSize =
    48; // without the frame rectangle, as older writers store it
constexpr std::size_t kBitmapHeaderSize = 40;
constexpr std::uint32_t kBiRgb = 0;
constexpr std::uint32_t kBiRle8 = 1;

// Bounds-checked little-endian reads; anything out of range refuses the file.
class Bytes {
public:
    // Only a view: the storage must outlive this object and must not be reallocated while it is in
    // use.
    explicit Bytes(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    std::size_t size() const { return bytes_.size(); }
    std::uint16_t u16(std::size_t at) const {
        need(at, 2);
        return static_cast<std::uint16_t>(bytes_[at] | bytes_[at + 1] << 8);
    }
    // Each byte is widened before its shift; as a plain int, a top byte of 0x80 or more shifted by
    // 24 would run into the sign bit.
    std::uint32_t u32(std::size_t at) const {
        need(at, 4);
        return static_cast<std::uint32_t>(bytes_[at]) |
               static_cast<std::uint32_t>(bytes_[at + 1]) << 8 |
               static_cast<std::uint32_t>(bytes_[at + 2]) << 16 |
               static_cast<std::uint32_t>(bytes_[at + 3]) << 24;
    }
    std::int32_t i32(std::size_t at) const { return static_cast<std::int32_t>(u32(at)); }
    std::string_view fourCc(std::size_t at) const {
        need(at, 4);
        return {reinterpret_cast<const char*>(bytes_.data() + at), 4};
    }

private:
    // The start is compared first so that the subtraction cannot wrap, and no sum is formed that
    // could overflow. With 10 bytes, a 4-byte read at 8 is refused because 10 - 8 = 2.
    void need(std::size_t at, std::size_t count) const {
        if (at > bytes_.size() || bytes_.size() - at < count)
            refuse();
    }
    std::span<const std::uint8_t> bytes_;
};

// Positions count from the start of the file, not from the parent chunk, so they can be passed to
// Bytes directly.
struct Chunk {
    std::string_view id;
    std::size_t data; // offset of the payload (for a list: of its list type)
    std::size_t size; // payload size, without the pad byte

    // The size test keeps a list too short for a type code from borrowing the bytes that follow
    // it.
    bool isList(std::string_view type, const Bytes& bytes) const {
        return id == "LIST" && size >= 4 && bytes.fourCc(data) == type;
    }
};

// Calls `visit` for each chunk in [begin, end); a chunk that overruns its parent refuses the file.
void forEachChunk(const Bytes& bytes, std::size_t begin, std::size_t end,
                  const std::function<void(const Chunk&)>& visit) {
    std::size_t at = begin;
    // The test is "less than" because a last chunk of odd size without its pad byte leaves the
    // position one past the end.
    while (at < end) {
        if (end - at < 8)
            refuse();
        const Chunk chunk{bytes.fourCc(at), at + 8, bytes.u32(at + 4)};
        if (chunk.size > end - chunk.data)
            refuse();
        visit(chunk);
        // Chunks start on even offsets: a chunk at 12 with 5 payload bytes has its data at 20 and
        // the next header at 26, not 25.
        at = chunk.data + chunk.size + (chunk.size & 1);
    }
}

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
        return lower(x) == lower(y);
    });
}

// The handlers under which the frames are plain DIB or RLE8 data, with no codec in between.
bool isPlainHandler(std::string_view handler) {
    // The length is given explicitly because a view made from the bare literal would end at its
    // first zero byte.
    return handler == std::string_view("\0\0\0\0", 4) || equalsIgnoringCase(handler, "DIB ") ||
           equalsIgnoringCase(handler, "RLE ") || equalsIgnoringCase(handler, "MRLE");
}

} // namespace

// Fills a clip's private fields as its friend. It lives for one parse only, and the order is
// fixed: file, headers, then movie data.
class AviParser {
public:
    static AviClip parse(std::vector<std::uint8_t> fileBytes) {
        AviClip clip;
        // The bytes must be in the clip before the parser is constructed, because the parser's
        // view is taken from the clip's own vector.
        clip.bytes_ = std::move(fileBytes);
        AviParser parser(clip);
        parser.parseFile();
        return clip;
    }

private:
    explicit AviParser(AviClip& clip) : clip_(clip), bytes_(clip.bytes_) {}

    void parseFile() {
        if (bytes_.fourCc(0) != "RIFF" || bytes_.fourCc(8) != "AVI ")
            refuse();
        // The RIFF size counts from offset 8, so a 100-byte file may declare at most 92. The type
        // code read at 8 has already proved that there are 12 bytes, so the subtraction cannot
        // wrap.
        const std::size_t riffSize = bytes_.u32(4);
        if (riffSize < 4 || riffSize > bytes_.size() - 8)
            refuse();
        // Zero can mean "not found" because the first chunk's payload lies at offset 20 at the
        // earliest. The first list of each type wins.
        std::size_t headers = 0;
        std::size_t movie = 0;
        forEachChunk(bytes_, 12, 8 + riffSize, [&](const Chunk& chunk) {
            if (chunk.isList("hdrl", bytes_) && headers == 0)
                headers = chunk.data;
            else if (chunk.isList("movi", bytes_) && movie == 0)
                movie = chunk.data;
        });
        if (headers == 0 || movie == 0)
            refuse();
        parseHeaders(headers);
        parseMovie(movie);
    }

    // The size field sits in the four bytes before the payload. The walk that found the list has
    // already checked that this size fits inside its parent.
    static std::size_t listEnd(const Bytes& bytes, std::size_t listData) {
        return listData + bytes.u32(listData - 4);
    }

    void parseHeaders(std::size_t list) {
        bool mainHeader = false;
        int streams = 0;
        forEachChunk(bytes_, list + 4, listEnd(bytes_, list), [&](const Chunk& chunk) {
            if (chunk.id == "avih" && !mainHeader) {
                if (chunk.size < kMainHeaderSize)
                    refuse();
                clip_.microSecPerFrame_ = bytes_.u32(chunk.data);
                totalFrames_ = bytes_.u32(chunk.data + 16);
                mainHeader = true;
            } else if (chunk.isList("strl", bytes_)) {
                // Further streams are counted but not parsed; the count alone gets the file
                // refused after the walk, so a clip with a sound stream ends there.
                if (++streams == 1)
                    parseStream(chunk.data);
            }
        });
        // Exactly one stream, and it holds at least one frame.
        if (!mainHeader || streams != 1 || totalFrames_ == 0 || totalFrames_ > AviClip::kMaxFrames)
            refuse();
    }

    void parseStream(std::size_t list) {
        std::size_t header = 0;
        std::size_t headerSize = 0;
        std::size_t format = 0;
        std::size_t formatSize = 0;
        // Both chunks are located before either is examined, so their order in the list does not
        // matter.
        forEachChunk(bytes_, list + 4, listEnd(bytes_, list), [&](const Chunk& chunk) {
            if (chunk.id == "strh" && header == 0) {
                header = chunk.data;
                headerSize = chunk.size;
            } else if (chunk.id == "strf" && format == 0) {
                format = chunk.data;
                formatSize = chunk.size;
            }
        });
        if (header == 0 || format == 0 || headerSize < kStreamHeaderSize)
            refuse();
        if (bytes_.fourCc(header) != "vids" || !isPlainHandler(bytes_.fourCc(header + 4)))
            refuse();
        parseBitmapFormat(format, formatSize);
    }

    void parseBitmapFormat(std::size_t at, std::size_t size) {
        if (size < kBitmapHeaderSize)
            refuse();
        const std::size_t headerSize = bytes_.u32(at);
        // Sides are held in 64 bits so that negating the lowest 32-bit height, and multiplying the
        // two sides, cannot overflow.
        const std::int64_t width = bytes_.i32(at + 4);
        const std::int64_t height = bytes_.i32(at + 8);
        const int bitCount = bytes_.u16(at + 14);
        const std::uint32_t compression = bytes_.u32(at + 16);
        const std::uint32_t coloursUsed = bytes_.u32(at + 32);
        if (headerSize < kBitmapHeaderSize || headerSize > size)
            refuse();
        const std::int64_t rows = height < 0 ? -height : height;
        if (width < 1 || width > AviClip::kMaxSide || rows < 1 || rows > AviClip::kMaxSide ||
            width * rows > AviClip::kMaxPixels)
            refuse();
        // RLE8 codes address rows from the bottom, so a negative height, which means top-down
        // rows, is accepted for uncompressed frames only.
        if (compression == kBiRle8) {
            if (bitCount != 8 || height < 0)
                refuse();
            clip_.encoding_ = ClipEncoding::Rle8;
        } else if (compression == kBiRgb) {
            if (bitCount != 8 && bitCount != 16 && bitCount != 24 && bitCount != 32)
                refuse();
            clip_.encoding_ = ClipEncoding::Rgb;
        } else {
            refuse();
        }
        clip_.width_ = static_cast<int>(width);
        clip_.height_ = static_cast<int>(rows);
        clip_.topDown_ = height < 0;
        clip_.bitCount_ = bitCount;
        if (bitCount == 8) {
            // Zero stands for the full table of 256. With a 40-byte header that needs 40 + 256 * 4
            // = 1064 bytes of format data.
            const std::size_t colours = coloursUsed == 0 ? 256 : coloursUsed;
            if (colours > 256 || colours * 4 > size - headerSize)
                refuse();
            // The table is filled to 256 entries even if the file has fewer, so any index byte is
            // a valid subscript; the missing ones are opaque black.
            clip_.palette_.assign(256, 0xFF000000u);
            for (std::size_t i = 0; i < colours; ++i)
                clip_.palette_[i] = 0xFF000000u | (bytes_.u32(at + headerSize + 4 * i) & 0xFFFFFFu);
        }
    }

    // Needs the size, bit count and encoding set by parseBitmapFormat. The size check here is what
    // lets decodeRgb read whole rows without testing bounds.
    void parseMovie(std::size_t list) {
        const std::size_t rowBytes = dibRowBytes(clip_.width_, clip_.bitCount_);
        const std::size_t frameBytes = rowBytes * static_cast<std::size_t>(clip_.height_);
        std::size_t frames = 0;
        forEachChunk(bytes_, list + 4, listEnd(bytes_, list), [&](const Chunk& chunk) {
            const std::string_view id = chunk.id;
            if (id == "JUNK" || id == "ix00")
                return;
            // Anything else but the video stream's frames: interleaved "rec " lists, palette
            // changes ("00pc"), chunks of another stream.
            if (id != "00db" && id != "00dc")
                refuse();
            // An empty chunk repeats the frame before; a short uncompressed frame is damage.
            if (clip_.encoding_ == ClipEncoding::Rgb && chunk.size != 0 && chunk.size < frameBytes)
                refuse();
            // The counter goes on past the declared total, but surplus frames are not stored: with
            // a total of 3 and five chunks, three are kept. Empty chunks count as frames too.
            if (frames++ < totalFrames_)
                clip_.frames_.push_back({chunk.data, chunk.size});
        });
        if (frames < totalFrames_)
            refuse();
    }

    AviClip& clip_;
    Bytes bytes_;
    std::uint32_t totalFrames_ = 0;
};

AviClip AviClip::fromBytes(std::span<const std::uint8_t> bytes) {
    // The limit is tested before the copy below, so an oversized input costs no allocation.
    if (bytes.size() > kMaxFileBytes)
        refuse();
    return AviParser::parse({bytes.begin(), bytes.end()});
}

std::span<const std::uint8_t> AviClip::frameData(int index) const {
    // An index out of range, including a negative one turned into a huge unsigned value, makes
    // at() throw std::out_of_range.
    const FrameSpan& frame = frames_.at(static_cast<std::size_t>(index));
    return {bytes_.data() + frame.offset, frame.size};
}

ClipDecoder::ClipDecoder(const AviClip& clip)
    : clip_(clip),
      pixels_(static_cast<std::size_t>(clip.width()) * static_cast<std::size_t>(clip.height())) {
    if (clip.bitCount() == 8)
        indices_.resize(pixels_.size());
    restart();
}

// With the index at -1, the next call to next() yields frame 0. In an RLE8 clip, pixels that no
// code touches then show palette entry 0, not this black, because all indices are converted.
void ClipDecoder::restart() {
    std::fill(indices_.begin(), indices_.end(), 0);
    std::fill(pixels_.begin(), pixels_.end(), 0xFF000000u);
    frameIndex_ = -1;
}

// A clip of three frames gives 0, 1, 2, 0 and so on, with the picture cleared at each wrap. The
// returned view is of the decoder's own buffer, which the next call overwrites.
std::span<const std::uint32_t> ClipDecoder::next() {
    if (frameIndex_ + 1 >= clip_.frameCount())
        restart();
    ++frameIndex_;
    const std::span<const std::uint8_t> data = clip_.frameData(frameIndex_);
    if (clip_.encoding() == ClipEncoding::Rle8) {
        decodeRle8(data, clip_.width(), clip_.height(), indices_);
        convertIndices();
    } else if (!data.empty()) {
        decodeRgb(data);
    }
    return pixels_;
}

void ClipDecoder::convertIndices() {
    const std::vector<std::uint32_t>& palette = clip_.palette();
    for (std::size_t i = 0; i < indices_.size(); ++i)
        pixels_[i] = palette[indices_[i]];
}

void ClipDecoder::decodeRgb(std::span<const std::uint8_t> data) {
    const auto width = static_cast<std::size_t>(clip_.width());
    const auto height = static_cast<std::size_t>(clip_.height());
    const auto bytesPerPixel = static_cast<std::size_t>(clip_.bitCount() / 8);
    const std::size_t rowBytes = dibRowBytes(clip_.width(), clip_.bitCount());
    // Widens 5 bits to 8 by repeating the top bits at the bottom, so that full intensity stays
    // full: 31 gives 248 + 7 = 255, and 16 gives 128 + 4 = 132.
    auto expand5 = [](unsigned v) { return (v << 3) | (v >> 2); };
    for (std::size_t row = 0; row < height; ++row) {
        // In a bottom-up clip of height 3, displayed row 0 comes from stored row 2.
        const std::size_t stored = clip_.topDown() ? row : height - 1 - row;
        const std::uint8_t* src = data.data() + stored * rowBytes;
        std::uint32_t* dst = pixels_.data() + row * width;
        for (std::size_t x = 0; x < width; ++x) {
            switch (clip_.bitCount()) {
            case 8:
                indices_[row * width + x] = src[x];
                dst[x] = clip_.palette()[src[x]];
                break;
            case 16: {
                // Five bits per colour with red highest; the top bit is ignored.
                const unsigned v = unsigned{src[2 * x]} | unsigned{src[2 * x + 1]} << 8;
                dst[x] = 0xFF000000u | expand5((v >> 10) & 31) << 16 | expand5((v >> 5) & 31) << 8 |
                         expand5(v & 31);
                break;
            }
            // Covers 24 and 32 bits, both stored blue, green, red; the fourth byte of a 32-bit
            // pixel is skipped.
            default: {
                const std::uint8_t* p = src + x * bytesPerPixel;
                dst[x] = 0xFF000000u | static_cast<std::uint32_t>(p[2]) << 16 |
                         static_cast<std::uint32_t>(p[1]) << 8 | p[0];
                break;
            }
            }
        }
    }
}

} // namespace setwright
