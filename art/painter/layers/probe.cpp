/*
 * Samples a scene in two ways: a softened picture with one pixel per cell, and four rays per cell
 * that record depth and paint. While the rays are followed, they also collect where each link's
 * subject is seen and how many points see each depiction. Two probes are then compared cell by
 * cell, by their rays for substance and by their pictures for shade.
 */
#include "layers/probe.h"

#include "model/digest.h"
#include "staging/story_things.h"

namespace painter {
namespace {

// Has to equal the number of offsets in the constructor, because a cell's points are found in the
// flat list by this stride.
constexpr int pointsPerCell = 4;

// Takes the edge off single samples that a changed ray has turned over.
Image softened(const Image& image) {
    // Neighbours are read from the untouched image, so softening does not spread along the scan.
    // The outermost pixels keep their values.
    Image result = image;
    for (int y = 1; y + 1 < image.height; ++y) {
        for (int x = 1; x + 1 < image.width; ++x) {
            for (const auto channel : {&Pixel::blue, &Pixel::green, &Pixel::red}) {
                const int ring = image.at(x - 1, y).*channel + image.at(x + 1, y).*channel +
                                 image.at(x, y - 1).*channel + image.at(x, y + 1).*channel;
                // The centre weighs 2 and its four neighbours 1 each, and the 3 rounds the
                // division by 6. A lone 60 among zeros becomes 20.
                result.at(x, y).*channel = (2 * image.at(x, y).*channel + ring + 3) / 6;
            }
        }
    }
    return result;
}

} // namespace

Probe::Probe(const Scene& scene) : shade_(softened(render(scene.shot(), {columns, 1}))), remarks_(scene.remarks()) {
    points_.reserve(std::size_t{cells} * pointsPerCell);
    for (int cell = 0; cell < cells; ++cell) {
        // These offsets put the points on odd pixels, two apart across cell borders too, so each
        // stands for a square of 2 by 2.
        for (const Vec2 offset : {Vec2{1, 1}, Vec2{3, 1}, Vec2{1, 3}, Vec2{3, 3}}) {
            points_.push_back(look(scene, regionOf(cell).corner() + offset));
        }
    }
}

// Follows one ray from front to back until something stops it, adding every surface and decal that
// counts to a single digest. It fills the subject and depiction maps on the way.
Probe::Point Probe::look(const Scene& scene, Vec2 pixel) {
    const Shot shot = scene.shot();
    const Vec3 direction = shot.camera.through(pixel);
    std::vector<std::string_view> depicted;
    const auto note = [&](const std::vector<std::string>& names) {
        for (const story::LinkId link : scene.linksOf(names)) {
            // Pixels are looked at one after another, so comparing with the last entry is enough
            // to list a pixel once per link, even if several things on the ray belong to it.
            if (Outline& seen = subjects_[link]; seen.empty() || seen.back() != pixel) {
                seen.push_back(pixel);
            }
        }
        for (const std::string& name : names) {
            if (isDepiction(name) && std::ranges::count(depicted, name) == 0) {
                depicted.emplace_back(name);
                ++depictions_[name];
            }
        }
    };
    Digest paint;
    double depth = 0;
    // Each search starts a little beyond the last hit, or the same surface would be found again:
    // after 10 it goes on from 10.00101.
    while (const auto hit = shot.world.trace(shot.camera.position(), direction, depth * 1.0001 + 1e-5)) {
        depth = hit->distance;
        const Material& material = hit->piece->material;
        const Vec3 point = shot.camera.position() + direction * depth;
        // Where a see-through material covers less than half, the ray goes on as if nothing were
        // there, leaving no paint or names.
        if (material.colour.alpha < 1 && finishAt(shot.world, *hit, point, hit->facing, 1e-4).cover < 0.5) {
            continue;
        }
        paint.add(hit->piece->materialDigest);
        note(hit->instance->names);
        for (const unsigned index : hit->instance->decals) {
            const PlacedDecal& decal = shot.world.decals()[index];
            if (const Colour ink = decal.at(point, hit->facing, depth * shot.camera.pixelSize()); ink.alpha > 0.3) {
                // Ink is rounded to fifths so that slight changes of colour do not count as other
                // paint: 0.52 and 0.55 both give 3.
                paint.add(std::lround(ink.red * 5), std::lround(ink.green * 5), std::lround(ink.blue * 5));
                note(decal.names);
            }
        }
        // Glass and wire have been noted, but what stands behind them is seen as well.
        if (material.pattern != Pattern::Glass && material.pattern != Pattern::Wire) {
            break;
        }
    }
    // The depth is that of the last hit, or 0 if the ray met nothing.
    return {static_cast<float>(depth), static_cast<std::uint32_t>(paint.value())};
}

bool Probe::differsInSubstance(const Probe& other, int cell) const {
    int differing = 0;
    for (int index = cell * pointsPerCell; index < (cell + 1) * pointsPerCell; ++index) {
        const Point ours = points_[index];
        const Point theirs = other.points_[index];
        // The tolerance grows with distance: at a depth of 10, a shift of more than 0.02 counts.
        differing += ours.paint != theirs.paint || std::abs(ours.depth - theirs.depth) > 0.002 * ours.depth;
    }
    // One point alone may be a rounding error along an edge.
    return differing > 1 || (differing == 1 && differenceInShade(other, cell) > 3);
}

int Probe::differenceInShade(const Probe& other, int cell) const {
    return difference(shade_.pixels[cell], other.shade_.pixels[cell]);
}

int difference(Pixel a, Pixel b) {
    return std::max({std::abs(a.red - b.red), std::abs(a.green - b.green), std::abs(a.blue - b.blue)});
}

Region rectangleAround(const Outline& points) {
    constexpr int slack = 10;
    constexpr int smallest = 72;
    Region region;
    for (const Vec2 point : points) {
        const int x = static_cast<int>(point.x);
        const int y = static_cast<int>(point.y);
        region = region | Region{x - 1, x + 1, y - 1, y + 1};
    }
    // A subject 20 wide gets 26 on each side and reaches 72; one 60 wide gets the slack of 10 and
    // reaches 80. Clipping to the screen afterwards can make the result smaller again.
    const int across = std::max(slack, (smallest - region.width()) / 2);
    const int down = std::max(slack, (smallest - region.height()) / 2);
    return Region{region.left - across, region.right + across, region.top - down, region.bottom + down} & wholeScreen;
}

} // namespace painter
