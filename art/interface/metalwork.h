#pragma once

#include "interface/canvas.h"

// The materials that the whole interface is built from: worn paint on steel, rivets and hazard stripes.
namespace flat_art {

inline constexpr Colour hazardYellow = 0xf7b916;
inline constexpr Colour steel = 0x56626b;
inline constexpr Colour darkSteel = 0x242b31;
inline constexpr Colour signalRed = 0xd93a26;
inline constexpr Colour signalGreen = 0x43a83c;
inline constexpr Colour cream = 0xfff1d2;
inline constexpr Colour shadow = black.at(0.7);

/// Mottles a surface and lets rust through; `wear` runs from 0 (new) to 1 (left out for years).
void weather(Canvas& canvas, const Path& path, double wear);
/// A raised, painted and worn piece of sheet metal with its ink line.
void plate(Canvas& canvas, const Path& path, Colour colour, double wear = 0.6);
/// A dark sunken field, quiet enough for light text.
void recess(Canvas& canvas, Box box, double cornerRadius);
void hazardStripes(Canvas& canvas, const Path& path, double stripeWidth);
void rivet(Canvas& canvas, Point centre, double radius);
void rivetRow(Canvas& canvas, Point from, Point to, int count, double radius);
void cornerRivets(Canvas& canvas, Box box, double radius);

enum class ButtonLook { normal, pressed };
/// A dark push button in a yellow rim. Everything that must not be stretched lies within 21 of its corners.
void pushButton(Canvas& canvas, Box box, ButtonLook look = ButtonLook::normal);
/// A round steel badge with a coloured face, as large as the canvas allows, with `symbol` drawn on it about the
/// origin, in units of which the face is 60 across.
[[nodiscard]] Canvas badge(int size, Colour face, const std::function<void(Canvas&)>& symbol);
void tick(Canvas& canvas);

} // namespace flat_art
