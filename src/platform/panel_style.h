#pragma once

#include "platform/display_object.h"
#include "platform/text.h"

/// The look of what the layer itself puts on the screen: steel plates with hazard yellow on a dimmed game.
namespace platform::panel_style {

inline constexpr float cornerRadius = 6;

inline constexpr Color dimming = Color::black(0.6F);
inline constexpr Color steel{0.11F, 0.125F, 0.14F};
inline constexpr Color buttonSteel{0.19F, 0.21F, 0.235F};
inline constexpr Color pressedSteel{0.42F, 0.34F, 0.1F};
inline constexpr Color hazardYellow{0.98F, 0.76F, 0.1F};
inline constexpr Color lettering = Color::grey(0.93F);
inline constexpr Stroke plateEdge{2, {0.36F, 0.39F, 0.42F}};
inline constexpr Stroke buttonEdge{2, hazardYellow};

} // namespace platform::panel_style
