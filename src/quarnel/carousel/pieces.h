#pragma once

#include "platform/stage.h"

/// What the carousel and its two popups are put together from. Every place counts from the middle of the screen.
namespace quarnel::pieces {

inline constexpr platform::Point centre{0.5F, 0.5F};
inline constexpr platform::Point leftEdge{0, 0.5F};
inline constexpr platform::Point rightEdge{1, 0.5F};
inline constexpr platform::Point topLeftCorner{0, 0};

/// A touch area cannot be wholly clear, or it would take no touches.
inline constexpr float faintAlpha = 0.02F;

[[nodiscard]] platform::DisplayObject placed(platform::DisplayObject piece, platform::Point place = {},
                                             platform::Point anchor = centre);

[[nodiscard]] platform::DisplayObject area(platform::Stage& stage, platform::Size size, float alpha,
                                           platform::Color color = platform::Color::black());

/// Covers the whole screen, and takes no touches.
[[nodiscard]] platform::DisplayObject mask(platform::Stage& stage, platform::Color color, float alpha);

/// The handler hears of a touch as it begins, and says whether it takes it or passes it on to what lies beneath.
void onPress(platform::DisplayObject& piece, std::function<bool()> handler);

} // namespace quarnel::pieces
