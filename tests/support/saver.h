#pragma once

#include "core/saved_game.h"
#include "support/headless_platform.h"

namespace support {

/// Just enough of the game to load and save.
struct Saver {
    explicit Saver(const std::filesystem::path& home) : platform({.home = home}) { savedGame.gameLoad(); }

    HeadlessPlatform platform;
    story::GameState state;
    core::ErrorReporter errors{platform.log, platform.dialogs, {}};
    core::Messages messages{platform.log, errors};
    core::Alerts alerts{platform.dialogs, messages};
    core::SavedGame savedGame{state, platform.device, platform.log, errors, alerts};
};

} // namespace support
