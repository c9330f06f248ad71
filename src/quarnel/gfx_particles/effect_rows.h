#pragma once

#include "platform/geometry.h"
#include "story/flags.h"

#include <vector>

namespace quarnel {

/// The `type` of a row that shows whatever the weather is.
inline constexpr std::string_view masterWeather = "masterweather";

/// Puts one particle effect on some views.
struct EffectRow {
    /// The preset's name without "fx_", or `masterWeather`.
    std::string_view type;
    std::vector<story::ViewId> viewList;
    /// These two do not apply to weather, which fills the view.
    std::optional<platform::Point> position;
    float alpha = 1;
    float scale = 1;
    /// In degrees, clockwise from up. Without one the preset's own direction holds.
    std::optional<float> rotation;
    bool muted = false;
    story::Flag playIfThisFlagTrue = story::Flag::aaalwaysTrue;
};

[[nodiscard]] std::vector<EffectRow> particleFXConfigs();

} // namespace quarnel
