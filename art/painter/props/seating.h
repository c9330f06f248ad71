#pragma once

#include "model/model.h"

namespace painter {

/// Sagging and patched, 0.9 deep and 0.9 high, `0.62 * seats + 0.4` wide. The seat is at 0.45.
Model sofa(Colour = palette::teal, int seats = 3);
/// A sofa for one, 1.02 wide.
Model armchair(Colour = palette::mustard);
/// 0.4 square, lying flat.
Model cushion(const Material& = material::cloth(palette::orange));
/// Aluminium tube and woven webbing: 0.6 wide, 0.92 high, the seat at 0.38.
Model lawnChair(Colour = palette::green);
/// Pressed steel: 0.45 wide, 0.85 high, the seat at 0.45.
Model foldingChair(Colour = palette::red);
/// Painted wood with spindles: 0.44 wide, 0.92 high, the seat at 0.46.
Model kitchenChair(Colour = palette::sky);
/// A workshop stool, 0.62 high.
Model shopStool(Colour = palette::red);
/// Slung along x between rings at (±1.4, 1.35, 0), with nothing to hold it up. Its hollow is at 0.6.
Model hammock(Colour = palette::orange);
/// An iron bedstead with a patchwork quilt: 1.1 wide, 2 long, its head to -z, the mattress top at 0.52.
Model ironBed(Colour frame = palette::cream, int seed = 0);

} // namespace painter
