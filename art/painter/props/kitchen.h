#pragma once

#include "model/model.h"

namespace painter {

/// A cupboard 1.2 wide and 0.56 deep with a steel top at 0.9. The basin is 0.48 x 0.36 about x = -0.25, and holds grey
/// water at 0.87; the draining board is at the right.
Model kitchenSink(Colour = palette::mint);
/// Four rings and an oven: 0.6 square, the hob at 0.9.
Model cooker(Colour = palette::cream);
/// Round-shouldered, with magnets: 0.68 square, 1.5 high.
Model fridge(Colour = palette::sky);
/// 1.2 wide, 0.85 high, 0.65 deep.
Model chestFreezer(Colour = palette::white);
/// 0.5 wide, 0.3 high.
Model microwave(Colour = palette::cream);
/// With toast. 0.26 wide.
Model toaster();
/// Lit from within, with shelves of cans behind glass: 0.9 wide, 1.85 high, 0.7 deep.
Model vendingMachine(Colour = palette::red, int seed = 0);

enum class Fire { Out, Lit };
/// Cast iron, 0.56 across and 0.95 high, with its flue going on up to `flueTop`. A lit one is a lamp.
Model potbellyStove(Fire = Fire::Lit, double flueTop = 2.3);

} // namespace painter
