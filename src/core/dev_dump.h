#pragma once

#include "platform/device.h"
#include "platform/log.h"
#include "quarnel/build_settings.h"
#include "story/game_state.h"

namespace core {

/// In developer mode, writes the state as assignments to the log and to debugdump.txt in the documents folder.
void gameDevDump(const quarnel::BuildSettings& settings, const story::GameState& state, const platform::Device& device,
                 platform::Log& log);

} // namespace core
