#pragma once

#include "core/display.h"

namespace core {

/// The mute icon at the bottom left, and the item in hand at the bottom right. Both are made at the back of the stage,
/// under the view, and come into sight by being raised.
class CornerIcons {
public:
    struct Handlers {
        std::function<void()> muteTouched;
        std::function<void()> inventoryTouched;
    };

    CornerIcons(Display& display, const story::GameState& state, ErrorReporter& errors, Handlers handlers)
        : display_(display), state_(state), errors_(errors), handlers_(std::move(handlers)) {}

    void displayAdjustMuteIcon();
    /// Does nothing while the icon already shows the item in hand.
    void displayAdjustInventoryIcon();

    /// Each brings its icon up to date first.
    void raiseMuteIcon();
    void raiseInventoryIcon();

    [[nodiscard]] float muteIconWidth() const { return muteIcon_.width(); }

private:
    Display& display_;
    const story::GameState& state_;
    ErrorReporter& errors_;
    Handlers handlers_;

    DisplayObject muteIcon_;
    DisplayObject inventoryIcon_;
    std::optional<story::Item> currentDisplayIcon_;
};

} // namespace core
