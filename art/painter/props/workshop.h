#pragma once

#include "model/model.h"

namespace painter {

/// A heavy bench 0.7 deep with its top at 0.9, a vise at the left, and tins on the shelf below. The top is clear.
Model workbench(double width = 1.8, int seed = 0);
/// 0.2 high, the handle to the front.
Model benchVise(Colour = palette::blue);
/// Hung with spanners, hammers, saws and screwdrivers. 0.8 high, centred, on a wall at z = 0.
Model toolPegboard(double width = 1.6, int seed = 0);
/// A bench with its pegboard behind it, 1.85 high, and odds and ends along its back.
Model fittedWorkbench(double width = 1.8, int seed = 0);
/// A rolling cabinet of drawers, one of them open: 0.72 wide, 1 high, 0.46 deep.
Model rollingToolChest(Colour = palette::red);
/// 0.48 wide, 0.24 high.
Model steelToolbox(Colour = palette::blue);
/// A pump can with a long spout, 0.26 high.
Model pumpOilCan(Colour = palette::red);
/// Tins, cartons, jars and open bins of bolts in a row along x, centred: up to 0.25 high and 0.22 deep.
Model smallPartsRow(double width, int seed = 0);
/// A steel rack 0.4 deep, with a shelf of small parts every 0.42 from 0.1 up.
Model partsShelving(double width = 1.2, int shelves = 5, int seed = 0, Colour = palette::slate);

} // namespace painter
