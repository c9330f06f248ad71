#pragma once

#include "staging/stage.h"

/// The grounds of Odo's palace, which stands on the origin with its face to +x. The courtyard lies before it, and the
/// deck behind the bus, toward -z.
namespace painter::grounds {

/// A place on the ground and the way that a corner faces there.
Transform site(Vec3 origin, double turn);
/// Points the camera in a corner's own measures.
void lookAt(Stage&, const Transform& corner, Vec3 eye, Vec3 target, double lens);

/// Adds all that always stands in the grounds, and the forest this many metres from the camera. Set camera and sun
/// first. Nothing that can be taken is among it.
void build(Stage&, double forest);

// The courtyard. Corners face +z until they are put on their sites.

Transform gateSite();
Model gatehouse();
Transform boothSite();
Model guardBooth();
Transform exitSite();
Model cargoExit();
Model waterTower();
/// What stands along the bus and on the middle deck.
Model porch();
Model middleDeck();
/// Things to take, each in its place.
Model grillOnBarbecue();
Model plateByTheDoor();

// Behind the bus.

constexpr double deckHeight = 0.3;
Model backDeck();
Transform springChairSite();
Model springChair();
Model chairShocks();
Transform bathroomSite();
Model bathroom();
/// In the bathroom's own measures. The shower is built around this camera, as its water is drawn at a fixed pixel.
Camera bathroomCamera();
constexpr double bathroomLens = 86;
Model washerAtTheDoor();
Model kitchenGarden();

} // namespace painter::grounds
