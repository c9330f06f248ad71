#pragma once

#include "model/model.h"

namespace painter {

// These hang on a wall at z = 0 and are centred on the origin.

/// A rail and two tied-back curtains for an opening of this size.
Model curtains(Vec2 opening = {1, 0.8}, Colour = palette::orange);
/// A frame, curtains and a pane bright with sky and pines, for a wall that has no hole in it. It gives no light.
Model curtainedWindow(Vec2 opening = {1, 0.8}, Colour = palette::orange);
/// Any drawing in a wooden frame.
Model framedPicture(const Canvas&, double width = 0.45, Colour frame = palette::brown);
/// The seed picks the lake as it was, a prize rabbit or an old racer.
Model framedPicture(int seed = 0, double width = 0.45);
/// The poster for the Brakeloom Run, 200 x 290 units. An `edition` below 50 is one of Gran's day, and faded.
Canvas racePosterDrawing(int edition = 50);
/// The same on paper, tacked at the corners.
Model racePoster(double width = 0.6, int edition = 50);

} // namespace painter
