#pragma once

#include "people/figure.h"

// The people of the cut scenes. Each stands on the origin and faces +z; see Pose for sizes and for where hands are.
// `boundsOf("head")` finds the face for a close-up.
namespace painter {

/// Copper ponytail, brass goggles, yellow neckerchief, blue dungarees.
Model wren(const Pose& = pose::handsOnHips(), Mood = Mood::Plain);

/// Stout, with a white beard, a green cap, a red plaid shirt and braces.
Model odo(const Pose& = {}, Mood = Mood::Plain);
/// Asleep in an `armchair`, which is included.
Model odoInArmchair(Mood = Mood::Asleep);
/// Asleep in a `hammock`, which is included, with his head to -x and his face turned to the front.
Model odoInHammock(Mood = Mood::Asleep);
/// In his racing days: a short brown beard and blue overalls.
Model youngOdo(const Pose& = {}, Mood = Mood::PutOut);

/// A white bun, round glasses, a purple cardigan, and the red scarf that she raced in.
Model gran(const Pose& = {}, Mood = Mood::Fond);
/// Cream racing overalls, an open helmet with goggles, the red scarf and Wren's copper hair.
Model youngGran(const Pose& = pose::handsOnHips(), Mood = Mood::Pleased);

/// The seed picks face, hair and clothes.
Model spectator(int seed, const Pose&, Mood = Mood::Pleased);
/// The seed also picks a way of cheering.
Model spectator(int seed);
/// Spectators in rows 0.8 apart, `width` wide, the first row on z = 0.
Model crowd(double width, int rows = 2, int seed = 0);

} // namespace painter
