#pragma once

#include "car/project_car.h"
#include "settings/yard.h"

// What the views of the start line share with those from inside the car, and with the finish.
namespace painter::raceway {

constexpr Yard yard{.ground = GroundKind::Asphalt,
                    .accent = palette::red,
                    .backlot = Backlot::Nothing,
                    .fence = FenceKind::Planks,
                    .clearing = 26,
                    .boundary = 34,
                    .weeds = 0.35,
                    .litter = 0.25,
                    .wear = 0.35,
                    .dappled = false};

/// The car before any of the work that is done here, with a tint deep enough to hide the cabin.
Model waitingCar(const CarPose& = {});

enum class Team { Mudlark, Frostline, SaltComet };

/// An upright banner with the team's name, 3.6 high.
Model teamFlag(Team);
/// Red and white tires, three high, along x.
Model tireWall(int stacks);
/// Straw bales along x, with a chequered flag stuck in every few.
Model baleRow(int bales);
/// Three tiers of benches under a striped roof, facing +z: 8 wide and 4.6 high.
Model grandstand();
/// A team's awning with its tools and spares, open to the front: 3.6 wide.
Model pitTent(Colour, int seed);
/// The paint of one place on the grid, and the rubber that was left on it, for a car on the origin.
Model gridSlot();
/// Mown grass behind a red and white kerb that runs along x. The grass reaches back from z = 0.
Model verge(double length, double depth);
/// The starter's hut on its deck, facing +z, and the tall "sign" behind it to the left.
Model startersHut();
/// A house trailer like Odo's, in racing red.
Model marshalsTrailer();
/// The arch over the track to the parking lot, and the track itself, which runs off along -z.
Model paddockGate();
/// The far side of the track, facing +z: verge, tire wall, grandstand and tents. 40 wide.
Model trackside();

} // namespace painter::raceway
