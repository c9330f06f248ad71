#pragma once

#include "model/kit.h"

namespace painter {

struct CranePose {
    /// How far the house, with cab, ladder and boom, is turned on the tracks.
    double slew = 0;
    /// Above the level.
    double boom = 48;
    /// From the boom's tip down to the magnet's face.
    double cable = 5.5;
    /// Where the red switch stands. While the magnet is on, a lamp in the cab is lit.
    bool magnetOn = true;
};

/// The yellow crawler crane: 3.5 wide, 5 high at the cab, with a boom of 13 that points along +z.
/// Before slewing: the ladder hangs on the -x side at (-1.95, y, 0.75), with rungs every 0.3 from 0.5 up, and leads to
/// the cab's open doorway. The cab's floor is at 3. From (-0.9, 4.4, 0.5), looking at (-0.9, 4, 2), one sees the
/// levers, the switch and the yard. Named parts: "ladder", "cab", "switch", "boom", "magnet".
Model crawlerCrane(const CranePose& = {});

/// The middle of the magnet's face, where the roof of a hanging car goes.
Vec3 craneMagnetFace(const CranePose& = {});

} // namespace painter
