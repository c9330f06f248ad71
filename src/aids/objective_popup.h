#pragma once

#include "core/display.h"

namespace aids {

/// The panel that springs in from the right edge to name a completed objective, and fades by itself. It takes no
/// touches.
class ObjectivePopup {
public:
    ObjectivePopup(core::Display& display, platform::Log& log, core::Messages& messages)
        : display_(display), log_(log), messages_(messages) {}

    /// Replaces a popup that is still up.
    void show(story::MessageId objectiveDescription);
    void bringPopupToFront();
    void deletePopupUI();

private:
    core::Display& display_;
    platform::Log& log_;
    core::Messages& messages_;
    core::DisplayObject background_;
    core::DisplayObject title_;
    core::DisplayObject description_;
};

} // namespace aids
