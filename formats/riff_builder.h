#pragma once
// A small tree of RIFF chunks that serialises itself: enough to write AVI and to let tests build
// deliberately odd files chunk by chunk.
#include <cstdint>
#include <string>
#include <vector>

namespace setwright {

using Bytes = std::vector<std::uint8_t>;

struct RiffChunk {
    std::string id;       // four characters: "avih", "LIST", "RIFF", "00dc", ...
    std::string listType; // for "RIFF" and "LIST" only: "AVI ", "hdrl", "movi", ...
    Bytes data;           // payload of a plain chunk
    std::vector<RiffChunk> children;

    static RiffChunk plain(std::string id, Bytes data);
    static RiffChunk list(std::string id, std::string listType, std::vector<RiffChunk> children);
};

// Appends little-endian integers and four-character codes.
void putU16(Bytes& out, std::uint16_t v);
void putU32(Bytes& out, std::uint32_t v);
void putI32(Bytes& out, std::int32_t v);
void putFourCc(Bytes& out, const std::string& code);

// Chunk sizes are computed; odd payloads get their pad byte.
Bytes serialise(const RiffChunk& chunk);

} // namespace setwright
