// Draws the program's icon for the desktop's icon theme: the emblem on its own, as in the window
// icon, in full colour with soft edges, one PNG per size (icon-SIZE.png).
// Usage: make_desktop_icons OUTPUT_FOLDER SIZE...
#include "assets/art/emblem.h"

#include <QImage>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

namespace art = setwright::art;

constexpr int kSmallest = 16;
constexpr int kLargest = 512;

// The share of the icon's side that the emblem's wider extent takes; icon themes leave a little
// room around the drawing.
constexpr double kFill = 0.92;

// Centres the emblem's outline on the square and scales its wider extent to kFill of the side.
art::Placement fitted(const std::vector<art::Shape>& shapes, int size) {
    double left = 0, right = 0, top = 0, bottom = 0;
    for (const art::Shape& shape : shapes)
        for (const art::Contour& contour : shape.contours)
            for (const art::Point& p : contour) {
                left = std::min(left, p.x);
                right = std::max(right, p.x);
                top = std::min(top, p.y);
                bottom = std::max(bottom, p.y);
            }
    const double scale = size * kFill / std::max(right - left, bottom - top);
    return {size / 2.0 - (left + right) / 2 * scale, size / 2.0 - (top + bottom) / 2 * scale,
            scale};
}

QImage drawIcon(int size) {
    art::EmblemPose pose;
    pose.wingLift = 0.04; // the window icon's pose
    const std::vector<art::Shape> shapes = art::emblemShapes(pose);
    const art::EmblemRaster raster = art::rasterise(shapes, size, size, fitted(shapes, size), 8);
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    for (int y = 0; y < size; ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < size; ++x) {
            const std::size_t i = static_cast<std::size_t>(y * size + x);
            const double coverage = raster.coverage[i];
            if (raster.material[i] < 0 || coverage <= 0)
                continue;
            // The level is already weighted by coverage; the colour is that of the covered part.
            const setwright::Rgb c = art::materialColour(
                static_cast<art::Material>(raster.material[i]), raster.level[i] / coverage);
            row[x] = qRgba(c.r, c.g, c.b, static_cast<int>(std::lround(coverage * 255)));
        }
    }
    return image;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: make_desktop_icons OUTPUT_FOLDER SIZE...\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    std::vector<int> sizes;
    for (int i = 2; i < argc; ++i) { // all are checked before anything is written
        const int size = std::atoi(argv[i]);
        if (size < kSmallest || size > kLargest) {
            std::fprintf(stderr, "make_desktop_icons: size %s is not between %d and %d\n", argv[i],
                         kSmallest, kLargest);
            return 2;
        }
        sizes.push_back(size);
    }
    for (const int size : sizes) {
        const QString path = folder + QStringLiteral("/icon-%1.png").arg(size);
        if (!drawIcon(size).save(path, "PNG")) {
            std::fprintf(stderr, "make_desktop_icons: cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
