#pragma once

#include "model/kit.h"

// Poles, and what hangs from them or gives shade.
namespace painter {

enum class Bulbs { Off, Lit };

/// A pole with an enamel shade on an arm that reaches 0.9 to the front.
Model lampPost(double height = 4.5, Bulbs = Bulbs::Off);
/// 7.5 high, with its crossarm along x.
Model powerPole();
/// A pole on each of these spots, and the wires between them.
Model powerLine(const Path& feet);
/// Pennants in the yard's colours on a sagging cord.
Model bunting(Vec3 from, Vec3 to, double sag = 0.4);
/// Coloured bulbs that glow.
Model stringLights(Vec3 from, Vec3 to, double sag = 0.35);
/// 2.2 across and 2.35 high, on a wheel rim for a foot.
Model parasol(Colour = palette::red, Colour second = palette::cream);
/// Striped cloth that slopes from a wall at z = 0, `size.y` high, down to two poles at z = `size.z`.
Model awning(Vec3 size = {3, 2.5, 2}, Colour = palette::teal, Colour second = palette::cream);

} // namespace painter
