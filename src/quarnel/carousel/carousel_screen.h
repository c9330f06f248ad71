#pragma once

#include "platform/platform.h"
#include "quarnel/carousel/end_popup.h"
#include "quarnel/carousel/showcase.h"

namespace quarnel {

enum class CarouselPurpose {
    /// Opens with the end popup, and is left by restarting the game.
    ending,
    /// Is simply left.
    browsing,
};

/// What the carousel's buttons lead to.
struct CarouselActions {
    std::function<void(std::string_view path)> playSound;
    std::function<void()> openFacebook;
    /// Destroys the screen.
    std::function<void()> leave;
    std::function<void()> endButton1;
    std::function<void()> endButton2;
    /// May be empty.
    std::function<void()> moreGames;
    std::function<void(const CarouselGame&, Edition)> openStore;
};

/// One showing of the carousel, above all that the game has drawn. At most one of its two popups is open at a time.
/// Destroying it leaves nothing behind, on the stage or among the timers.
class CarouselScreen {
public:
    /// While browsing, the game with `showcaseCode`, if there is one, is showcased from the start.
    CarouselScreen(const platform::Platform& platform, const CarouselAssets& assets, const CarouselTexts& texts,
                   std::vector<CarouselGame> games, CarouselPurpose purpose, std::string_view showcaseCode,
                   CarouselActions actions);

private:
    platform::DisplayObject buildBackground(platform::Stage& stage, const CarouselTexts& texts,
                                            CarouselPurpose purpose);
    /// Makes `piece` a button that passes touches on while a popup is open.
    void whileNoPopupIsOpen(platform::DisplayObject& piece, std::function<void()> action);
    void handleTapEventBackground();
    void handleEndButton(EndButton button);
    void handleStoreButton(const CarouselGame& game, Showcase::Button button);
    void click() const { actions_.playSound(assets_.buttonSound); }

    platform::Log& log_;
    const CarouselAssets& assets_;
    CarouselActions actions_;
    std::vector<CarouselGame> games_;
    platform::DisplayObject background_;
    IconCycle cycle_;
    Showcase showcase_;
    platform::DisplayObject endPopup_;
};

} // namespace quarnel
