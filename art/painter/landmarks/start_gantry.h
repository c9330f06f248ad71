#pragma once

#include "model/kit.h"

namespace painter {

enum class StartLights { Off, Red, Green };

/// The gantry over the start and finish line, the same from both sides: `span` between its legs, 4.3 clear beneath the
/// banner and 8 high with its flags. A chequered line is painted on the ground below it. Named part: "banner".
Model startGantry(double span = 12, StartLights = StartLights::Red);

/// A chequered flag on a pole 1.6 long that stands on the origin. It flies toward +x.
Model chequeredFlag();

} // namespace painter
