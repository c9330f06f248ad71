/*
 * Turns each effect that a rule's actions yield into a call on the feature that carries it out.
 * `run` hands the game state to the actions and dispatches each effect they pass back by its type.
 * Completing an objective sends the story's milestones through `run` again, so the two methods can
 * nest.
 */
#include "scenes/performer.h"

#include "quarnel/backbone/call_home.h"
#include "quarnel/carousel/carousel.h"
#include "quarnel/gamecenter.h"
#include "quarnel/outside_links.h"
#include "story/milestones.h"
#include "story/overloaded.h"

namespace scenes {

void Performer::run(const story::Actions& actions) const {
    namespace effect = story::effect;
    // `std::visit` compiles only if each alternative of the effect finds a handler here, so a new
    // effect type needs its own lambda.
    const story::Overloaded perform{
        [this](effect::Message message) { kit.messages.messageSet(message.id); },
        [this](effect::Sound file) { kit.sound.soundFile(file.path()); },
        [this](effect::ItemSound) { kit.sound.soundOfItemInHand(); },
        [this](effect::Objective objective) { objectiveShowCompleted(objective.id); },
        [this](effect::PickUp pickUp) { inventory.itemPickUp(pickUp.item); },
        [this](effect::Collectible rabbit) {
            const aids::Collectibles::Touch touch = collectibles.cupsTouch(rabbit.number);
            // The last find also completes the rabbits objective, without a popup, and the
            // milestones run before the touch itself is answered.
            if (touch == aids::Collectibles::Touch::foundTheLast)
                objectiveShowCompleted(story::allRabbitsObjective, aids::Objectives::Popup::none);
            collectibles.cupsAnswer(touch);
        },
        [this](effect::Achievement achievement) { maker.gameCenter.gmCenterUnlockAchievement(achievement.number); },
        [this](effect::OtherGame game) { maker.links.openOtherGameAfterPrompting(game.shortcode); },
        [this](effect::RewardCode) { collectibles.cupsDisplayCode(); },
        [this](effect::CutScene scene) { cutScenes.cutScenesShow(scene.number); },
        [this](effect::Milestone milestone) { maker.callHome.callHomeMilestone(milestone.number); },
        [this](effect::EndOfGameReport) { maker.callHome.callHomeEndOfGameReached(); },
        [this](effect::RatingSuggestion) { maker.links.openRateAppSuggestion(); },
        [this](const effect::Note& note) { notes.notesAdd(note); },
        [this](effect::Save) { savedGame.gameSave(); },
        [this](effect::Redraw) { kit.redraw.displayImages(); },
        [this](effect::EndScreen) {
            kit.redraw.hideInterfaces = true;
            maker.carousel.carouselShowEnding();
        },
    };
    actions.run(kit.state, [&](const story::Effect& what) { std::visit(perform, what); });
}

void Performer::objectiveShowCompleted(story::ObjectiveId id, aids::Objectives::Popup popup) const {
    objectives.objectiveCompleted(id);
    // If a milestone yields an objective effect, control comes back into this method, so that
    // nested objective is shown before this one.
    run(story::storyMilestones());
    objectives.objectiveShow(id, popup);
}

} // namespace scenes
