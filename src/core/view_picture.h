#pragma once

#include "core/display.h"
#include "story/layout.h"

namespace core {

/// The current view's picture with its overlays. The picture is also the surface that takes the player's taps.
class ViewPicture {
public:
    ViewPicture(Display& display, std::function<void(platform::Point)> onTap)
        : display_(display), onTap_(std::move(onTap)) {}

    /// Lays a new picture over everything that is on the stage.
    void displayViewBackImage(std::string_view path);
    void displayRemoveOldOverviews() { overview_.clear(); }
    void addOverview(std::string_view path, const story::Box& box);

private:
    Display& display_;
    std::function<void(platform::Point)> onTap_;
    DisplayObject viewBackImage_;
    std::vector<DisplayObject> overview_;
};

} // namespace core
