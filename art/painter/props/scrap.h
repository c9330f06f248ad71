#pragma once

#include "model/kit.h"

namespace painter {

/// A mound of pipes, wheels, doors, sheets, gears, springs and appliances, `width` across. Things keep their real
/// size, so any size from a barrow load (1.5, 0.6) to a hill (14, 6) works.
Model scrapHeap(double width = 5, double height = 2.2, int seed = 0);
/// Smaller scrap lying loose over a round patch.
Model spilledScrap(double width = 2, int seed = 0);
/// One thing from the heap, 0.4 to 1.4 long, lying on the ground.
Model scrapPiece(int seed);
/// The same at half the size, but only of things that come in any size: no doors, tires or washers.
Model smallScrap(int seed);

/// A buckled sheet of roofing with real ribs, upright: tilt it to lean or lie.
Model tinSheet(Vec2 size = {0.9, 1.9}, Colour = palette::silver, double rust = 0.5);
/// Four sheets and plates that lean back against something at z = -0.5: 2 wide, 1.8 high.
Model leaningSheets(int seed = 0);
/// Lies flat.
Model scrapGear(double radius = 0.3);
/// 0.6 x 0.85 x 0.6, door to the front.
Model junkWasher(Colour = palette::white);
/// 0.62 x 1.4 x 0.6.
Model junkFridge(Colour = palette::mint);
/// A muffler with its pipes, 1.5 long (x).
Model junkMuffler();
/// A cast-iron house radiator: 0.7 x 0.65 x 0.16.
Model junkRadiator();

/// 0.2 to a tire. Now and then one is painted.
Model tireStack(int tires = 5, int seed = 0);
/// Tires thrown on a heap.
Model tirePile(double width = 3.5, double height = 1.4, int seed = 0);

} // namespace painter
