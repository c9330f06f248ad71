#pragma once

#include "model/kit.h"

// Each comes in a handful of shapes that the seed picks from, so a forest costs no more than a few trees.
namespace painter {

/// Boughs down to the ground, about 0.45 as wide as it is high.
Model spruce(double height = 11, int seed = 0);
/// A tall bare red trunk under a few clouds of needles.
Model scotsPine(double height = 13, int seed = 0);
/// A white trunk and a light crown, green or turning gold.
Model birch(double height = 8, int seed = 0);
/// Grey and bare.
Model deadTree(double height = 8, int seed = 0);
/// Mostly spruces, as they come in the forest.
Model forestTree(double height, int seed);
/// About 1.4 times as wide as it is high.
Model bush(double height = 1.2, int seed = 0);
/// 0.6 across with its roots 1.1, and 0.45 high.
Model stump();
/// Lies along x, 0.4 thick.
Model fallenLog(double length = 3);

} // namespace painter
