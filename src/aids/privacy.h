#pragma once

#include "core/display.h"
#include "platform/scroll_view.h"

namespace aids {

/// Shows the privacy policy, as three pages that scroll, above everything else.
class Privacy {
public:
    Privacy(core::Display& display, core::Messages& messages) : display_(display), messages_(messages) {}

    /// Opens afresh, on the first page.
    void show();
    /// Closes a moment later, so that the button is seen to be pressed.
    void hide();
    void killUI() { viewer_.reset(); }
    void pushForward();

    bool makePolicyAvailalbe = true;

private:
    struct Viewer {
        core::DisplayObject eventObject;
        std::vector<platform::ScrollView> pages;
        std::vector<core::DisplayObject> buttons;
        platform::Timer closing;
    };

    void addPage(story::MessageId text);
    void addButton(std::string label, float fontSize, core::HorizontalPlace side, float dx,
                   std::function<void()> action);
    void turnTo(std::size_t page);

    core::Display& display_;
    core::Messages& messages_;
    std::optional<Viewer> viewer_;
};

} // namespace aids
