#pragma once

#include "core/display.h"

namespace core {

/// Wren's face and speech bubble along the top of the screen. The next view picture covers them.
class MessageBox {
public:
    MessageBox(Display& display, Messages& messages, ErrorReporter& errors)
        : display_(display), messages_(messages), errors_(errors) {}

    /// Shows the pending message, which is then no longer pending.
    void displayNPCMessageBox();

    [[nodiscard]] float bubbleHeight() const { return bubbleRepeater_.height(); }

private:
    Display& display_;
    Messages& messages_;
    ErrorReporter& errors_;

    DisplayObject npcIcon_;
    DisplayObject bubbleLeft_;
    DisplayObject bubbleRight_;
    DisplayObject bubbleRepeater_;
    DisplayObject textBox_;
};

} // namespace core
