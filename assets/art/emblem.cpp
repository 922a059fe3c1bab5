/*
 * Draws a winged wheel from polygons and reduces it to 8-bit palette indices. emblemShapes turns a
 * pose into shapes listed back to front, and rasterise samples them into a material and a
 * brightness per pixel. toIndices then maps those to entries of the table that emblemPalette
 * builds with materialColour, so both must use the same index formula. No state is kept between
 * calls.
 */
#include "assets/art/emblem.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <numeric>

namespace setwright::art {

namespace {

constexpr double kPi = std::numbers::pi;

// The two anchor colours of a material: materialColour climbs from black to base at level 0.7,
// then on to highlight at level 1.
struct Ramp {
    Rgb base;
    Rgb highlight;
};

// Indexed by the Material value, so the rows must keep the order of that enum.
constexpr std::array<Ramp, kMaterialCount> kRamps{{
    {{176, 116, 44}, {255, 226, 150}}, // bronze wheel
    {{150, 68, 34}, {242, 170, 104}},  // copper wings
    {{196, 18, 14}, {255, 168, 120}},  // red star
    {{58, 50, 46}, {132, 120, 108}},   // dark iron edges
}};

// Because y points down, a positive angle turns clockwise on screen: (1, 0) turned by 90 degrees
// becomes (0, 1), which is below.
Point rotate(Point p, double angle) {
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    return {p.x * c - p.y * s, p.x * s + p.y * c};
}

// The first point is not repeated at the end; rasterise joins the last point of a contour back to
// its first.
Contour circle(Point centre, double radius, int steps) {
    Contour c;
    for (int i = 0; i < steps; ++i) {
        const double a = 2 * kPi * i / steps;
        c.push_back({centre.x + radius * std::cos(a), centre.y + radius * std::sin(a)});
    }
    return c;
}

Contour scaled(const Contour& contour, Point centre, double factor) {
    Contour out;
    for (const Point& p : contour)
        out.push_back({centre.x + (p.x - centre.x) * factor, centre.y + (p.y - centre.y) * factor});
    return out;
}

constexpr Point kWheelCentre{0.0, 0.10};
constexpr double kWheelRadius = 0.30;
constexpr double kToothHeight = 0.075;
constexpr double kHubRadius = 0.175;
constexpr int kTeeth = 10;

// Each tooth adds six points whose angles are fractions of a tooth period. With ten teeth a period
// is 36 degrees, so the flat top from -0.17 to 0.17 spans about 12 degrees. A whole-number turn
// gives the same outline again.
Contour wheelRim(double turn) {
    Contour c;
    const double period = 2 * kPi / kTeeth;
    for (int t = 0; t < kTeeth; ++t) {
        const double a = period * (t + turn);
        const std::array<std::pair<double, double>, 6> outline{{
            {-0.50, kWheelRadius},
            {-0.26, kWheelRadius},
            {-0.17, kWheelRadius + kToothHeight},
            {0.17, kWheelRadius + kToothHeight},
            {0.26, kWheelRadius},
            {0.38, kWheelRadius},
        }};
        for (const auto& [offset, radius] : outline) {
            const double angle = a + offset * period;
            c.push_back({kWheelCentre.x + radius * std::cos(angle),
                         kWheelCentre.y + radius * std::sin(angle)});
        }
    }
    return c;
}

// Tips and waists alternate every 45 degrees, which makes four points; the quarter turn subtracted
// puts the first tip straight up at angle 0.
Contour star(Point centre, double radius, double waist, double angle) {
    Contour c;
    for (int i = 0; i < 8; ++i) {
        const double r = i % 2 == 0 ? radius : waist;
        const double a = angle + kPi / 4 * i - kPi / 2;
        c.push_back({centre.x + r * std::cos(a), centre.y + r * std::sin(a)});
    }
    return c;
}

struct Feather {
    Point root;
    double angle; // upwards from the horizontal, radians
    double length;
    double width;
};

// A feather of the right wing: straight along its root, curling upwards to a slanted tip.
Contour featherOutline(const Feather& f, double grow) {
    // The angle is negated because y points down: 44 degrees gives about (0.72, -0.69), up and to
    // the right.
    const Point along = rotate({1, 0}, -f.angle);
    const Point across = {-along.y, along.x}; // points down-and-out, the feather's lower side
    const double length = f.length + grow;
    const double halfWidth = f.width / 2 + grow;
    // Maps s, from 0 at the root to 1 at the tip, and a side, -1 for the upper edge or +1 for the
    // lower, to a point of the outline.
    auto at = [&](double s, double side) {
        const double curl = -0.10 * length * s * s; // bends the feather upwards
        // Full width up to s = 0.62, then a straight taper to nothing at the tip. The divisor 0.38
        // is 1 - 0.62, so the two parts meet without a step; change them together.
        const double w = s < 0.62 ? halfWidth : halfWidth * (1.0 - s) / 0.38;
        const double slant = side > 0 ? 0.10 * s : 0.0; // lower side ends further in
        const double u = s * length - slant * length;
        const double v = side * w + curl;
        return Point{f.root.x + along.x * u + across.x * v, f.root.y + along.y * u + across.y * v};
    };
    Contour c;
    constexpr int kSteps = 14;
    // Out along the upper edge and back along the lower one, so that the points form a single
    // closed loop.
    for (int i = 0; i <= kSteps; ++i)
        c.push_back(at(static_cast<double>(i) / kSteps, -1));
    for (int i = kSteps; i >= 0; --i)
        c.push_back(at(static_cast<double>(i) / kSteps, +1));
    // Start a little behind the root so the wheel covers the joint.
    c.push_back({f.root.x - along.x * 0.05, f.root.y - along.y * 0.05});
    return c;
}

// Flipping x alone would reverse the winding; walking the points backwards restores it.
Contour mirrored(const Contour& c) {
    Contour out;
    for (auto it = c.rbegin(); it != c.rend(); ++it)
        out.push_back({-it->x, it->y});
    return out;
}

double clamp01(double v) {
    return std::clamp(v, 0.0, 1.0);
}

} // namespace

std::vector<Shape> emblemShapes(const EmblemPose& pose) {
    const double bright = pose.brightness;
    std::vector<Shape> shapes;
    // The shade functions capture by value because rasterise calls them after this function has
    // returned.
    auto edge = [bright](Point) { return 0.55 * bright; };

    // Wings: lowest feather first, so each upper one lies over the one below.
    constexpr int kFeathers = 5;
    for (int k = kFeathers - 1; k >= 0; --k) {
        // From k = 0 at the top to k = 4 at the bottom, the angle falls from 44 to -8 degrees and
        // the length from 0.74 to 0.40. Lift acts less on lower feathers: the last one gets 0.4 of
        // it.
        const Feather f{{0.22, -0.02 + 0.062 * k},
                        (44.0 - 13.0 * k) * kPi / 180.0 + pose.wingLift * (1.0 - 0.15 * k),
                        0.74 - 0.085 * k,
                        0.135 - 0.008 * k};
        // The grown outline is drawn in iron just before the body, which leaves a dark border
        // 0.022 wide showing around it.
        const Contour outline = featherOutline(f, 0.022);
        const Contour body = featherOutline(f, 0.0);
        const Point along = rotate({1, 0}, -f.angle);
        auto shade = [f, along, bright](Point p) {
            const double px = std::abs(p.x); // the same light on both wings
            const double s = ((px - f.root.x) * along.x + (p.y - f.root.y) * along.y) / f.length;
            return bright * clamp01(0.50 + 0.45 * s - 0.25 * (p.y + 0.5));
        };
        shapes.push_back({{outline, mirrored(outline)}, Material::Iron, edge});
        shapes.push_back({{body, mirrored(body)}, Material::Wing, shade});
    }

    // The wheel: a dark edge, the toothed rim with a hole, the hub ring, the star.
    const Contour rim = wheelRim(pose.wheelTurn);
    // Slightly larger outside and with a smaller hole than the bronze rim drawn next, so a dark
    // edge shows on both sides of the ring.
    shapes.push_back({{scaled(rim, kWheelCentre, 1.07), circle(kWheelCentre, kHubRadius * 0.9, 64)},
                      Material::Iron,
                      edge});
    shapes.push_back(
        {{rim, circle(kWheelCentre, kHubRadius, 64)}, Material::Bronze, [bright](Point p) {
             const double dx = p.x - kWheelCentre.x;
             const double dy = p.y - kWheelCentre.y;
             const double r = std::hypot(dx, dy);
             // Cosine of the angle to the upper left: 1 on that side of the wheel, -1 at the lower
             // right. The test on r avoids dividing by zero at the centre.
             const double lit = r > 1e-9 ? -(dx + dy) / (r * std::sqrt(2.0)) : 0.0;
             // Is 1 midway between hub and rim, at r = 0.2375, and 0.5 at either edge, so the ring
             // looks rounded.
             const double bevel = 1.0 - std::abs((r - (kHubRadius + kWheelRadius) / 2) /
                                                 (kWheelRadius - kHubRadius));
             return bright * clamp01(0.45 + 0.32 * lit + 0.25 * bevel);
         }});
    // The star turns with the wheel, 36 degrees per tooth. It repeats only every 90 degrees, or
    // 2.5 teeth, so an animation needs a multiple of 5 teeth to loop without a jump.
    const double starTurn = pose.wheelTurn * 2 * kPi / kTeeth;
    shapes.push_back({{star(kWheelCentre, 0.165, 0.07, starTurn)}, Material::Iron, edge});
    shapes.push_back({{star(kWheelCentre, 0.135, 0.052, starTurn)},
                      Material::Gem,
                      [bright, glow = pose.gemGlow](Point p) {
                          const double r = std::hypot(p.x - kWheelCentre.x, p.y - kWheelCentre.y);
                          return bright * clamp01((0.30 + 0.55 * glow) * (1.15 - 2.2 * r) + 0.10);
                      }});
    return shapes;
}

// Takes samplesPerAxis squared samples per pixel, one sample row at a time. Shapes first claim
// samples in list order, later ones overwriting earlier ones, and only the final owner is shaded.
// samplesPerAxis must be at least 1.
EmblemRaster rasterise(const std::vector<Shape>& shapes, int width, int height,
                       const Placement& placement, int samplesPerAxis) {
    const int n = samplesPerAxis;
    const std::size_t pixels = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    std::vector<std::array<int, kMaterialCount>> counts(pixels, std::array<int, kMaterialCount>{});
    std::vector<double> sums(pixels, 0.0);
    std::vector<int> owner(static_cast<std::size_t>(width * n));
    std::vector<double> crossings;

    for (int py = 0; py < height; ++py) {
        for (int sy = 0; sy < n; ++sy) {
            const double y = py + (sy + 0.5) / n;
            const double ey = (y - placement.centreY) / placement.scale;
            std::fill(owner.begin(), owner.end(), -1);
            for (std::size_t s = 0; s < shapes.size(); ++s) {
                crossings.clear();
                for (const Contour& c : shapes[s].contours) {
                    for (std::size_t i = 0; i < c.size(); ++i) {
                        const Point a = c[i];
                        const Point b = c[(i + 1) % c.size()];
                        // Counting an endpoint on the line as above it makes a shared vertex count
                        // consistently, so a closed contour gives an even number of crossings. It
                        // also skips horizontal edges, which keeps the division below from being
                        // by zero.
                        if ((a.y <= ey) == (b.y <= ey))
                            continue;
                        const double t = (ey - a.y) / (b.y - a.y);
                        crossings.push_back(placement.centreX +
                                            (a.x + t * (b.x - a.x)) * placement.scale);
                    }
                }
                // Crossings of all the shape's contours are sorted together, so each pair bounds a
                // filled span and an inner contour leaves a hole.
                std::sort(crossings.begin(), crossings.end());
                for (std::size_t i = 0; i + 1 < crossings.size(); i += 2) {
                    // Finds the first sample whose centre is not left of the crossing: with n = 4,
                    // a crossing at 1.2 gives ceil(4.3) = 5, centred at 1.375. The end uses the
                    // same rounding but is excluded, so spans sharing an edge neither overlap nor
                    // leave a gap.
                    const int from =
                        std::max(0, static_cast<int>(std::ceil(crossings[i] * n - 0.5)));
                    const int to = std::min(
                        width * n, static_cast<int>(std::ceil(crossings[i + 1] * n - 0.5)));
                    for (int k = from; k < to; ++k)
                        owner[static_cast<std::size_t>(k)] = static_cast<int>(s);
                }
            }
            for (int k = 0; k < width * n; ++k) {
                const int s = owner[static_cast<std::size_t>(k)];
                if (s < 0)
                    continue;
                const std::size_t pixel = static_cast<std::size_t>(py * width + k / n);
                const Shape& shape = shapes[static_cast<std::size_t>(s)];
                const Point p{((k + 0.5) / n - placement.centreX) / placement.scale, ey};
                counts[pixel][static_cast<std::size_t>(shape.material)] += 1;
                sums[pixel] += clamp01(shape.shade(p));
            }
        }
    }

    EmblemRaster raster{width, height, std::vector<int>(pixels, -1), std::vector<double>(pixels),
                        std::vector<double>(pixels)};
    for (std::size_t i = 0; i < pixels; ++i) {
        const auto& c = counts[i];
        // On a tie the lower material number wins, as max_element returns the first maximum.
        const auto best = std::max_element(c.begin(), c.end());
        if (*best == 0)
            continue;
        raster.material[i] = static_cast<int>(best - c.begin());
        // Divides by all samples, not just the covered ones, so edges fade to black: 8 of 16
        // samples at brightness 0.8 give 0.4.
        raster.level[i] = sums[i] / (n * n);
        raster.coverage[i] = static_cast<double>(std::accumulate(c.begin(), c.end(), 0)) / (n * n);
    }
    return raster;
}

// Expects level within 0 to 1, since mix does not clamp. The red star at 0.35 is halfway to its
// base colour: (98, 9, 7).
Rgb materialColour(Material material, double level) {
    const Ramp& ramp = kRamps[static_cast<std::size_t>(material)];
    constexpr double kKnee = 0.7;
    auto mix = [](std::uint8_t a, std::uint8_t b, double t) {
        return static_cast<std::uint8_t>(std::lround(a + (b - a) * t));
    };
    if (level <= kKnee) {
        const double t = level / kKnee;
        return {mix(0, ramp.base.r, t), mix(0, ramp.base.g, t), mix(0, ramp.base.b, t)};
    }
    const double t = (level - kKnee) / (1.0 - kKnee);
    return {mix(ramp.base.r, ramp.highlight.r, t), mix(ramp.base.g, ramp.highlight.g, t),
            mix(ramp.base.b, ramp.highlight.b, t)};
}

// Entry 0 is the background, the four ramps fill 1 to 252, black is 253, white 254 and a mid grey
// 255.
Palette emblemPalette(Rgb background) {
    Palette p{};
    p[0] = background;
    for (int m = 0; m < kMaterialCount; ++m)
        for (int l = 1; l <= kRampLevels; ++l)
            p[static_cast<std::size_t>(m * kRampLevels + l)] =
                materialColour(static_cast<Material>(m), static_cast<double>(l) / kRampLevels);
    p[kBlackIndex] = {0, 0, 0};
    p[kWhiteIndex] = {255, 255, 255};
    p[255] = {128, 128, 128};
    return p;
}

std::vector<std::uint8_t> toIndices(const EmblemRaster& raster, std::uint8_t emptyIndex) {
    std::vector<std::uint8_t> out(raster.material.size(), emptyIndex);
    for (std::size_t i = 0; i < out.size(); ++i) {
        if (raster.material[i] < 0)
            continue;
        const int level = static_cast<int>(std::lround(raster.level[i] * kRampLevels));
        // Level 0 needs its own case, because the formula would land on the last entry of the ramp
        // before, or on the background for material 0. Material 2 at brightness 0.5 rounds to
        // level 32 and gives 2 * 63 + 32 = 158.
        out[i] = level <= 0 ? kBlackIndex
                            : static_cast<std::uint8_t>(raster.material[i] * kRampLevels +
                                                        std::min(level, kRampLevels));
    }
    return out;
}

} // namespace setwright::art
