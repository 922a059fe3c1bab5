/*
 * Turns a tree of chunks into one run of bytes by a depth-first walk. For each chunk, append
 * writes the id, room for a size, then either the list type and the children or the plain data.
 * All levels write to the same buffer through the put functions, so a size is filled in only once
 * its contents stand there.
 */
#include "formats/riff_builder.h"

#include <stdexcept>

namespace setwright {

RiffChunk RiffChunk::plain(std::string id, Bytes data) {
    return RiffChunk{std::move(id), {}, std::move(data), {}};
}

RiffChunk RiffChunk::list(std::string id, std::string listType, std::vector<RiffChunk> children) {
    return RiffChunk{std::move(id), std::move(listType), {}, std::move(children)};
}

void putU16(Bytes& out, std::uint16_t v) {
    out.push_back(static_cast<std::uint8_t>(v));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}

void putU32(Bytes& out, std::uint32_t v) {
    for (int shift = 0; shift < 32; shift += 8)
        out.push_back(static_cast<std::uint8_t>(v >> shift));
}

void putI32(Bytes& out, std::int32_t v) {
    putU32(out, static_cast<std::uint32_t>(v));
}

void putFourCc(Bytes& out, const std::string& code) {
    if (code.size() != 4)
        throw std::invalid_argument("four-character code must have four characters: " + code);
    out.insert(out.end(), code.begin(), code.end());
}

static void append(Bytes& out, const RiffChunk& chunk) {
    putFourCc(out, chunk.id);
    // Kept as an index because the buffer may move in memory as it grows.
    const std::size_t sizeAt = out.size();
    putU32(out, 0);
    const std::size_t start = out.size();
    if (chunk.id == "RIFF" || chunk.id == "LIST") {
        putFourCc(out, chunk.listType);
        for (const RiffChunk& child : chunk.children)
            append(out, child);
    } else {
        out.insert(out.end(), chunk.data.begin(), chunk.data.end());
    }
    // Leaves out the 8 header bytes and this chunk's own pad, but counts the children's pads: a
    // list holding one child of 3 data bytes gets 4 + 8 + 3 + 1 = 16.
    const auto size = static_cast<std::uint32_t>(out.size() - start);
    for (std::size_t i = 0; i < 4; ++i)
        out[sizeAt + i] = static_cast<std::uint8_t>(size >> (8 * i));
    if (size % 2 != 0)
        out.push_back(0);
}

Bytes serialise(const RiffChunk& chunk) {
    Bytes out;
    append(out, chunk);
    return out;
}

} // namespace setwright
