#include "aids/collectibles.h"

namespace aids {
namespace {

constexpr story::MessageId countText = 1396;
constexpr story::MessageId allFoundText = 4159;
constexpr story::MessageId rewardText = 1598;
constexpr const char* rewardCode = "QWT37";

} // namespace

void Collectibles::cupsTouch(int number) {
    if (number < 0)
        return errors_.displayEpicErrorToNoneClients("ERROR: quarnel.cupsTouch did not a get a value >= 0 ");

    const bool isNew = story::rabbits::markFound(state_, number);
    if (cupsAreAllFound()) {
        if (isNew) {
            objectives_.objectiveShowCompleted(story::allRabbitsObjective, Objectives::Popup::none);
            sound_.soundFile("quarnel/cups.unlocked.mp3");
        }
        messages_.messageSet(allFoundText);
    } else {
        if (isNew)
            sound_.soundFile("quarnel/cups.found.mp3");
        messages_.messageSet(countText, {std::to_string(cupsCountFound()), std::to_string(cupsCountTotal())});
    }
}

void Collectibles::cupsDisplayCode() {
    messages_.messageSet(rewardText, {.xxxx = rewardCode});
}

} // namespace aids
