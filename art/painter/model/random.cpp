#include "model/random.h"

#include <glm/gtc/noise.hpp>

#include <vector>

namespace painter {
namespace {

constexpr int tableSide = 64;
constexpr int entriesPerBump = 4;
constexpr double tableUnit = 16000;

constexpr std::size_t rowStride = tableSide + 1;
constexpr std::size_t sliceStride = rowStride * rowStride;

// Looking noise up is several times quicker than working it out, and shading does little else. The table repeats its
// first entries at each far side, so that the neighbours of any entry are a fixed step away.
std::vector<std::int16_t> noiseTable() {
    std::vector<std::int16_t> table(sliceStride * rowStride);
    for (std::size_t index = 0; index < table.size(); ++index) {
        const glm::vec3 entry(index % rowStride, index / rowStride % rowStride, index / sliceStride);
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
    // In fixed point: the high bits find the entry, and the low ones say how far it is to the next.
    constexpr int bits = 14;
    constexpr int unit = 1 << bits;
    const auto x = static_cast<std::int64_t>(point.x * (entriesPerBump * unit));
    const auto y = static_cast<std::int64_t>(point.y * (entriesPerBump * unit));
    const auto z = static_cast<std::int64_t>(point.z * (entriesPerBump * unit));
    const auto whole = [](std::int64_t place) { return place >> bits & (tableSide - 1); };
    const auto blend = [](int a, int b, std::int64_t place) {
        return a + ((b - a) * static_cast<int>(place & (unit - 1)) >> bits);
    };
    const auto row = [&](const std::int16_t* entry) { return blend(entry[0], entry[1], x); };
    const auto slice = [&](const std::int16_t* entry) { return blend(row(entry), row(entry + rowStride), y); };
    const std::int16_t* entry = &table[whole(z) * sliceStride + whole(y) * rowStride + whole(x)];
    return blend(slice(entry), slice(entry + sliceStride), z) * (1 / tableUnit);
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
