#pragma once

#include "settings/yard.h"

// What the views of the sorting yard share.
namespace painter::sorting {

constexpr Colour bottleGreen = 0x2f7a4c;

/// Cracked concrete, with sorted scrap all round.
inline const Yard yard{
    .ground = GroundKind::Concrete, .accent = bottleGreen, .backlot = Backlot::Scrap, .clearing = 17, .weeds = 1.4};

/// The mesh gate to the paint yard, 3.6 wide between its posts, open by so many degrees. Shut, it is only latched.
Model gate(double open);
/// Bales of pressed plastic in a stepped wall along x: `across` of them in the lowest course.
Model baleWall(int across, int courses, int seed = 0);
/// Rusty sheets that lean on a wall at z = 0, side by side from the origin towards +x, 0.62 apart.
Model sheetRow(int sheets, int seed = 0);
/// Crates of empties, one on the other: 0.56 wide, 0.4 deep and 0.28 higher for each.
Model bottleCrates(int crates, int seed = 0);
/// A food or drink can, 0.13 high.
Model tinCan(int seed);
/// Cans that stand, lie and pile up over a round patch.
Model canSpill(double width, int cans, int seed = 0);

/// The lift with its tin hall behind it, to be seen from (0, 8).
Model liftBay();
/// The car, or a part of it, moved up onto that lift.
Model onLift(const Model&);

} // namespace painter::sorting
