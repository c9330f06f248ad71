#pragma once

#include "model/colour.h"

#include <cstdint>
#include <initializer_list>
#include <iterator>

namespace painter {

/// Stirs the bits of a number, so that neighbours come out unrelated.
constexpr std::uint64_t scrambled(std::uint64_t bits) {
    bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
    return bits ^ bits >> 31;
}

/// Chance that comes out the same at every run. Give each thing its own, so that leaving one out of a stage does not
/// rearrange the others.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(scrambled(seed + 1)) {}

    /// From 0 up to 1.
    double unit() { return static_cast<double>(scrambled(state_ += 0x9e3779b97f4a7c15) >> 11) * 0x1p-53; }
    double range(double low, double high) { return mix(low, high, unit()); }
    /// From -reach to reach.
    double spread(double reach) { return range(-reach, reach); }
    /// A whole number from 0 to count - 1.
    int below(int count) { return static_cast<int>(unit() * count); }
    /// A whole number, both ends included.
    int between(int low, int high) { return low + below(high - low + 1); }
    bool chance(double share) { return unit() < share; }
    double angle() { return range(0, 360); }
    int seed() { return below(1 << 30); }
    Vec3 within(Vec3 reach) { return {spread(reach.x), spread(reach.y), spread(reach.z)}; }
    /// A point on the ground within `radius` of the origin.
    Vec3 inDisc(double radius);
    /// One of the bold colours that cars, barrels and tins come in.
    Colour colour();

    template <class T>
    T pick(std::initializer_list<T> choices) {
        return choices.begin()[below(static_cast<int>(choices.size()))];
    }
    template <class List>
    const auto& pick(const List& choices) {
        return choices[below(static_cast<int>(std::size(choices)))];
    }

private:
    std::uint64_t state_;
};

/// Smooth noise from about -1 to 1, with bumps about a unit apart.
double noise(Vec3 point);
/// Noise with finer and finer detail laid over it.
double layeredNoise(Vec3 point, int layers = 4);
/// Three unrelated noises, for pushing points or normals about.
Vec3 noiseVector(Vec3 point);

} // namespace painter
