#pragma once

#include "model/kit.h"

namespace painter {

/// An engine and dynamo in a tube frame, with its panel to the front: 1.1 x 0.85 x 0.65.
Model yardGenerator(Colour = palette::yellow);
/// A stationary engine with two flywheels, on skids: 1.7 x 1.6 x 0.9.
Model flywheelEngine(Colour = palette::green);
/// A winch with a great gear and a crank: 1.3 x 1.1 x 0.9.
Model oldWinch(Colour = palette::red);
/// An air tank on wheels with its pump on top: 1.2 x 1 x 0.5.
Model oldCompressor(Colour = palette::blue);
/// A riveted tank, 1.8 across and 2.1 high with its cap, on a stand of this height. Its tap is in front.
Model waterTank(Colour = palette::sky, double stand = 1.6);
/// Pipes stacked along z between chocks: 1.3 wide and 0.85 high.
Model pipeStack(double length = 3, Colour = palette::rust);
/// Plumbing through the points, with flanges at its ends and a valve wheel on its first run.
Model pipeRun(const Path&, double radius = 0.06, Colour = palette::teal);

} // namespace painter
