#pragma once
// Encodes 8-bit frames as BI_RLE8: repeated runs, literal runs padded to a word, an end-of-line
// code after every row and an end-of-bitmap code at the end.
#include "formats/riff_builder.h"

#include <cstdint>
#include <vector>

namespace setwright {

// `topDown` holds width * height palette indices, first row at the top; the codes are written
// bottom-up, as a DIB stores its rows.
Bytes encodeRle8(const std::vector<std::uint8_t>& topDown, int width, int height);

} // namespace setwright
