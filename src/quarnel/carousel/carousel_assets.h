/*
 * Holds two fixed sets of resource paths, one of which the carousel screen takes by reference and
 * hands on to its icon cycle, showcase and end popup.
 */
#pragma once

#include <string_view>

namespace quarnel {

/// The carousel's own pictures and sounds.
struct CarouselAssets {
    std::string_view background;
    std::string_view endBackground;
    std::string_view showcaseBackground;
    std::string_view hand;
    std::string_view buttonSound;
    std::string_view endSound;
    std::string_view closeSound;
    // True makes the end popup's picture fill its room exactly, whatever its proportions. False
    // scales it evenly until it fits inside, which is what a set that leaves this out gets.
    bool stretchesEndPicture = false;
};

inline constexpr CarouselAssets carouselAssets{
    .background = "quarnel/carousel.back.jpg",
    .endBackground = "quarnel/carousel.gameover.png",
    .showcaseBackground = "quarnel/carousel.showcase.png",
    .hand = "quarnel/carousel.hand.png",
    .buttonSound = "quarnel/carousel.button.mp3",
    .endSound = "quarnel/carousel.end.mp3",
    .closeSound = "quarnel/carousel.close.mp3",
};

inline constexpr CarouselAssets olderCarouselAssets{
    .background = "carousel/carouselback.jpg",
    .endBackground = "carousel/carouselgameover.png",
    .showcaseBackground = "carousel/carouselshowcase.png",
    .hand = "carousel/hand.png",
    .buttonSound = "carousel/fx_button.mp3",
    .endSound = "carousel/fx_end.mp3",
    .closeSound = "carousel/fx_close.mp3",
    .stretchesEndPicture = true,
};

} // namespace quarnel
