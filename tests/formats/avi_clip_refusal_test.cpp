// Files the animation control would not play, and damaged files: each is refused with
// "Cannot open AVI", never a crash.
#include "formats/avi_clip.h"
#include "model/app_error.h"
#include "tests/formats/clip_fixtures.h"

#include <functional>
#include <gtest/gtest.h>

namespace setwright {
namespace {

// Passes only if fromBytes throws an AppError with exactly the expected text. A normal return is
// recorded as a failure, and an exception of another type is not caught here, so it escapes and
// fails the calling test. Both checks are non-fatal, so a loop over many cases goes on after one
// fails; `what` tells which one it was.
void expectRefused(const Bytes& bytes, const std::string& what) {
    try {
        AviClip::fromBytes(bytes);
        ADD_FAILURE() << what << ": opened";
    } catch (const AppError& e) {
        EXPECT_STREQ(e.what(), "Cannot open AVI") << what;
    }
}

// The valid base that the damage cases start from. The first frame fills the three rows with runs
// of four pixels, each row ended by 0, 0 and the last by the end of bitmap 0, 1. The second frame
// is an end of bitmap alone, so it draws nothing.
AviVideo smallRleVideo() {
    AviVideo video;
    video.width = 4;
    video.height = 3;
    video.compression = kBiRle8;
    video.palette.assign(256, Rgb{1, 2, 3});
    video.frames = {Bytes{4, 1, 0, 0, 4, 2, 0, 0, 4, 3, 0, 1}, Bytes{0, 1}};
    return video;
}

// Returns the first direct child whose id and list type both match; plain chunks are found with
// the empty list type. The reference points into parent.children, so adding or erasing children
// there can invalidate it. Not finding the chunk throws logic_error, which expectRefused does not
// take for a refusal, so a mistyped id cannot make a case pass.
RiffChunk& child(RiffChunk& parent, const std::string& id, const std::string& listType = "") {
    for (RiffChunk& c : parent.children)
        if (c.id == id && c.listType == listType)
            return c;
    throw std::logic_error("no chunk " + id + " " + listType);
}

RiffChunk& headers(RiffChunk& tree) {
    return child(tree, "LIST", "hdrl");
}
// Finds the first stream list, so it still gives the video stream after a second one is appended.
RiffChunk& stream(RiffChunk& tree) {
    return child(headers(tree), "LIST", "strl");
}
RiffChunk& movie(RiffChunk& tree) {
    return child(tree, "LIST", "movi");
}

// Overwrites four bytes in little-endian order, as RIFF stores numbers: 257 becomes 1, 1, 0, 0.
// The vector is not grown, so at + 4 must not exceed its size.
void setU32(Bytes& data, std::size_t at, std::uint32_t v) {
    for (std::size_t i = 0; i < 4; ++i)
        data[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
}
// Copies four characters without the terminating zero; `code` must have at least four, and the
// bytes must already exist.
void setFourCc(Bytes& data, std::size_t at, const char* code) {
    for (std::size_t i = 0; i < 4; ++i)
        data[at + i] = static_cast<std::uint8_t>(code[i]);
}

// The control for the damage tests: if the fixture itself did not open, every refusal below would
// pass without proving anything about its damage.
TEST(ClipRefusal, TheUntouchedFixtureOpens) {
    const AviClip clip = AviClip::fromBytes(writeAvi(smallRleVideo()));
    EXPECT_EQ(clip.frameCount(), 2);
    EXPECT_EQ(clip.width(), 4);
    EXPECT_EQ(clip.height(), 3);
}

// An edit made on the chunk tree before it is serialised, for damage to whole chunks or to fields
// inside them. Damage to the size fields of the file itself goes through ByteDamage.
struct ChunkDamage {
    const char* what;
    std::function<void(RiffChunk&)> apply;
};

// The erasures by position rely on the tree's order: header list then movie list, and main header
// then stream list. Numeric offsets count from the start of a chunk's data. In avih, 16 is the
// frame count and 24 the stream count; in strh, 0 is the stream type and 4 the handler; in strf, 0
// is the header size, 4 the width, 8 the height, 14 the bit depth, 16 the compression and 32 the
// number of colours used.
TEST(ClipRefusal, FilesOutsideWhatThePlayerPlays) {
    const std::vector<ChunkDamage> damages = {
        {"wrong form type", [](RiffChunk& t) { t.listType = "WAVE"; }},
        {"no header list", [](RiffChunk& t) { t.children.erase(t.children.begin()); }},
        {"no movie list", [](RiffChunk& t) { t.children.erase(t.children.begin() + 1); }},
        {"no main header",
         [](RiffChunk& t) { headers(t).children.erase(headers(t).children.begin()); }},
        {"short main header", [](RiffChunk& t) { child(headers(t), "avih").data.resize(40); }},
        {"no stream list",
         [](RiffChunk& t) { headers(t).children.erase(headers(t).children.begin() + 1); }},
        {"a second, audio stream",
         [](RiffChunk& t) {
             // A copy, so that turning it into an audio stream leaves the video stream as it was.
             RiffChunk audio = stream(t);
             setFourCc(child(audio, "strh").data, 0, "auds");
             headers(t).children.push_back(audio);
             // The declared stream count is raised to match the two lists, so the count does not
             // contradict the file's contents.
             setU32(child(headers(t), "avih").data, 24, 2);
         }},
        {"the only stream is audio",
         [](RiffChunk& t) { setFourCc(child(stream(t), "strh").data, 0, "auds"); }},
        {"a codec handler",
         [](RiffChunk& t) { setFourCc(child(stream(t), "strh").data, 4, "cvid"); }},
        {"a codec's compression",
         [](RiffChunk& t) { setFourCc(child(stream(t), "strf").data, 16, "MJPG"); }},
        {"BI_RLE4", [](RiffChunk& t) { setU32(child(stream(t), "strf").data, 16, 2); }},
        {"BI_BITFIELDS", [](RiffChunk& t) { setU32(child(stream(t), "strf").data, 16, 3); }},
        {"RLE8 at 24 bits", [](RiffChunk& t) { child(stream(t), "strf").data[14] = 24; }},
        {"uncompressed at 4 bits",
         [](RiffChunk& t) {
             // Compression 0 is uncompressed; without this step the case would test RLE8 at 4 bits
             // instead.
             setU32(child(stream(t), "strf").data, 16, 0);
             child(stream(t), "strf").data[14] = 4;
         }},
        {"RLE8 top-down",
         [](RiffChunk& t) {
             // A negative height marks top-down rows. The size stays at the fixture's 3, so only
             // the direction differs.
             setU32(child(stream(t), "strf").data, 8, static_cast<std::uint32_t>(-3));
         }},
        {"zero width", [](RiffChunk& t) { setU32(child(stream(t), "strf").data, 4, 0); }},
        {"negative width",
         [](RiffChunk& t) {
             setU32(child(stream(t), "strf").data, 4, static_cast<std::uint32_t>(-4));
         }},
        {"absurd width", [](RiffChunk& t) { setU32(child(stream(t), "strf").data, 4, 1u << 30); }},
        {"absurd height",
         [](RiffChunk& t) { setU32(child(stream(t), "strf").data, 8, 0x7FFFFFFF); }},
        {"most negative height",
         [](RiffChunk& t) { setU32(child(stream(t), "strf").data, 8, 0x80000000u); }},
        {"too many pixels",
         [](RiffChunk& t) {
             // 4096 x 4096 is 16,777,216 pixels: this case is about the product, while the absurd
             // sizes above change one side alone.
             setU32(child(stream(t), "strf").data, 4, 4096);
             setU32(child(stream(t), "strf").data, 8, 4096);
         }},
        {"more than 256 colours",
         [](RiffChunk& t) { setU32(child(stream(t), "strf").data, 32, 257); }},
        {"colour table cut short", [](RiffChunk& t) { child(stream(t), "strf").data.resize(300); }},
        {"header size beyond the format",
         [](RiffChunk& t) { setU32(child(stream(t), "strf").data, 0, 5000); }},
        {"no frames declared", [](RiffChunk& t) { setU32(child(headers(t), "avih").data, 16, 0); }},
        {"more frames declared than stored",
         [](RiffChunk& t) { setU32(child(headers(t), "avih").data, 16, 3); }},
        {"absurd frame count",
         [](RiffChunk& t) { setU32(child(headers(t), "avih").data, 16, 0xFFFFFFFFu); }},
        {"a palette change",
         [](RiffChunk& t) {
             // Placed after the first frame, so the change falls between two frames.
             movie(t).children.insert(movie(t).children.begin() + 1,
                                      RiffChunk::plain("00pc", Bytes{0, 1, 0, 0, 9, 9, 9, 0}));
         }},
        {"interleaved record list",
         [](RiffChunk& t) {
             // The record takes its own copy of the first frame before that frame's place is
             // overwritten with the record.
             RiffChunk record = RiffChunk::list("LIST", "rec ", {movie(t).children[0]});
             movie(t).children[0] = record;
         }},
        {"another stream's chunk",
         [](RiffChunk& t) { movie(t).children.push_back(RiffChunk::plain("01wb", Bytes(8, 0))); }},
    };
    for (const ChunkDamage& damage : damages) {
        // A new tree for each case keeps one damage from carrying over into the next.
        RiffChunk tree = aviTree(smallRleVideo());
        damage.apply(tree);
        expectRefused(serialise(tree), damage.what);
    }
}

// Declared frame counts are bounded before anything is kept per frame, even when the file holds
// every one of them.
TEST(ClipRefusal, FrameCountAboveTheLimit) {
    // Tests both sides of the boundary: exactly kMaxFrames must open, and one more must be
    // refused.
    for (const std::uint32_t count : {AviClip::kMaxFrames, AviClip::kMaxFrames + 1}) {
        AviVideo video = smallRleVideo();
        // Empty chunks keep the file small although each one is stored, so a shortage of frames
        // cannot be the reason for the refusal.
        video.frames.assign(count, Bytes{});
        const Bytes bytes = writeAvi(video);
        if (count <= AviClip::kMaxFrames)
            EXPECT_EQ(AviClip::fromBytes(bytes).frameCount(), static_cast<int>(count));
        else
            expectRefused(bytes, "one frame more than the limit");
    }
}

TEST(ClipRefusal, ShortUncompressedFrame) {
    AviVideo video = test::noiseVideo(5, 4, 24, 2, 3);
    // A row of five 24-bit pixels takes 15 bytes, padded to 16, so a frame of four rows needs 64
    // bytes and the second one now has 63.
    video.frames[1].pop_back();
    expectRefused(writeAvi(video), "a frame one byte short");
}

// An edit made on the finished file, so a size field can disagree with the bytes that follow it.
struct ByteDamage {
    const char* what;
    std::function<void(Bytes&)> apply;
};

// Offsets here count from the start of the file: 4 is the RIFF size, 8 the form type, 16 the
// header list's size and 28 the main header's size. The RIFF size leaves out the first eight
// bytes, so setting it to the whole file's length claims eight bytes too many.
TEST(ClipRefusal, DamagedBytes) {
    const std::vector<ByteDamage> damages = {
        {"empty file", [](Bytes& b) { b.clear(); }},
        {"wrong magic", [](Bytes& b) { setFourCc(b, 0, "RIFX"); }},
        {"not AVI", [](Bytes& b) { setFourCc(b, 8, "AVIX"); }},
        {"RIFF size beyond the file",
         [](Bytes& b) { setU32(b, 4, static_cast<std::uint32_t>(b.size())); }},
        {"RIFF size too small", [](Bytes& b) { setU32(b, 4, 2); }},
        {"header list overruns", [](Bytes& b) { setU32(b, 16, 0xFFFFFFF0u); }},
        {"main header overruns", [](Bytes& b) { setU32(b, 28, 0x7FFFFFFFu); }},
        {"bytes of another format", [](Bytes& b) { b.assign(200, 0x41); }},
    };
    const Bytes good = writeAvi(smallRleVideo());
    for (const ByteDamage& damage : damages) {
        Bytes bytes = good;
        damage.apply(bytes);
        expectRefused(bytes, damage.what);
    }
}

// A file cut off anywhere is refused, whether the cut falls in a header, the colour table, a
// frame or the index.
TEST(ClipRefusal, TruncatedAtEveryOffset) {
    const Bytes good = writeAvi(smallRleVideo());
    // Stops one byte short of the full length, since the whole file is valid.
    for (std::size_t size = 0; size < good.size(); ++size)
        expectRefused(Bytes(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(size)),
                      "cut at " + std::to_string(size));
}

TEST(ClipRefusal, GeneratedClipTruncatedAtManyOffsets) {
    const Bytes good = test::readBytes(SETWRIGHT_CLIP_FILE);
    // Guards against an empty or tiny clip, with which the loop would make few cuts or none and
    // still pass.
    ASSERT_GT(good.size(), 1000u);
    // The step grows with the offset: sizes 0 to 7 are each tried, then 9, 11, 13, 15, 18 and so
    // on. Cuts are dense in the headers and sparse in the frames, which keeps the number of runs
    // low.
    for (std::size_t size = 0; size < good.size(); size += 1 + size / 7)
        expectRefused(Bytes(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(size)),
                      "cut at " + std::to_string(size));
}

} // namespace
} // namespace setwright
