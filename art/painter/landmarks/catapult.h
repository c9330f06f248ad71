#pragma once

#include "model/kit.h"
#include "story/game_state.h"

namespace painter {

/// The catapult as far as Wren has built it, on the frame of an old swing that is 3 wide and 2.5 high. It throws toward
/// +z, so from +x the front end is raised at the left (to 3.3 at z = 1.7), and the back end is low at the right (0.7 at
/// z = -4), with the winch behind it at z = -5.3. A part that is only placed sits askew, without its bolts.
/// Until the winch pulls it down, the arm balances half as steeply.
/// After the throw it stands cocked again, with the cart empty. For the throw itself, `swing` moves the arm from 0
/// (cocked) to 1 (up, with the cable loose).
/// Named parts: "frame", "debris", "arm", "winch", "cart", "counterweight", "toilet".
Model catapult(const story::GameState&, double swing = 0);

} // namespace painter
