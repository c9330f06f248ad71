#pragma once

#include "settings/yard.h"

// What the views around the ferry share.
namespace painter::lakeBed {

/// Pale cracked mud with reeds, between navy fences.
inline const Yard yard{.ground = GroundKind::LakeBed,
                       .accent = palette::navy,
                       .backlot = Backlot::Mixed,
                       .clearing = 20,
                       .boundary = 36,
                       .weeds = 0.8};

/// A stand of reeds, about a metre across.
Model reedBed(int seed);
/// A plain wall of pale tin along x, against which the catapult can be made out from afar.
Model paleHoarding(double length, double height);
/// The catapult from afar, where a part that is not yet bolted down looks like one that is.
Model distantCatapult(GameState);

} // namespace painter::lakeBed
