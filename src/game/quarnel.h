#pragma once

#include "game/parts.h"

namespace game {

/// The game. It owns every feature, in parts that are built from the bottom layer up, and each part hands its
/// features the few others that they use. A call that has to go up the layers goes through a hook that is set here,
/// once all the parts are built.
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
    void gameRestartIfConfirmed();
    void gameRestart();
    /// The news popup has just been closed.
    void newsClosedEvent();
    /// The saved game has come in after the player chose to try again: the game is heard and shown as it was left.
    void gameLoadedLate();
    /// Drops what is going on, and goes back to the splash page with the state that there is.
    void startOver();
    [[nodiscard]] std::string gameName();
    [[nodiscard]] core::Inventory::Hooks inventoryHooks();

    const platform::Platform platform_;
    const quarnel::BuildSettings settings_;

    story::GameState state_;
    const story::Yard yard_;
    const story::Layout layout_;

    Foundation base_;
    Core core_;
    Aids aids_;
    Scenes scenes_;
    Pages pages_;
};

} // namespace game
