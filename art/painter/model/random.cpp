#include "model/random.h"

#include <glm/gtc/noise.hpp>

#include <vector>

namespace painter {
namespace {

constexpr int tableSide = 64;
constexpr int entriesPerBump = 4;
constexpr double tableUnit = 16000;

// Looking noise up is several times quicker than working it out, and shading does little else.
std::vector<std::int16_t> noiseTable() {
    std::vector<std::int16_t> table(std::size_t{tableSide} * tableSide * tableSide);
    for (std::size_t index = 0; index < table.size(); ++index) {
        const glm::vec3 entry(index % tableSide, index / tableSide % tableSide, index / tableSide / tableSide);
        const float value = glm::perlin((entry + 0.5F) / float{entriesPerBump}, glm::vec3(tableSide / entriesPerBump));
        table[index] = static_cast<std::int16_t>(value * 1.6 * tableUnit);
    }
    return table;
}

} // namespace

Vec3 Random::inDisc(double radius) {
    const double distance = radius * std::sqrt(unit());
    return around(distance, angle());
}

Colour Random::colour() {
    using namespace palette;
    return pick({red, orange, yellow, green, teal, blue, cream, sky, maroon, olive, mint, mustard});
}

double noise(Vec3 point) {
    static const std::vector<std::int16_t> table = noiseTable();
    constexpr double positive = 1 << 28;
    constexpr std::int64_t wrap = tableSide - 1;
    const Vec3 p = point * entriesPerBump + Vec3{positive, positive, positive};
    const auto x = static_cast<std::int64_t>(p.x);
    const auto y = static_cast<std::int64_t>(p.y);
    const auto z = static_cast<std::int64_t>(p.z);
    const Vec3 share = p - Vec3{x, y, z};
    const auto row = [&](std::int64_t atY, std::int64_t atZ) {
        const std::int16_t* entries = &table[((atZ & wrap) * tableSide + (atY & wrap)) * tableSide];
        return mix(entries[x & wrap], entries[(x + 1) & wrap], share.x);
    };
    return mix(mix(row(y, z), row(y + 1, z), share.y), mix(row(y, z + 1), row(y + 1, z + 1), share.y), share.z) *
           (1 / tableUnit);
}

double layeredNoise(Vec3 point, int layers) {
    // Each layer is turned against the last, which hides both the table's grid and its repeats.
    constexpr Transform finer{{0, 1.72, 1.29}, {-1.72, 0.77, -1.03}, {-1.29, -1.03, 1.38}, {3.1, 1.7, 5.3}};
    double sum = 0;
    double weight = 0.7;
    for (int layer = 0; layer < layers; ++layer) {
        sum += weight * noise(point);
        point = finer.point(point);
        weight *= 0.56;
    }
    return sum;
}

Vec3 noiseVector(Vec3 point) {
    return {noise(point), noise(point + Vec3{5.3, 1.4, 7.7}), noise(point + Vec3{9.6, 6.2, 3.5})};
}

} // namespace painter
