#pragma once

#include "platform/geometry.h"
#include "quarnel/build_settings.h"

namespace core {

/// How the content area is fitted to a screen of another shape: shown whole, or cropped to fill it.
enum class ScaleMode { letterbox, zoomEven };

constexpr ScaleMode scale = ScaleMode::letterbox;
constexpr float width = platform::contentSize.width;
constexpr float height = platform::contentSize.height;
constexpr platform::Point centre = platform::contentArea.center();

/// The part of the content area that shows on a screen whose size, in content units, the platform gives as `actual`.
constexpr platform::Rect visibleArea(ScaleMode mode, quarnel::Market market, platform::Size actual) {
    // That store's devices give their size as if they were held upright.
    const auto visible = market == quarnel::Market::samsung ? platform::Size{actual.height, actual.width} : actual;
    if (mode == ScaleMode::letterbox || visible.width * height == visible.height * width)
        return platform::contentArea;
    return {(width - visible.width) / 2, (height - visible.height) / 2, visible.width, visible.height};
}

} // namespace core
