/*
 * Works out how far each objective has got and announces a completed one, either with a popup, a
 * sound and perhaps an ad, or with a report that the full game has ended.
 */
#include "aids/objectives.h"

#include "quarnel/ads.h"
#include "quarnel/backbone/call_home.h"

#include <fmt/core.h>

namespace aids {

Objectives::Objectives(platform::Log& log, const story::GameState& state, core::Sound& sound, ObjectivePopup& popup,
                       quarnel::CallHome& callHome, quarnel::Ads& ads)
    : log_(log), state_(state), sound_(sound), popup_(popup), callHome_(callHome), ads_(ads) {}

std::vector<story::ObjectiveState> Objectives::objectivesEvaluate() const {
    // Built anew from the game state on each call, so nothing here can go stale when a flag
    // changes.
    std::vector<story::ObjectiveState> states;
    for (const story::Objective& objective : story::objectives())
        states.push_back(objective.state(state_));
    return states;
}

void Objectives::objectiveCompleted(story::ObjectiveId id) {
    log_.print(fmt::format("OBJECTTIVE: Showing ID#{} as completed.", id));
}

void Objectives::objectiveShow(story::ObjectiveId id, Popup popup) {
    const story::Objective& objective = story::objectiveWithId(id);
    // This is tested before the popup argument, so the end of the game is reported even with
    // Popup::none, and brings no popup, sound or ad with Popup::shown.
    if (objective.endsFullGame) {
        log_.print("GAME: End of FULL");
        callHome_.callHomeEndOfGameReached();
    } else if (popup == Popup::shown) {
        popup_.show(objective.descriptionLanguageID);
        sound_.soundObjectiveCompleted();
        ads_.adsShowIfEnoughTimeHasPassed();
    }
}

} // namespace aids
