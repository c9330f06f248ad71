#pragma once

#include "quarnel/host.h"

#include <functional>
#include <utility>

namespace core {

/// How any feature asks for the game to be drawn again, and the two switches that change what happens then.
class Redraw final : public quarnel::Screen {
public:
    explicit Redraw(std::function<void()> drawEverything = {}) : drawEverything_(std::move(drawEverything)) {}

    /// The game, which lies above everything that asks for a redraw, says how it draws once it is built.
    void drawWith(std::function<void()> drawEverything) { drawEverything_ = std::move(drawEverything); }

    /// Draws the view and the interface, and saves; unless this is the one redraw that was to be left out.
    void displayImages() {
        if (!std::exchange(disableNextDisplayImages, false))
            drawEverything_();
    }

    /// Draws whatever was asked to be left out. For screens that are closing.
    void displayImagesRegardless() {
        disableNextDisplayImages = false;
        displayImages();
    }

    void setDisableNextDisplayImages(bool disable) override { disableNextDisplayImages = disable; }

    /// Set by a screen that opens over the view, so that the redraw which ends the same tap does not cover it.
    bool disableNextDisplayImages = false;

    /// While set, no arrow, icon, message or note is shown, and arrows take no taps.
    bool hideInterfaces = false;

private:
    std::function<void()> drawEverything_;
};

} // namespace core
