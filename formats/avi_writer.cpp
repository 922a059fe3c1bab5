/*
 * Builds an AVI file as a tree of RIFF chunks: a header list describing the one video stream, the
 * frames, and an index of where each frame lies. The header blocks are plain byte strings whose
 * fields are appended in the order the format fixes, so a field that is added, dropped or moved
 * shifts all that follow. Frames are stored as given; encoding them to match the declared
 * compression is up to the caller.
 */
#include "formats/avi_writer.h"

#include <algorithm>

namespace setwright {

namespace {

// The two flags share a value but belong to different fields: this one to the main header, the
// next to each index entry.
constexpr std::uint32_t kAvifHasIndex = 0x10;
constexpr std::uint32_t kAviifKeyframe = 0x10;

// Gives the suggested read buffer size in both headers; it is 0 when there are no frames.
std::size_t largestFrame(const AviVideo& video) {
    std::size_t largest = 0;
    for (const Bytes& frame : video.frames)
        largest = std::max(largest, frame.size());
    return largest;
}

Bytes mainHeader(const AviVideo& video) {
    Bytes h;
    putU32(h, video.microSecPerFrame);
    putU32(h, 0); // max bytes per second: unknown
    putU32(h, 0); // padding granularity
    putU32(h, kAvifHasIndex);
    putU32(h, static_cast<std::uint32_t>(video.frames.size()));
    putU32(h, 0); // initial frames
    putU32(h, 1); // streams
    putU32(h, static_cast<std::uint32_t>(largestFrame(video)));
    putU32(h, static_cast<std::uint32_t>(video.width));
    putU32(h, static_cast<std::uint32_t>(video.height));
    for (int i = 0; i < 4; ++i)
        putU32(h, 0);
    return h;
}

Bytes streamHeader(const AviVideo& video) {
    Bytes h;
    putFourCc(h, "vids");
    putFourCc(h, video.handler);
    putU32(h, 0);                      // flags
    putU16(h, 0);                      // priority
    putU16(h, 0);                      // language
    putU32(h, 0);                      // initial frames
    // The default of 100000 over 1000000 is 0.1 seconds per frame, or ten frames a second.
    putU32(h, video.microSecPerFrame); // scale / rate = seconds per frame
    putU32(h, 1000000);
    putU32(h, 0); // start
    putU32(h, static_cast<std::uint32_t>(video.frames.size()));
    putU32(h, static_cast<std::uint32_t>(largestFrame(video)));
    putU32(h, 0xFFFFFFFFu); // quality: default
    putU32(h, 0);           // sample size: frames vary
    putU16(h, 0);
    putU16(h, 0);
    putU16(h, static_cast<std::uint16_t>(video.width));
    putU16(h, static_cast<std::uint16_t>(video.height));
    return h;
}

Bytes streamFormat(const AviVideo& video) {
    Bytes f;
    // Rows are rounded up to whole 32-bit words: width 5 at 8 bits gives (40 + 31) / 32 = 2 words,
    // 8 bytes.
    const std::uint32_t rowBytes =
        ((static_cast<std::uint32_t>(video.width * video.bitCount) + 31u) / 32u) * 4u;
    putU32(f, 40);
    putI32(f, video.width);
    putI32(f, video.height);
    putU16(f, 1);
    putU16(f, video.bitCount);
    putU32(f, video.compression);
    putU32(f, rowBytes * static_cast<std::uint32_t>(video.height));
    putU32(f, 0);
    putU32(f, 0);
    putU32(f, static_cast<std::uint32_t>(video.palette.size()));
    putU32(f, 0);
    for (const Rgb& c : video.palette) {
        // The colour table stores blue first and ends each entry with a reserved zero byte.
        f.push_back(c.b);
        f.push_back(c.g);
        f.push_back(c.r);
        f.push_back(0);
    }
    return f;
}

} // namespace

RiffChunk aviTree(const AviVideo& video) {
    const std::string frameId = video.compression == kBiRgb ? "00db" : "00dc";
    std::vector<RiffChunk> frames;
    Bytes index;
    // If the first frame has 5 bytes, its entry says 4 and the next one 4 + 8 + 6 = 18: eight for
    // the chunk header, and the odd size rounded up for the pad byte.
    std::uint32_t offset = 4; // from the "movi" code to the chunk's header
    for (const Bytes& frame : video.frames) {
        frames.push_back(RiffChunk::plain(frameId, frame));
        putFourCc(index, frameId);
        putU32(index, kAviifKeyframe);
        putU32(index, offset);
        putU32(index, static_cast<std::uint32_t>(frame.size()));
        offset += 8 + static_cast<std::uint32_t>((frame.size() + 1) & ~std::size_t{1});
    }
    RiffChunk streamList = RiffChunk::list("LIST", "strl",
                                           {RiffChunk::plain("strh", streamHeader(video)),
                                            RiffChunk::plain("strf", streamFormat(video))});
    RiffChunk headers = RiffChunk::list(
        "LIST", "hdrl", {RiffChunk::plain("avih", mainHeader(video)), std::move(streamList)});
    return RiffChunk::list("RIFF", "AVI ",
                           {std::move(headers), RiffChunk::list("LIST", "movi", std::move(frames)),
                            RiffChunk::plain("idx1", std::move(index))});
}

Bytes writeAvi(const AviVideo& video) {
    return serialise(aviTree(video));
}

// For width 5 the stride is 8, and the three bytes left over keep the zero they were created with.
// The input must hold at least width * height values, as no length is checked.
Bytes storeIndexedRows(const std::vector<std::uint8_t>& topDown, int width, int height) {
    const std::size_t stride = (static_cast<std::size_t>(width) + 3) & ~std::size_t{3};
    Bytes out(stride * static_cast<std::size_t>(height), 0);
    for (int y = 0; y < height; ++y) {
        const auto src = topDown.begin() + static_cast<std::ptrdiff_t>(y) * width;
        std::copy(src, src + width,
                  out.begin() + static_cast<std::ptrdiff_t>(
                                    static_cast<std::size_t>(height - 1 - y) * stride));
    }
    return out;
}

} // namespace setwright
