/*
 * Draws the looping clip and the icons from the same emblem shapes: a pose gives the shapes,
 * rasterise() turns them into material and brightness, and toIndices() into palette entries, which
 * the clip run-length encodes frame by frame and the icon stores with a transparency mask.
 */
#include "assets/art/install_art.h"

#include "assets/art/emblem.h"
#include "assets/art/ico_writer.h"
#include "formats/rle8_encoder.h"

#include <cmath>
#include <numbers>

namespace setwright::art {

AviVideo makeClip() {
    const Palette palette = emblemPalette(kClipBackground);
    AviVideo video;
    video.width = kClipWidth;
    video.height = kClipHeight;
    video.bitCount = 8;
    video.compression = kBiRle8;
    video.palette.assign(palette.begin(), palette.end());
    video.microSecPerFrame = kClipMicroSecPerFrame;
    const Placement placement{kClipWidth / 2.0, kClipHeight / 2.0 + 1.0, 47.0};
    for (int f = 0; f < kClipFrames; ++f) {
        // Sine and cosine come round after 24 frames and the wheel has then moved one whole tooth,
        // so frame 23 leads back into frame 0. At frame 6 phase is pi/2: wings raised by 0.10,
        // glow 0.5, a quarter tooth turned.
        const double phase = 2 * std::numbers::pi * f / kClipFrames;
        EmblemPose pose;
        pose.wheelTurn = static_cast<double>(f) / kClipFrames;
        pose.wingLift = 0.10 * std::sin(phase);
        pose.gemGlow = 0.5 + 0.5 * std::cos(phase);
        const EmblemRaster raster =
            rasterise(emblemShapes(pose), kClipWidth, kClipHeight, placement, 4);
        video.frames.push_back(encodeRle8(toIndices(raster, 0), kClipWidth, kClipHeight));
    }
    return video;
}

Bytes makeIcon(IconStyle style) {
    constexpr int kSize = 32;
    std::vector<Shape> shapes;
    if (style == IconStyle::Shortcut) {
        Contour badge;
        for (int i = 0; i < 96; ++i) {
            const double a = 2 * std::numbers::pi * i / 96;
            badge.push_back({0.97 * std::cos(a), 0.97 * std::sin(a)});
        }
        shapes.push_back({{badge}, Material::Iron, [](Point p) { return 0.30 - 0.15 * p.y; }});
    }
    EmblemPose pose;
    pose.wingLift = style == IconStyle::Shortcut ? -0.08 : 0.04;
    for (Shape& s : emblemShapes(pose))
        shapes.push_back(std::move(s));
    const Placement placement{kSize / 2.0, kSize / 2.0, 16.0};
    const EmblemRaster raster = rasterise(shapes, kSize, kSize, placement, 8);
    const std::vector<std::uint8_t> indices = toIndices(raster, 0);
    std::vector<bool> transparent(indices.size());
    // level is already weighted by coverage, so a faint edge counts as empty too: brightness 0.3
    // over a tenth of the pixel gives 0.03, below 0.04.
    for (std::size_t i = 0; i < indices.size(); ++i)
        transparent[i] = raster.material[i] < 0 || raster.level[i] < 0.04;
    return writeIco(indices, transparent, kSize, kSize, emblemPalette({0, 0, 0}));
}

} // namespace setwright::art
