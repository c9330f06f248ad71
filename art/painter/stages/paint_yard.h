#pragma once

#include "car/project_car.h"
#include "settings/yard.h"

// The corners of the paint yard, which are also seen from the sorting yard and the hutch yard.
namespace painter::painting {

constexpr Colour magenta = 0xc8388a, cyan = 0x2fb4cc, violet = 0x74479e;

/// Pale gravel, with shacks all round.
inline const Yard yard{.ground = GroundKind::Gravel, .accent = violet, .backlot = Backlot::Shacks, .clearing = 17};

/// Clouds of stray paint and a few test strokes, as a decal half as high as it is wide.
Model overspray(double width, int seed, double depth = 0.12);
/// The same on the ground.
Model groundSpray(double width, int seed);
/// Tins and spray cans, standing, stacked and spilt, within 0.5 of the origin.
Model paintTins(int seed);
/// Dandelions that got in the way of the spray gun.
Model blueDandelions(int seed);
/// A stained dust sheet that hangs from `size.y` almost to the ground, along x.
Model dustSheet(Vec2 size, int seed = 0);
/// The rail for it, between two feet.
Model sheetRail(Vec2 size);
/// The sheet on its rail.
Model sprayScreen(Vec2 size, int seed = 0);
/// About 3.4 wide and 3 deep, with trial colours all over its boards.
Model shack(Colour, int seed);

/// Magenta and full of rubbish: 2.8 wide, 1.25 high, 1.4 deep.
Model dumpster();
/// What is to be found at the dumpster, each in its place.
Model dumpedLampPost();
Model dumpedTorch();

// In the work area the car stands over the origin with its nose to -x. The gate is towards +z.

/// The violet container on its sleepers, side-on behind the car, and the winch on its roof.
Model container();
Model winchOnContainer();
/// The container and all that stands about it, without the car.
Model workArea();
/// The trestles that carry the body while it is painted.
Model trestles();
/// The car of the last of these overlays that shows, each with the step of the work that it stands for.
std::optional<GameState> carShown(const Stage&, const std::vector<std::pair<story::PictureId, Flag>>& steps);
/// The car in its place, with nothing under it.
Model raisedCar(const GameState&, const CarPose& = {}, double sillHeight = 0.7);
/// The car on its trestles or, from the middle of the game, on its stands.
Model carInWork(const GameState&, const CarPose& = {}, double sillHeight = 0.7);
/// What lies under the car on its stands while Wren works there: the creeper, sticking out towards the gate, and a lit
/// lamp hanging from the sill above it. Both are named "creeper".
Model underCarWork(double sillHeight = 0.7);

} // namespace painter::painting
