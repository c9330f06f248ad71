#pragma once

#include "aids/collectibles.h"
#include "aids/notes.h"
#include "aids/objectives.h"
#include "core/cut_scenes.h"
#include "core/inventory.h"
#include "core/saved_game.h"

namespace quarnel {
class Carousel;
class GameCenter;
class OutsideLinks;
} // namespace quarnel

namespace scenes {

/// The maker's services that the rules' actions reach.
struct MakerServices {
    quarnel::CallHome& callHome;
    quarnel::GameCenter& gameCenter;
    quarnel::OutsideLinks& links;
    quarnel::Carousel& carousel;
};

/// Carries out the actions of the rules, each through the feature that it belongs to.
struct Performer {
    void run(const story::Actions& actions) const;
    /// Announces an objective whose flag has been set: the story's milestones that it has made due run first, and
    /// then it is shown.
    void objectiveShowCompleted(story::ObjectiveId id,
                                aids::Objectives::Popup popup = aids::Objectives::Popup::shown) const;

    core::Kit kit;
    core::SavedGame& savedGame;
    core::Inventory& inventory;
    core::CutScenes& cutScenes;
    aids::Objectives& objectives;
    aids::Collectibles& collectibles;
    aids::Notes& notes;
    MakerServices maker;
};

} // namespace scenes
