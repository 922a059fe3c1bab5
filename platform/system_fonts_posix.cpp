/*
 * Gives an empty optional, so callers must manage without a folder.
 */
#include "platform/system_fonts.h"

namespace setwright {

std::optional<std::filesystem::path> systemFontsFolder() {
    return std::nullopt;
}

} // namespace setwright
