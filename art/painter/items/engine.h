#pragma once

#include "model/model.h"

namespace story {
class GameState;
}

// Both engines stand on their sumps at the origin, with their pulleys to +z and the crankshaft 0.19 up.
namespace painter {

/// The rusty straight six that came with the wreck: 0.55 wide, 0.68 high, from z = -0.42 to 0.42.
Model oldEngine();
/// The same on a chain sling, whose ring is `engineSlingHeight` above the sump.
Model oldEngineInSling();
constexpr double engineSlingHeight = 1.05;

/// The V8 with whatever has been fitted to it: 0.76 wide, 0.55 high (0.62 with the turbos, 0.75 with the blower),
/// from z = -0.42 to 0.36 (0.58 with radiator and coolers). Its parts are named after their items' keys.
Model newEngine(const story::GameState&);

/// A yellow stand on castors, 0.8 wide and 1.1 long. An engine goes on it at (0, `engineStandHeight`, 0).
Model engineStand();
constexpr double engineStandHeight = 0.5;

} // namespace painter
