/*
 * Works out the colour of the far surroundings from a direction alone, with no models. The
 * constructor turns the lighting into linear colours once, and the queries only read them. `seen`
 * tries the ridges from near to far and falls back on clouds over plain air; `mirrored`,
 * `hazeColour` and `hazeShare` give cheaper answers for reflections and distance. The seed becomes
 * an offset into the noise, so one seed gives the same clouds and hills each time. Directions are
 * expected to have length 1.
 */
#include "render/sky.h"

#include "model/random.h"

#include <array>

namespace painter {

// `height` is the mean level of the crest, `swell` how far noise moves it, and `haze` the share of
// haze colour from 0 to 1.
struct Sky::Ridge {
    double distance, height, swell, treeHeight, haze;
};

Sky::Sky(const Lighting& lighting, double eyeHeight)
    : lighting_(lighting), eyeHeight_(eyeHeight),
      sunlight_(lighting.sunColour.linear() * (1.75 * lighting.sunStrength)),
      skyFill_(lighting.skyFill.linear() * (0.68 * lighting.fill)),
      groundFill_(lighting.groundFill.linear() * (0.52 * lighting.fill)),
      zenith_(mix(Vec3{0.08, 0.24, 0.66}, Vec3{0.09, 0.11, 0.34}, lighting.dusk)),
      middle_(mix(Vec3{0.27, 0.54, 0.95}, Vec3{0.62, 0.34, 0.42}, lighting.dusk)),
      horizon_(mix(Vec3{1.5, 1.12, 0.64}, Vec3{1.6, 0.66, 0.22}, lighting.dusk)),
      offset_(Random(lighting.skySeed).within({8, 8, 8})) {}

Vec3 Sky::air(Vec3 direction) const {
    // Directions below the horizon take the horizon's colour.
    const double height = std::max(direction.y, 0.0);
    const Vec3 colour =
        mix(mix(horizon_, middle_, smoothstep(0.0, 0.31, height)), zenith_, smoothstep(0.15, 0.75, height));
    const double towardsSun = saturate(dot(direction, lighting_.sun));
    // The low power spreads a wide glow, and the high one a small, bright disc about the sun.
    return colour + sunlight_ * (0.22 * std::pow(towardsSun, 6) + 1.5 * std::pow(towardsSun, 300));
}

Vec3 Sky::withClouds(Vec3 direction, Vec3 behind) const {
    const auto deck = [&](double lift) {
        // Dividing by the height lays the noise out like a flat layer overhead, so clouds crowd
        // together towards the horizon. The 0.3 keeps the divisor well above 0 there.
        const double reach = 1.25 / (direction.y + lift + 0.3);
        return Vec3{direction.x * reach, (direction.y + lift) * 2.6, direction.z * reach} + offset_;
    };
    const double wisps = layeredNoise(deck(0) * Vec3{0.5, 2.5, 1.3} + Vec3{4, 0, 0}, 4);
    const Vec3 lit = mix(Vec3{1.95, 1.62, 1.2}, Vec3{1.9, 0.95, 0.5}, lighting_.dusk);
    behind = mix(behind, lit * 0.7, 0.25 * smoothstep(0.05, 0.8, wisps));

    // More cloud lowers the bar that the noise has to pass: the default of 0.42 puts it at about
    // 0.18.
    const double threshold = mix(0.62, -0.42, lighting_.clouds);
    const double density = layeredNoise(deck(0), 6) - threshold;
    if (density <= 0) {
        return behind;
    }
    // A cloud is bright where there is less of it above, and mauve along its belly.
    const double above = layeredNoise(deck(0.022), 4) - threshold;
    const double light = smoothstep(-0.3, 0.22, density - above - 0.22 * density);
    const Vec3 shade = mix(Vec3{0.58, 0.58, 0.74}, Vec3{0.42, 0.26, 0.36}, lighting_.dusk);
    // Low clouds take on the horizon's colour, and below a height of 0.02 they vanish, so they do
    // not end in a hard line.
    const Vec3 cloud = mix(horizon_, mix(shade, lit, light), smoothstep(-0.05, 0.22, direction.y));
    return mix(behind, cloud, smoothstep(0, 0.13, density) * smoothstep(0.02, 0.12, direction.y));
}

// Returns whether the ridge hides what lies behind it. `colour` may be written even when the
// answer is no, so it counts only after a yes.
bool Sky::paintRidge(const Ridge& ridge, Vec3 direction, double bearing, Vec3& colour) const {
    const double level = std::max(std::sqrt(1 - direction.y * direction.y), 1e-3);
    // The height at which the ray crosses the ridge's distance. From an eye at 2, a ray that
    // climbs 0.1 per unit is at 15 when it reaches 130, and so passes over the nearest ridge's
    // limit of 0.5 + 2 + 10.4 = 12.9.
    const double height = eyeHeight_ + ridge.distance * direction.y / level;
    if (height > ridge.height + ridge.swell + ridge.treeHeight * 1.3) {
        return false;
    }
    // The place is taken on a circle, so the crest closes on itself without a seam. The distance
    // gives every ring its own slice of the noise.
    const Vec3 place = Vec3{direction.x / level, ridge.distance * 0.01, direction.z / level} * 2.1 + offset_;
    const double crest = ridge.height + ridge.swell * layeredNoise(place, 3);
    const double spacing = ridge.treeHeight * 0.3;
    const double rowDrop = ridge.treeHeight * 0.3;
    // Rows of pines stand down the slope; the lowest one that reaches this height is in front.
    const int frontRow = std::max(0, static_cast<int>((crest + ridge.treeHeight * 1.3 - height) / rowDrop));
    // Higher rows stand lower and nearer, so the search runs from front to back and the first tree
    // hit wins.
    for (int row = frontRow; row >= std::max(0, frontRow - 5); --row) {
        // The whole part numbers the tree within its row and the rest is the place across it.
        // Adding pi keeps it from going negative before the cast, and 0.37 staggers the rows.
        const double along = (bearing + pi) * ridge.distance / spacing + row * 0.37;
        // Seeded by tree and row, so that all rays that meet a tree agree on its height and shade.
        // The height has to be drawn first for both to stay the same.
        Random tree(static_cast<std::uint64_t>(along) * 977 + row);
        const double below = (crest - row * rowDrop - height) / ridge.treeHeight + tree.range(0.75, 1.3);
        const double side = along - std::floor(along) - 0.5;
        const double tiers = below * 11 - std::floor(below * 11);
        // The outline widens downwards in tiers. Half a tree height below the tip, `tiers` is 0.5
        // and the half width 0.5 * 0.65 = 0.325. Above the tip `below` is negative and nothing
        // matches.
        if (std::abs(side) < below * (0.52 + 0.26 * tiers)) {
            const double sunSide = side * cross(lighting_.sun, direction).y < 0 ? 1 : 0.45;
            const double light = sunSide * smoothstep(0.85, 0, below) * tree.range(0.55, 1.2) * (0.7 + 0.4 * tiers);
            const Vec3 needles = Vec3{0.012, 0.034, 0.03} + Vec3{0.06, 0.115, 0.035} * sunlight_ * light;
            // Mist gathers towards the foot of the slope.
            const double mist = smoothstep(0, ridge.swell + ridge.treeHeight, crest - height) * ridge.haze * 0.45;
            colour = mix(needles, hazeColour(direction), saturate(ridge.haze + mist));
            return true;
        }
    }
    // Between the trees, the bare slope shows wherever the ray runs below the crest.
    colour = mix(Vec3{0.012, 0.03, 0.027}, hazeColour(direction), ridge.haze);
    return height < crest;
}

Vec3 Sky::seen(Vec3 direction) const {
    // Sorted from near to far, because the first ridge that covers the direction is the answer.
    constexpr std::array<Ridge, 5> ridges{{{forestEdge, 0.5, 2, 8, 0.12},
                                           {240, 9, 11, 9, 0.22},
                                           {480, 32, 30, 10, 0.37},
                                           {1000, 80, 70, 11, 0.58},
                                           {2400, 225, 200, 10, 0.84}}};
    const double bearing = std::atan2(direction.x, direction.z);
    for (const Ridge& ridge : ridges) {
        if (Vec3 colour; paintRidge(ridge, direction, bearing, colour)) {
            return colour;
        }
    }
    return withClouds(direction, air(direction));
}

Vec3 Sky::mirrored(Vec3 direction) const {
    const double patches = noise(direction * Vec3{1.7, 3.5, 1.7} + offset_);
    if (lighting_.indoors) {
        return fill(direction) * (0.55 + 2.4 * smoothstep(0.15, 0.4, patches) * smoothstep(-0.1, 0.15, direction.y));
    }
    const Vec3 above = mix(mix(horizon_, middle_, smoothstep(0, 0.45, direction.y)), Vec3{1.5, 1.4, 1.25},
                           0.8 * smoothstep(0.1, 0.5, patches));
    const Vec3 below = mix(Vec3{0.04, 0.05, 0.04}, groundFill_ * 0.9, smoothstep(0, -0.4, direction.y));
    // The noise makes the line between ground and sky waver.
    return mix(below, above, smoothstep(0.02, 0.08, direction.y + 0.04 * patches));
}

Vec3 Sky::hazeColour(Vec3 direction) const {
    const Vec3 cool = mix(Vec3{0.3, 0.48, 0.62}, Vec3{0.5, 0.33, 0.36}, lighting_.dusk);
    // The haze takes between 8% and 53% of the horizon's colour, most of it towards the sun.
    return mix(cool, horizon_, 0.08 + 0.45 * smoothstep(0, 1, dot(direction, lighting_.sun)));
}

double Sky::hazeShare(double distance) const {
    // Nothing is lost up to a distance of 11, and the share stays below 0.27 however far the thing
    // is. At a distance of 91 and a haze of 1 the thickness is 1 and the share 0.135.
    const double thickness = lighting_.haze * std::max(distance - 11, 0.0) / 80;
    return 0.27 * thickness / (1 + thickness);
}

} // namespace painter
