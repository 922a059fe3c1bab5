/*
 * Packs one palette-indexed picture into an icon file held in memory, laid out as directory,
 * bitmap header, palette, colour rows and mask rows. Sizes are worked out first, because the
 * directory states the image's byte count ahead of the image. Fields are appended in file order
 * and nothing is patched later, so moving one shifts everything behind it.
 */
#include "assets/art/ico_writer.h"

#include <stdexcept>

namespace setwright::art {

Bytes writeIco(const std::vector<std::uint8_t>& indices, const std::vector<bool>& transparent,
               int width, int height, const Palette& palette) {
    if (width <= 0 || width > 256 || height <= 0 || height > 256)
        throw std::invalid_argument("icon size out of range");
    // Colour rows are padded to four bytes: width 30 gives 32.
    const std::size_t colourStride = (static_cast<std::size_t>(width) + 3) & ~std::size_t{3};
    // One bit per pixel in whole 32-bit words: width 32 gives 4 bytes, width 33 gives 8.
    const std::size_t maskStride = ((static_cast<std::size_t>(width) + 31) / 32) * 4;
    const std::size_t rows = static_cast<std::size_t>(height);
    const std::size_t imageSize = 40 + 256 * 4 + (colourStride + maskStride) * rows;

    Bytes out;
    putU16(out, 0); // reserved
    putU16(out, 1); // type: icon
    putU16(out, 1); // one image
    // 256 does not fit in a byte, so the format stores it as 0.
    out.push_back(static_cast<std::uint8_t>(width == 256 ? 0 : width));
    out.push_back(static_cast<std::uint8_t>(height == 256 ? 0 : height));
    out.push_back(0); // 256 colours
    out.push_back(0);
    putU16(out, 1); // planes
    putU16(out, 8); // bits per pixel
    putU32(out, static_cast<std::uint32_t>(imageSize));
    putU32(out, 6 + 16);

    putU32(out, 40);
    putI32(out, width);
    putI32(out, height * 2); // the colour rows and the mask rows
    putU16(out, 1);
    putU16(out, 8);
    putU32(out, 0);
    putU32(out, static_cast<std::uint32_t>((colourStride + maskStride) * rows));
    putU32(out, 0);
    putU32(out, 0);
    putU32(out, 256);
    putU32(out, 0);
    for (const Rgb& c : palette) {
        out.push_back(c.b);
        out.push_back(c.g);
        out.push_back(c.r);
        out.push_back(0);
    }
    for (int y = height - 1; y >= 0; --y) {
        for (std::size_t x = 0; x < colourStride; ++x) {
            const std::size_t i = static_cast<std::size_t>(y * width) + x;
            // The width test comes first, so padding columns never index the vectors.
            out.push_back(x < static_cast<std::size_t>(width) && !transparent[i] ? indices[i] : 0);
        }
    }
    for (int y = height - 1; y >= 0; --y) {
        // The leftmost pixel is the top bit: x = 10 sets 0x20 in byte 1.
        Bytes row(maskStride, 0);
        for (int x = 0; x < width; ++x)
            if (transparent[static_cast<std::size_t>(y * width + x)])
                row[static_cast<std::size_t>(x / 8)] |= static_cast<std::uint8_t>(0x80 >> (x % 8));
        out.insert(out.end(), row.begin(), row.end());
    }
    return out;
}

} // namespace setwright::art
