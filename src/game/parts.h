#pragma once

#include "aids/camera.h"
#include "aids/checklist.h"
#include "aids/collectibles.h"
#include "aids/fuel_racer.h"
#include "aids/map.h"
#include "aids/privacy.h"
#include "core/ambience.h"
#include "core/corner_icons.h"
#include "core/inventory.h"
#include "core/message_box.h"
#include "core/view_picture.h"
#include "game/landing_page.h"
#include "game/network_menu.h"
#include "game/redraw_cycle.h"
#include "game/splash_page.h"
#include "quarnel/services.h"
#include "scenes/performer.h"
#include "scenes/tap_rules.h"

namespace game {

// The game is built in parts, one for each layer, from the bottom up. A part is built from the parts below it, which
// it is handed, and it never sees one above it, so the compiler keeps the order: no part can reach one that is not
// built yet. Within a part, a member's hooks reach only members before it. What a lower part asks of a higher one is
// a hook that the owner sets once every part is built.

/// What the maker's services stand on: the report home, which the game's errors go to as well, and the core's error
/// reporter, texts, alerts, saving, sound and redraw, pieces of which the services are lent.
struct Foundation {
    /// `settings` are those in effect.
    Foundation(const platform::Platform& platform, const quarnel::BuildSettings& settings, story::GameState& state);

    quarnel::CallHome callHome;
    core::ErrorReporter errors;
    core::Messages messages;
    core::Alerts alerts;
    core::SavedGame savedGame;
    core::Sound sound;
    core::Redraw redraw;
    quarnel::Services services;
};

/// The pieces of the interface that the whole game shares: the display and the kit made with it, the arrows, the
/// speech bubble, the cut scenes, the inventory and the corner icons that open it and mute the game.
struct Core {
    Core(const platform::Platform& platform, const quarnel::BuildSettings& settings, story::GameState& state,
         Foundation& foundation);

    core::Display display;
    const core::Kit kit;
    core::DeveloperTexts developerTexts;
    core::Arrows arrows;
    core::MessageBox messageBox;
    core::CutScenes cutScenes;
    core::Ambience ambience;
    core::Inventory inventory;
    core::CornerIcons icons;
};

/// What helps the player along: notes, objectives and their checklist, the rabbits, the camera, the privacy policy,
/// and the hooks for a map and a mini-game.
struct Aids {
    Aids(const platform::Platform& platform, Foundation& foundation, Core& core);

    aids::Notes notes;
    aids::ObjectivePopup popup;
    aids::Objectives objectives;
    aids::Checklist checklist;
    aids::Collectibles collectibles;
    aids::PhotoSharing sharing;
    aids::Camera camera;
    aids::Privacy privacy;
    aids::Map map;
    aids::FuelRacer fuelRacer;
};

/// The rules at work: the performer of their actions, the answer to a tap, and the drawing of a view on the picture
/// that takes the taps.
struct Scenes {
    Scenes(const story::Yard& yard, const story::Layout& layout, Foundation& foundation, Core& core, Aids& aids);

    scenes::Performer performer;
    scenes::TapRules tapRules;
    core::ViewPicture viewPicture;
    scenes::DisplayRules displayRules;
};

/// The game's own screens, and the redraw that puts everything above the view in its place.
struct Pages {
    Pages(const platform::Platform& platform, Foundation& foundation, Core& core, Aids& aids, const Scenes& scenes);

    RedrawCycle redrawCycle;
    NetworkMenu networkMenu;
    LandingPage landingPage;
    SplashPage splashPage;
};

} // namespace game
