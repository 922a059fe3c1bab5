/*
 * Reads the whole file into memory within the clip's size limit, then parses those bytes.
 */
#include "platform/clip_file.h"

#include "model/app_error.h"
#include "platform/regular_file.h"

#include <cstdint>
#include <span>
#include <string>

namespace setwright {

AviClip readClipFile(const std::filesystem::path& file) {
    std::string bytes;
    try {
        bytes = readRegularFile(file, static_cast<std::size_t>(AviClip::kMaxFileBytes));
    } catch (const RegularFileError&) {
        // The reason for the failed read is dropped; whatever fromBytes throws passes outside this
        // try.
        throw AppError(kCannotOpenAvi);
    }
    return AviClip::fromBytes(
        std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
}

} // namespace setwright
