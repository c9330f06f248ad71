#pragma once

#include "settings/yard.h"

// What the views around the tower share.
namespace painter::heath {

inline const Yard yard{.accent = palette::olive,
                       .backlot = Backlot::Greenery,
                       .fence = FenceKind::Planks,
                       .clearing = 19,
                       .boundary = 36,
                       .weeds = 1.25,
                       .litter = 0.5,
                       .wear = 0.4,
                       .dappled = false};

/// `dressYard`, on dry heath with heather and rocks.
void dress(Stage&, const Yard& = yard);

/// A clump in flower, 0.7 across and 0.35 high.
Model heather(int seed);
/// A low wall along x, centred.
Model sandbags(int across, int courses);
/// A rusty I-beam along x, lying on the origin.
Model girder(double length);
/// Army crates in a stack, 1.7 wide and 0.9 high.
Model surplusCrates();

/// Sets up the tire pile among its barrels, and the radiator that lands on it.
void setUpTirePile(Stage&, Vec3 place = {}, double turn = 0);
Model landedRadiator();

/// The shed on its stilts, with its deck to the front.
Model raisedShed();

} // namespace painter::heath
