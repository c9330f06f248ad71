#pragma once

#include "model/kit.h"

// The ground, and marks that lie on it. Marks are decals at y = 0: they also work on a floor at that height.
namespace painter {

enum class GroundKind { Dirt, Gravel, LakeBed, Grass, Asphalt, Concrete, ForestFloor };

Material groundMaterial(GroundKind);
/// Level at y = 0, out to the horizon.
Model groundPlane(GroundKind = GroundKind::Dirt);
/// A ragged island of another kind of ground, about `width` across and a few millimetres high.
Model groundPatch(GroundKind, double width, int seed = 0);

/// The two tracks of a truck along z, 2.4 wide, bending a little and fading out at both ends of its 14 metres.
Model tireRuts(int seed = 0);
/// Mirrors the sky, in a rim of wet mud.
Model puddle(double width = 1.6, int seed = 0);
Model oilStain(double width = 0.9, int seed = 0);
/// Spilt paint, sawdust, soot or damp.
Model groundStain(Colour, double width, int seed = 0);
/// The crazing of dried mud, fading out towards its rim.
Model mudCracks(double width = 4, int seed = 0);
/// A worn painted line along z, 0.12 wide.
Model roadLine(double length, Colour = palette::cream);

/// A handful of small stones within half a metre.
Model pebbles(int seed = 0);
/// One small thing that was dropped: a nut, a bolt, a can, a shard, a twig, a cone, a scrap of paper or of wire.
Model litter(int seed);

} // namespace painter
