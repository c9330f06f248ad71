#pragma once

namespace flat_art {

/// A number from 0 to 1 that depends on nothing but its arguments, so that every run draws the same pictures.
[[nodiscard]] double scatter(int first, int second);
/// Smooth layered noise around 0.5, whose largest blobs are about one unit across.
[[nodiscard]] double cloudNoise(double x, double y, int seed);
/// Rises smoothly from 0 at `from` to 1 at `to`, which may be the smaller one.
[[nodiscard]] double ramp(double from, double to, double value);

} // namespace flat_art
