#pragma once

#include "props/fences.h"
#include "props/ground.h"
#include "staging/stage.h"

// Dressing for outdoor views. Call it after the camera, the sun and everything that always stands there, which it
// neither runs into nor hides, and before whatever comes and goes, for which `keepClear` saves room.
namespace painter {

/// What fills the middle distance.
enum class Backlot { Mixed, Wrecks, Scrap, Tires, Containers, Shacks, ParkedCars, Greenery, Nothing };

/// The character of a part of the yard. Keep one for each area, and adjust a copy where a view needs it.
struct Yard {
    GroundKind ground = GroundKind::Dirt;
    /// The commonest paint on the fence and on what stands about.
    Colour accent = palette::teal;
    Backlot backlot = Backlot::Mixed;
    std::optional<FenceKind> fence = FenceKind::Tin;
    /// Metres from the camera to where the backlot begins, and to the fence. The forest stands behind the fence.
    double clearing = 14, boundary = 30;
    /// The height of the trees: lower it for more sky.
    double trees = 10;
    /// How thickly each lies; 0 for none. Wear is ruts, stains and puddles.
    double weeds = 1, litter = 1, wear = 1;
    /// A tree out of sight dapples a near corner.
    bool dappled = true;
    /// Added to the view's id: try another for another arrangement.
    int seed = 0;
};

/// Everything: ground, weeds, litter, backlot, fence, poles and forest.
void dressYard(Stage&, const Yard& = {});
/// The ground and what lies and grows on it, for a close-up that looks down and sees no distance.
void dressGround(Stage&, const Yard& = {});
/// Backlot, fence and forest alone, for what is seen through a window or from a deck.
void dressDistance(Stage&, const Yard& = {});

} // namespace painter
