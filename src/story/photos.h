#pragma once

#include "story/rules/condition.h"

#include <span>

namespace story {

/// When and where a snapshot proves a piece of work to Odo.
struct PhotoWindow {
    Flag taken;
    ObjectiveId objective;
    Condition isOpen;
    std::vector<ViewId> views;
};

[[nodiscard]] std::span<const PhotoWindow> photoWindows();

/// The photo that a snapshot of the current view would be, if it is one that is still wanted.
[[nodiscard]] const PhotoWindow* wantedPhoto(const GameState& state);

} // namespace story
