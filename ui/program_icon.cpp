/*
 * Turns the icon resource into a QIcon by walking its bytes by hand. programIcon fetches the bytes
 * and hands them to decodeSmallIcon, which checks every size and offset before it touches a pixel.
 * A null image is its one sign of refusal, and programIcon then gives Qt the file name instead.
 */
#include "ui/program_icon.h"

#include <QImage>
#include <QPixmap>
#include <QResource>
#include <cstdint>

namespace setwright::ui {
namespace {

const QString kIconFile = QStringLiteral(":/art/setwright.ico");
constexpr int kSide = 32;

// Goes from the last byte down, so 28 00 00 00 (hex) gives 40. It checks no bounds: the caller
// makes sure that at + size lies within the array, and size is at most 4.
std::uint32_t readLe(const QByteArray& bytes, qsizetype at, int size) {
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = value << 8 | static_cast<std::uint8_t>(bytes[at + i]);
    return value;
}

} // namespace

QImage decodeSmallIcon(const QByteArray& file) {
    constexpr qsizetype kDirectory = 6 + 16;
    if (file.size() < kDirectory || readLe(file, 0, 2) != 0 || readLe(file, 2, 2) != 1 ||
        readLe(file, 4, 2) != 1)
        return {};
    const std::uint32_t bytes = readLe(file, 6 + 8, 4);
    const std::uint32_t offset = readLe(file, 6 + 12, 4);
    // The order matters: offset is known to be within the file before it is subtracted, so the
    // unsigned difference cannot wrap.
    if (readLe(file, 6, 1) != kSide || readLe(file, 7, 1) != kSide || offset < kDirectory ||
        offset > static_cast<std::uint32_t>(file.size()) ||
        bytes > static_cast<std::uint32_t>(file.size()) - offset)
        return {};
    constexpr qsizetype kHeader = 40;
    const qsizetype colours = 256;
    const qsizetype rowBytes = kSide; // 8 bits per pixel, a multiple of 4 already
    const qsizetype maskRowBytes = 4; // 1 bit per pixel, rounded up to 4 bytes
    // With offset 22 the pixels start at 1086 and the mask at 2110, and the mask ends at 2238.
    const qsizetype pixelsAt = offset + kHeader + colours * 4;
    const qsizetype maskAt = pixelsAt + rowBytes * kSide;
    // The bytes < kHeader test comes first, so the header reads after it stay inside the file. The
    // stored height is 64 because it counts the picture's rows and the mask's.
    if (bytes < kHeader || readLe(file, offset, 4) != kHeader ||
        readLe(file, offset + 4, 4) != kSide || readLe(file, offset + 8, 4) != 2 * kSide ||
        readLe(file, offset + 12, 2) != 1 || readLe(file, offset + 14, 2) != 8 ||
        readLe(file, offset + 16, 4) != 0 ||
        (readLe(file, offset + 32, 4) != 0 && readLe(file, offset + 32, 4) != colours) ||
        maskAt + maskRowBytes * kSide > offset + static_cast<qsizetype>(bytes))
        return {};
    QImage image(kSide, kSide, QImage::Format_ARGB32);
    for (int y = 0; y < kSide; ++y) {
        const qsizetype row = kSide - 1 - y; // stored bottom-up
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < kSide; ++x) {
            // The leftmost pixel is the highest bit: x = 10 reads byte 1 of the row, shifted right
            // by 5.
            const bool transparent =
                (static_cast<std::uint8_t>(file[maskAt + row * maskRowBytes + x / 8]) >>
                 (7 - x % 8)) &
                1;
            const qsizetype colour =
                offset + kHeader +
                qsizetype{4} * static_cast<std::uint8_t>(file[pixelsAt + row * rowBytes + x]);
            // A palette entry holds blue, green, red; its fourth byte is ignored.
            line[x] = transparent ? qRgba(0, 0, 0, 0)
                                  : qRgb(static_cast<std::uint8_t>(file[colour + 2]),
                                         static_cast<std::uint8_t>(file[colour + 1]),
                                         static_cast<std::uint8_t>(file[colour]));
        }
    }
    return image;
}

QIcon programIcon() {
    const QResource resource(kIconFile);
    const QImage image =
        resource.isValid() ? decodeSmallIcon(resource.uncompressedData()) : QImage();
    if (image.isNull())
        return QIcon(kIconFile);
    return QIcon(QPixmap::fromImage(image));
}

} // namespace setwright::ui
