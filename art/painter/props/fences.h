#pragma once

#include "model/kit.h"

// Fences run along x, centred on the origin, with their posts behind.
namespace painter {

enum class FenceKind { Tin, Planks, ChainLink };

/// Tin comes in faded colours, of which `accent` is the commonest; planks are grey with a few painted in it.
Model fence(FenceKind, double length, double height = 2.3, int seed = 0, Colour accent = palette::teal);
/// The same between two points on the ground.
Model fenceBetween(FenceKind, Vec3 from, Vec3 to, double height = 2.3, int seed = 0, Colour accent = palette::teal);
/// How a shut gate is held: by a chain with its padlock, or by a drop latch that anyone may lift.
enum class Fastening { Chain, Latch };
/// Two leaves between stout posts, swung towards the front by `open` degrees, and fastened when shut.
Model yardGate(FenceKind, double width = 4, double open = 0, Colour = palette::red, Fastening = Fastening::Chain);

} // namespace painter
