#pragma once

#include "core/display.h"
#include "story/rules/view.h"

namespace core {

/// The six arrow buttons, which all views share. They take no touches themselves: a tap goes to the view's picture,
/// and the view asks whether it fell on one of the arrows that it offers.
class Arrows {
public:
    explicit Arrows(Display& display) : display_(display) {}

    void create();

    /// Places the up and back arrows. The up arrow makes way for a speech bubble of the given height.
    void displayAdjustArrowButtons(std::optional<float> bubbleHeight);

    void raise(story::Arrow arrow) { button(arrow).toFront(); }
    [[nodiscard]] bool isHit(story::Arrow arrow, platform::Point point) {
        return isImageInTapLocation(button(arrow), point);
    }

private:
    DisplayObject& button(story::Arrow arrow) { return buttons_[static_cast<std::size_t>(arrow)]; }

    Display& display_;
    std::array<DisplayObject, 6> buttons_;
};

} // namespace core
