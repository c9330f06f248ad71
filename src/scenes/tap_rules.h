#pragma once

#include "aids/camera.h"
#include "core/arrows.h"
#include "core/kit.h"
#include "scenes/performer.h"
#include "story/layout.h"

namespace scenes {

/// Answers a tap on the current view from its record: its arrows first, then its links, and otherwise a miss.
struct TapRules {
    void handleNormalTapEvent(platform::Point point) const;

    const story::Yard& yard;
    const story::Layout& layout;
    core::Kit kit;
    core::Arrows& arrows;
    aids::Notes& notes;
    const aids::Camera& camera;
    const Performer& performer;

private:
    /// Returns whether the tap fell on one of the view's arrows.
    [[nodiscard]] bool followArrow(const story::View& view, platform::Point point) const;
    void runLink(const story::View& view, platform::Point point) const;
};

} // namespace scenes
