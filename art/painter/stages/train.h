#pragma once

#include "settings/yard.h"

// What the views aboard the train share. The train runs along z with its locomotive ahead, and Odo has built a plank
// staging along its -x side. The furnishings stand on y = 0 and face +z.
namespace painter::aboard {

inline const Yard yard{.ground = GroundKind::Gravel,
                       .accent = palette::blue,
                       .backlot = Backlot::Containers,
                       .clearing = 20,
                       .boundary = 40,
                       .trees = 12,
                       .dappled = false};

/// A place on the deck, or above it.
Vec3 onDeck(double x, double z, double height = 0);

/// Sets the camera so that `subject` is seen at a pixel. The train's rectangles are fixed, so its views are aimed.
void aim(Stage&, Vec3 position, Vec3 subject, Vec2 pixel, double lens);

/// Wagons, staging, gantry and locomotive. The gantry stands over the engine stand, its hook at this height.
void addTrain(Stage&);
/// The red chain block that hangs from the gantry's hook over the engine stand, its own hook just above the engine.
Model hoistOverTheStand();
/// Riveted blue plate between ribs, centred on x = 0.
Model steelWall(double width);
/// The driver's desk, the stove and the fuse panel, in a bay 3.8 wide whose back wall is at z = 0.
Model leftBay();
/// The soda machine and the pipes, in a bay of the same size.
Model rightBay();
/// Drill, shelves, cupboard and tool chest against a wall at z = 0.
Model engineStores();

/// The car with its body done. It stands with its nose to the locomotive.
Model dressedCar();
Vec3 carPlace();

/// The step that belongs to the last of these overlays to show, or the car's arrival on the train if none does.
Flag lastStep(const Stage&, const std::vector<std::pair<story::PictureId, Flag>>&);

/// The engine faces the rear of the train.
Vec3 standPlace();
/// The stand, the shop crane, the stores and the things around them.
void addEngineCorner(Stage&);
/// The engine on its stand with a guard over its pulleys, but without the small belt before that.
Model engineOnStand(GameState);

} // namespace painter::aboard
