#pragma once

#include "model/kit.h"

// Fences run along x, centred on the origin, with their posts behind.
namespace painter {

enum class FenceKind { Tin, Planks, ChainLink };

/// Tin comes in faded colours, of which `accent` is the commonest; planks are grey with a few painted in it.
Model fence(FenceKind, double length, double height = 2.3, int seed = 0, Colour accent = palette::teal);
/// The same between two points on the ground.
Model fenceBetween(FenceKind, Vec3 from, Vec3 to, double height = 2.3, int seed = 0, Colour accent = palette::teal);
/// Two leaves between stout posts, swung towards the front by `open` degrees, and chained when shut.
Model yardGate(FenceKind, double width = 4, double open = 0, Colour = palette::red);

} // namespace painter
