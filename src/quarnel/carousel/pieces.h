#pragma once

#include "platform/button.h"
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

/// A group that covers `room` and holds the piece at `place`: as far as a text may grow on the picture beneath it.
/// The group is what is placed, faded and raised from then on.
[[nodiscard]] platform::DisplayObject inRoom(platform::Stage& stage, platform::DisplayObject piece,
                                             platform::Point place, platform::Rect room);

/// The part of the face of a plate in a picture that a label on it may fill: all but a margin at either end, as on a
/// button.
[[nodiscard]] constexpr platform::Rect labelRoom(platform::Rect face) {
    return {face.x + platform::Button::labelMargin, face.y, face.width - 2 * platform::Button::labelMargin,
            face.height};
}

/// Covers the whole screen, and takes no touches.
[[nodiscard]] platform::DisplayObject mask(platform::Stage& stage, platform::Color color, float alpha);

/// The handler hears of a touch as it begins, and says whether it takes it or passes it on to what lies beneath.
void onPress(platform::DisplayObject& piece, std::function<bool()> handler);

} // namespace quarnel::pieces
