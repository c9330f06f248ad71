#pragma once

#include "game/parts.h"
#include "support/test_game.h"

namespace support {

/// The game's parts below its own screens, built as the game builds them and in English, for the operations that
/// nothing in the game calls, so that no touch reaches them. A redraw is only counted, and the inventory tells
/// nobody that it opens or closes.
struct PartsRig : HeadlessPlatform {
    explicit PartsRig(quarnel::BuildSettings buildSettings = {}) : settings(std::move(buildSettings)) {
        base.messages.setLanguage(core::supportedLanguagues.front(),
                                  core::Catalogue::load(device.resourceFolder(), "en"));
        base.redraw.drawWith([this] { ++redraws; });
        const auto nothing = [] {};
        core.inventory.setHooks({nothing, nothing, nothing, nothing, nothing, nothing});
    }

    const platform::Platform devices = platform();
    const quarnel::BuildSettings settings;
    story::GameState state;
    game::Foundation base{devices, settings, state};
    game::Core core{devices, settings, state, base};
    game::Aids aids{devices, base, core};
    game::Scenes scenes{yard(), layout(), base, core, aids};
    int redraws = 0;
};

} // namespace support
