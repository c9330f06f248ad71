#pragma once

#include "core/alerts.h"
#include "core/saved_game.h"
#include "quarnel/gamecenter.h"
#include "story/game_state.h"

namespace game {

/// The player's say over the game network: logging in, logging out, and looking at the achievements. The choice is
/// saved at once, since answering the question draws nothing and so ends in no save.
struct NetworkMenu {
    void open() const;

    /// Logs in, now and at every later start.
    void logIn() const;
    /// For the start: logs in if the player has allowed it, or the store's own network needs no leave.
    void logInIfAllowed() const;

    const quarnel::BuildSettings& settings;
    story::GameState& state;
    core::Alerts& alerts;
    quarnel::GameCenter& gameCenter;
    core::SavedGame& savedGame;
};

/// The question whether to log in, which is also the landing page's caption for it.
constexpr story::MessageId logInText = 6794;

} // namespace game
