#pragma once

#include "props/wreck.h"

// The pieces that wrecks are put together from. Stages want `wreck.h`.
namespace painter::coachwork {

/// The lines of one type of body. Places along it are z, from the nose back.
struct Lines {
    double nose, frontAxle, cowl, roofFront, doorRear, roofRear, cabinRear, rearAxle, tail;
    double halfWidth, belt, roof;
    /// How far the hood and the trunk fall away, and how much narrower the ends are.
    double noseDrop, tailDrop, taper;
    /// How much the roof arches from front to back.
    double dome;
    /// Where each side window begins and ends.
    std::vector<Vec2> windows;

    double floor() const { return belt - 0.6; }
    double topAt(double z) const;
    double halfWidthAt(double z) const;
    /// The +x side; `rise` runs from 0 at the sill to 1 where the hood begins.
    Vec3 flank(double z, double rise) const;
};

const Lines& linesOf(BodyType);

/// Stand-ins for the colours that each car chooses for itself.
constexpr Colour paintwork = 0xc03030, upholstery = 0x803030;

/// The parts of one type of body, each in its place. The door is the driver's.
struct Panels {
    Model shell, door, hood, trunk, trim, windscreen, sideGlass;
};

const Panels& panelsOf(BodyType);

Model cabin(BodyType);
/// Splits, foam and springs for the seats of `cabin`, and wires under its dashboard.
Model cabinDecay(BodyType);
Model deadEngine(BodyType);

} // namespace painter::coachwork
