#pragma once

#include "platform/display_object.h"
#include "quarnel/carousel/carousel_game.h"

#include <span>

namespace platform {
class Device;
class Stage;
} // namespace platform

namespace quarnel {

/// The games' icons, which pass through the middle of the screen one at a time and drift back small and faint, and the
/// hand that now and then points at one.
class IconCycle {
public:
    static constexpr platform::Size largeIcon{500, 300};
    static constexpr platform::Size smallIcon{100, 60};

    /// `onEntry` is called whenever an icon has been raised to the top to make its entry.
    IconCycle(platform::Stage& stage, platform::Device& dice, std::span<const CarouselGame> games,
              std::string_view handPicture, std::function<void()> onEntry);

    [[nodiscard]] std::span<platform::DisplayObject> icons() { return icons_; }

    void moveNextGameIcontoCenter();
    /// Stops the cycle, and with it every animation on the stage.
    void pause();
    /// Sends that icon out at once, and goes on with the one after it.
    void resumeFrom(std::size_t index);

private:
    void moveGameIconOffScreenWithDelay(platform::Milliseconds pause);
    void point();
    void hidePoint();
    void resetPoint();

    platform::Stage& stage_;
    platform::Device& dice_;
    std::function<void()> onEntry_;
    std::vector<platform::DisplayObject> icons_;
    platform::DisplayObject hand_;
    std::size_t gameIndexPointer_ = 0;
    bool isFirstEntry_ = true;
    platform::Timer nextGameIconStartEvent_;
};

} // namespace quarnel
