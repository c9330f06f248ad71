#pragma once

#include "core/display.h"

namespace core {

/// What builds for developers write in the top-left corner: the view's id, and a copy of the debug output.
class DeveloperTexts {
public:
    DeveloperTexts(platform::Stage& stage, platform::Log& log, const quarnel::BuildSettings& settings);

    /// Logs a line, and shows it too when the build has the debug text.
    void printToConsole(std::string_view line);

    /// Brings both up to date and to the top.
    void raiseOver(story::ViewId view);

private:
    platform::Log& log_;
    DisplayObject testModeViewIDDisplay_;
    DisplayObject specialText_;
};

} // namespace core
