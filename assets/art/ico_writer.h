#pragma once
// Writes a Windows icon file holding one 256-colour image.
#include "formats/palette.h"
#include "formats/riff_builder.h"

#include <cstdint>
#include <vector>

namespace setwright::art {

// `indices` are width * height palette indices, first row at the top; `transparent` marks the
// pixels that show the desktop through the icon (they are stored as black with the mask bit set).
Bytes writeIco(const std::vector<std::uint8_t>& indices, const std::vector<bool>& transparent,
               int width, int height, const Palette& palette);

} // namespace setwright::art
