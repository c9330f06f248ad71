/*
 * Computes repeatable noise: scatter hashes two integers to a fraction, cloudNoise blends the
 * hashes at lattice corners over five octaves, and ramp supplies the smooth blending.
 */
#include "interface/noise.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace flat_art {

double scatter(int first, int second) {
    auto bits = static_cast<std::uint32_t>(first) * 0x9e3779b1U + static_cast<std::uint32_t>(second) * 0x85ebca77U;
    for (int round = 0; round < 2; ++round)
        bits = (bits ^ (bits >> 15)) * 0x2c1b3c6dU + 1;
    return (bits ^ (bits >> 16)) / 4294967296.0;
}

double cloudNoise(double x, double y, int seed) {
    constexpr int octaves = 5;
    // The weights add up to about 1.11, so the result can stray a little outside 0 to 1, from
    // -0.056 to 1.056.
    double sum = 0.5, weight = 0.5;
    for (int octave = 0; octave < octaves; ++octave) {
        const int column = static_cast<int>(std::floor(x)), row = static_cast<int>(std::floor(y));
        const double across = ramp(0, 1, x - column);
        const auto along = [&](int at) {
            return std::lerp(scatter(column + seed * 977, at), scatter(column + 1 + seed * 977, at), across);
        };
        sum += weight * (std::lerp(along(row), along(row + 1), ramp(0, 1, y - row)) - 0.5);
        // Each octave is turned, or the lattice shows.
        const double turned = 1.6 * x + 1.2 * y + 7.3;
        // Still needs the old x, so the new one waits in `turned`. The step also doubles the
        // frequency, as 1.6 and 1.2 make a length of 2.
        y = 1.6 * y - 1.2 * x + 3.1;
        x = turned;
        weight *= 0.58;
    }
    return sum;
}

double ramp(double from, double to, double value) {
    // When `from` is the larger, both differences change sign: ramp(1, 0.2, 0.6) takes -0.4 / -0.8
    // = 0.5. Equal ends would divide by 0.
    const double share = std::clamp((value - from) / (to - from), 0.0, 1.0);
    return share * share * (3 - 2 * share);
}

} // namespace flat_art
