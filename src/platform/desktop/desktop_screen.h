#pragma once

#include "platform/desktop/painter.h"
#include "platform/desktop/window.h"
#include "platform/screen.h"

namespace platform {

/// Paints the stage into the window, or into a file.
class DesktopScreen final : public Screen {
public:
    DesktopScreen(Window& window, const Stage& stage, Typesetter& typesetter, Log& log)
        : window_(window), painter_(stage, typesetter, log) {}

    /// Shows one frame. Where its pictures take too long to decode, it shows those that are ready.
    Painted draw();
    bool capture(const std::filesystem::path& file) override;

private:
    Window& window_;
    Painter painter_;
};

} // namespace platform
