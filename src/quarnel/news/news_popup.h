#pragma once

#include "platform/display_object.h"
#include "quarnel/build_settings.h"

namespace platform {
class Stage;
}

namespace quarnel {

struct NewsEntry;
struct NewsText;

/// One news entry on the screen: a picture with its words and a close button, which slide in over the dimmed game.
class NewsPopup {
public:
    struct Handlers {
        std::function<void()> onPicture;
        std::function<void()> onClose;
        std::function<void()> onBackdrop;
    };

    /// `pixels` is the size of the entry's picture.
    NewsPopup(platform::Stage& stage, const BuildSettings& settings, const NewsEntry& entry, platform::Size pixels,
              const Handlers& handlers);

private:
    void addText(const NewsText& text, float unitsPerPixel, platform::Size box);
    /// `offset` counts from the middle of the screen.
    platform::DisplayObject& slideIn(platform::DisplayObject piece, platform::Point offset = {});

    platform::Stage& stage_;
    platform::DisplayObject backdrop_;
    std::vector<platform::DisplayObject> pieces_;
};

} // namespace quarnel
