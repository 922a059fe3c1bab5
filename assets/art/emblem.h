#pragma once
// The program's own emblem: a toothed wheel with a red four-pointed star at its hub, carried by
// two swept wings of five feathers each. Drawn from polygons, so that the same drawing serves
// the 32-pixel icon, the little clip and the large page backdrop.
#include "formats/palette.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace setwright::art {

// Emblem space: x to the right, y downwards, the emblem fits in x -1..1, y -0.6..0.6.
struct Point {
    double x = 0;
    double y = 0;
};
using Contour = std::vector<Point>;

enum class Material : int { Bronze = 0, Wing = 1, Gem = 2, Iron = 3 };
inline constexpr int kMaterialCount = 4;

struct Shape {
    std::vector<Contour> contours; // filled with the even-odd rule, so an inner contour is a hole
    Material material = Material::Bronze;
    std::function<double(Point)> shade; // brightness 0..1 at a point
};

struct EmblemPose {
    double wheelTurn = 0;  // in tooth periods: 1.0 turns the wheel by one tooth
    double wingLift = 0;   // radians, positive raises the wings
    double gemGlow = 1.0;  // brightness of the star, 0..1
    double brightness = 1; // overall brightness, 0..1
};

std::vector<Shape> emblemShapes(const EmblemPose& pose);

// Where the emblem lands in a picture: pixel = centre + point * scale.
struct Placement {
    double centreX = 0;
    double centreY = 0;
    double scale = 1;
};

// The drawing as palette-ready values: per pixel the material that covers most of it (or none)
// and its brightness over black (already weighted by how much of the pixel is covered).
struct EmblemRaster {
    int width = 0;
    int height = 0;
    std::vector<int> material;    // -1 where nothing is drawn
    std::vector<double> level;    // 0..1
    std::vector<double> coverage; // 0..1: the share of the pixel that any shape covers
};

EmblemRaster rasterise(const std::vector<Shape>& shapes, int width, int height,
                       const Placement& placement, int samplesPerAxis = 4);

// The colour table shared by the clip and the icons: entry 0 is `background`, then one ramp of
// 63 shades from dark to bright per material, then black and white.
inline constexpr int kRampLevels = 63;
inline constexpr std::uint8_t kBlackIndex = 1 + kMaterialCount * kRampLevels;
inline constexpr std::uint8_t kWhiteIndex = kBlackIndex + 1;
Palette emblemPalette(Rgb background);
Rgb materialColour(Material material, double level);

// Palette indices of a raster: `emptyIndex` where nothing is drawn, the nearest ramp shade
// elsewhere (black for pixels too dark for any ramp).
std::vector<std::uint8_t> toIndices(const EmblemRaster& raster, std::uint8_t emptyIndex);

} // namespace setwright::art
