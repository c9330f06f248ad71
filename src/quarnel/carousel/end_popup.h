#pragma once

#include "platform/display_object.h"
#include "quarnel/carousel/carousel_assets.h"
#include "quarnel/carousel/carousel_texts.h"

namespace platform {
class Stage;
}

namespace quarnel {

enum class EndButton { first, second, more };

/// The More button draws the eye only when it leads somewhere.
enum class MoreLabel { still, springsIn };

/// The popup that congratulates the player, as one group. Touches beside its three buttons go through it.
[[nodiscard]] platform::DisplayObject makeEndPopup(platform::Stage& stage, const CarouselAssets& assets,
                                                   const CarouselTexts& texts, MoreLabel more,
                                                   const std::function<void(EndButton)>& onButton);

} // namespace quarnel
