#pragma once

#include "items/bench.h"

// The parts that are both items and pieces of the new engine, in centimetres.
namespace painter::item {

struct Pulley {
    Vec2 centre;
    double radius;
};

/// A belt around pulleys that are listed anticlockwise, centred on z = 0.
Model beltAround(const std::vector<Pulley>&, double width, const Material&);
Model pulleyWheel(double radius, const Material&);
Material newBeltRubber();

// Centred on the origin, facing the front.
Model radiator();
Model oilCooler();
Model turboCooler();
/// The right one of the pair, with its filter to the front.
Model turboIntake();
/// Lies along x.
Model airFlowSensor();
/// Lies along z, with four injectors hanging from it.
Model fuelRail();

/// Runs from the origin to 22 to the left and 16 to the front.
Model radiatorPipe();
/// Stands on y = 0, with its pulley at (0, 8, 31).
Model blower();
/// One of the set, upright on its electrode.
Model sparkPlug();

} // namespace painter::item
