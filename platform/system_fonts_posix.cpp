#include "platform/system_fonts.h"

namespace setwright {

// fontconfig finds the fonts.
std::filesystem::path systemFontFolder() {
    return {};
}

} // namespace setwright
