/*
 * Lets the player use the game network, by market and login state. On the Apple market the menu
 * goes straight to the achievements; elsewhere it asks first. logIn and the log-out answer set and
 * clear one saved flag, which logInIfAllowed reads at the start.
 */
#include "game/network_menu.h"

namespace game {

using story::Flag;

namespace {

constexpr story::MessageId loggedInText = 6795;
constexpr story::MessageId achievementsLabel = 6793;
constexpr story::MessageId logOutLabel = 6796;

} // namespace

void NetworkMenu::open() const {
    const auto showAchievements = [this] { gameCenter.showAchievements(); };
    // Captures just this, so it still works when the answer comes after open has returned, as long
    // as the menu lives.
    const auto logOut = [this] {
        gameCenter.requestLogout();
        state.set(Flag::_gameCenterAutoLoginAllowed, false);
        savedGame.gameSave();
    };

    if (settings.market == quarnel::Market::apple)
        showAchievements();
    else if (gameCenter.isGCConnectActive())
        alerts.ask(story::word::question, loggedInText,
                   {{story::word::cancel}, {achievementsLabel, showAchievements}, {logOutLabel, logOut}});
    else
        alerts.ask(story::word::question, logInText, {{story::word::no}, {story::word::yes, [this] { logIn(); }}});
}

void NetworkMenu::logIn() const {
    state.set(Flag::_gameCenterAutoLoginAllowed);
    savedGame.gameSave();
    gameCenter.requestLoginUserInitiated();
}

void NetworkMenu::logInIfAllowed() const {
    if (settings.features.useGameCenter &&
        (state.get(Flag::_gameCenterAutoLoginAllowed) || settings.market == quarnel::Market::apple))
        gameCenter.requestLoginAutomated();
}

} // namespace game
