#pragma once

#include "core/display.h"
#include "core/redraw.h"

namespace core {

/// What every piece of the interface draws and speaks with: the state it shows, the build it runs in, the stage, the
/// texts, the sound, the redraw, the log and the error reporter.
struct Kit {
    platform::Log& log;
    const quarnel::BuildSettings& settings;
    story::GameState& state;
    Display& display;
    Messages& messages;
    Sound& sound;
    Redraw& redraw;
    ErrorReporter& errors;
};

} // namespace core
