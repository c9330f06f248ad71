#pragma once

#include "story/areas/areas.h"

// Conditions and steps that more than one area has a hand in.
namespace story::areas {

/// All the work at the crane is done and photographed.
[[nodiscard]] inline Condition carIsStripped() {
    return fixedDoor and removedEngine and fixedTrunk and removedPlate and takePictures1;
}

/// The forklift between the crusher clearing and the sorting yard, which can be started from either side.
[[nodiscard]] inline Actions forkliftToTheLift(Actions whenGone) {
    return chain({needs(carIsStripped()).orSay(3483), forklift(phaseCarFixed, 342)}, std::move(whenGone));
}

} // namespace story::areas
