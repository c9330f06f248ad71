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

/// The paint yard's forklift, which can also be started from the hutch yard. It moves the car twice: onto the stands
/// and off to the ferry. Before it comes and after it has gone, a tap on its place leads to `behind`.
[[nodiscard]] inline Actions paintYardForklift(ViewId behind) {
    return chain({
        needs(phaseReadyForPaint).orElse(go(behind)),
        needs(paintedDetails and takePictures3).orSay(3485),
        forklift(phaseMidGame, 357),
        needs(installedLED and installedTires and knockedDownTower and takePictures5).orSay(3275),
        forklift(phaseNewCarLowered, 379)},
        go(behind));
}

/// The hook of the views that show the tower up close. Whichever comes first tells its story.
[[nodiscard]] inline Actions explainTower() {
    return when(not towerHasBeenExplained, {set(towerHasBeenExplained), save(), cutScene(4)});
}

/// The catapult's cart is empty from `step` until the toilet goes in, and again after the throw.
[[nodiscard]] inline Condition unloadedSince(Flag step) {
    return between(step, installedToilet) or knockedDownTower;
}

/// Offers another of our games. Looking is enough for the achievement, whatever the player answers.
[[nodiscard]] inline Actions advert(std::string_view shortcode) {
    return {otherGame(shortcode), achievement(8)};
}

} // namespace story::areas
