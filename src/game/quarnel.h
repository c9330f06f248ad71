#pragma once

#include "aids/fuel_racer.h"
#include "aids/hint_pages.h"
#include "game/redraw_cycle.h"
#include "game/splash_page.h"
#include "quarnel/host.h"
#include "quarnel/services.h"
#include "scenes/tap_rules.h"

namespace game {

/// The game. It owns every feature and hands each the few others that it uses. A call that has to go up the layers
/// goes through a callback that is wired here.
class Quarnel final {
public:
    /// The platform must outlive the game. This and `initiateGame` throw story::ContentError for a broken data file.
    Quarnel(const quarnel::BuildSettings& settings, const platform::Platform& platform);

    /// Loads the saved game, starts the services and shows the splash page. From then on, events drive the game.
    void initiateGame();

    [[nodiscard]] const story::GameState& state() const { return state_; }

private:
    void setBestMatchLanguage();
    void listenToBackKey();
    void createInterface();
    void startServices();
    void handleMUTEIconTouchEvent();
    void gameRestartIfConfirmed();
    /// The saved game has come in after the player chose to try again: the game is heard and shown as it was left.
    void gameLoadedLate();
    /// Drops what is going on, and goes back to the splash page with the state that there is.
    void startOver();
    [[nodiscard]] core::ErrorReporter::SendHome errorsHome();
    [[nodiscard]] core::Inventory::Hooks inventoryHooks();

    void gameRestart();
    /// The news popup has just been closed.
    void newsClosedEvent();

    const platform::Platform platform_;
    const quarnel::BuildSettings settings_;

    story::GameState state_;
    const story::Yard yard_;
    const story::Layout layout_;

    quarnel::CallHome callHome_;
    core::ErrorReporter errors_;
    core::Messages messages_;
    core::Alerts alerts_;
    core::SavedGame savedGame_;
    core::Sound sound_;
    core::Redraw redraw_;

    quarnel::Services services_;

    core::Display display_;
    core::DeveloperTexts developerTexts_;
    core::ViewPicture viewPicture_;
    core::Arrows arrows_;
    core::CornerIcons icons_;
    core::MessageBox messageBox_;
    core::Inventory inventory_;
    core::CutScenes cutScenes_;
    core::Ambience ambience_;

    aids::Notes notes_;
    aids::ObjectivePopup popup_;
    aids::Objectives objectives_;
    aids::Checklist checklist_;
    aids::HintPages hintPages_;
    aids::Collectibles collectibles_;
    aids::PhotoSharing sharing_;
    aids::Camera camera_;
    aids::Privacy privacy_;
    aids::Map map_;
    aids::FuelRacer fuelRacer_;

    scenes::Performer performer_;
    scenes::DisplayRules displayRules_;
    scenes::TapRules tapRules_;

    RedrawCycle redrawCycle_;
    NetworkMenu networkMenu_;
    LandingPage landingPage_;
    SplashPage splashPage_;
};

} // namespace game
