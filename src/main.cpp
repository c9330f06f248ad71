/*
 * Starts the game on the desktop: the build settings shape the platform, the game is built on top
 * of it, and `run` is entered only once the game has been initiated.
 */
#include "configured_settings.h"
#include "game/quarnel.h"
#include "platform/desktop/desktop_platform.h"
#include "quarnel/game_identity.h"

#include <cstdio>
#include <cstdlib>

// The handler covers the whole function, so `game` and then `desktop` are already destroyed when
// the message is printed.
int main() try {
    const quarnel::BuildSettings settings = configuredSettings();
    platform::DesktopPlatform desktop({
        .title = quarnel::gameGetName("en"),
        .resourceFolder = resourceFolder(),
        .environment = countsAsSimulator() ? platform::Environment::simulator : platform::Environment::device,
        .targetStore = std::string(nameOf(settings.market)),
        .storeUrl = settings.links.storePage,
    });
    game::Quarnel game(settings, desktop.platform());
    game.initiateGame();
    desktop.run();
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::fprintf(stderr, "torquemoor: %s\n", error.what());
    return EXIT_FAILURE;
}
