/*
 * Records which rabbits have been found and answers each touch with a sound and a message.
 * cupsTouch changes the state and returns what happened; the caller hands that result to
 * cupsAnswer, which changes no progress.
 */
#include "aids/collectibles.h"

namespace aids {
namespace {

constexpr story::MessageId countText = 1396;
constexpr story::MessageId allFoundText = 4159;
constexpr story::MessageId rewardText = 1598;
constexpr const char* rewardCode = "QWT37";

} // namespace

Collectibles::Touch Collectibles::cupsTouch(int number) {
    if (number < 0) {
        errors_.displayEpicErrorToNoneClients("ERROR: quarnel.cupsTouch did not a get a value >= 0 ");
        return Touch::refused;
    }
    if (!story::rabbits::markFound(state_, number))
        return Touch::foundBefore;
    return cupsAreAllFound() ? Touch::foundTheLast : Touch::found;
}

void Collectibles::cupsAnswer(Touch touch) {
    if (touch == Touch::refused)
        return;
    // Asks the state rather than the touch, so touching an old rabbit after all are found still
    // gives the final message, but without a sound.
    if (cupsAreAllFound()) {
        if (touch == Touch::foundTheLast)
            sound_.soundFile("quarnel/cups.unlocked.mp3");
        messages_.messageSet(allFoundText);
    } else {
        if (touch == Touch::found)
            sound_.soundFile("quarnel/cups.found.mp3");
        messages_.messageSet(countText, {std::to_string(cupsCountFound()), std::to_string(cupsCountTotal())});
    }
}

void Collectibles::cupsDisplayCode() {
    messages_.messageSet(rewardText, {.xxxx = rewardCode});
}

} // namespace aids
