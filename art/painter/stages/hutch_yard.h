#pragma once

#include "items/items.h"
#include "people/rabbit.h"
#include "props/garden.h"
#include "props/rabbitry.h"
#include "props/stores.h"
#include "settings/yard.h"
#include "staging/arranging.h"

// What the views of the hutch yard share. Each corner stands on its own origin, and the things that can be taken from
// it come apart from it, already in their places.
namespace painter::hutches {

constexpr Colour whitewash = 0xefe8d4, carrotOrange = 0xe8762a, leafPaint = 0x6fa565;

/// Grass, with the pines close behind a plank fence.
inline const Yard yard{.ground = GroundKind::Grass,
                       .accent = carrotOrange,
                       .backlot = Backlot::Greenery,
                       .fence = FenceKind::Planks,
                       .clearing = 12,
                       .boundary = 21,
                       .litter = 0.15,
                       .wear = 0.2};

/// The yard's dressing, and straw all over the grass.
void dress(Stage&, const Yard& = yard);

enum class Front { Open, Wire, Bedroom };

/// One compartment of a hutch, with straw on its floor.
Model pen(Vec3 size, Colour, Front = Front::Wire);
/// A bedroom and a run side by side, with a rabbit at home.
Model flat(Vec3 size, Colour, int seed);
/// Netting in a frame, standing on the origin.
Model netting(Vec2 size);
/// A sheet of tin that overhangs a hutch of this plan, and falls to the front.
Model hutchRoof(Vec2 plan, Colour = palette::silver);
/// Bales stacked like bricks, `across` in the lowest row.
Model baleStack(int across);
/// Carrots hung up by their tops from the origin.
Model carrotBunch();
Model carrotCrate();

/// The hutch on wheels, with its nose to -x and its cage to the front.
Model wagon();
/// `side` is 1 for the lamp on the cage's side, and -1 for the other.
Model fogLampOnWagon(double side);
Model fluidOnWagon();
Model hornOnWagon();
Model toolBarrow();
Model wheelInBarrow();

Model greenhouse();
Model intakesInGreenhouse();
/// The side hutch, with its office bay over the origin and the computer still locked.
Model lockedOffice();

/// The shed with its wall at z = 0, the hutches and the barrel before it, and the alley at its left.
Model shedSide();
Model headlightsOnHutches();
Model pipeOnBarrel();
Model stencilsInWindow();
Model pedalsInAlley();

/// The new chassis on its edge, leaning back as if on a fence at z = -0.4.
Model leaningChassis();

/// The paint yard's container, with its long side to the front.
Model paintContainer();

} // namespace painter::hutches
