#pragma once

#include "model/kit.h"

// Odo's home. The bus and the trailer are hollow and unfurnished, with windows that let the sun in.
namespace painter {

constexpr double busFloorHeight = 0.95;
constexpr double busCeilingHeight = 3.15;
/// The middle of the trapdoor, 0.8 square, in the bus's ceiling.
constexpr Vec3 busTrapdoor{0, busCeilingHeight, 0.4};

struct Bus {
    Colour colour = 0xe08a2a;
    /// Degrees open, of the door in the middle of the +x side (z from -0.5 to 0.5).
    double door = 0;
    /// Without it, the front wheel well on the +x side, around (1.1, 0.5, 3.6), is empty.
    bool frontWheel = true;
};

/// A round-nosed bus: 2.7 wide, 3.3 high, from z = -5.5 to 5.6. Inside it is 2.5 wide, with window sills 0.95 above the
/// floor. It also has a back door, and a folding door at the front of the +x side (z from 4.4 to 5.3). The driver's
/// seat is at (-0.7, 4.2), behind a wheel and a dashboard; there are no other seats. Named parts: "door", "back door",
/// "front door", "steering wheel", "driver's seat".
Model oldBus(const Bus& = {});

/// The trapdoor's middle in the trailer's floor. It is a hole 0.8 square, without a lid.
constexpr Vec3 trailerTrapdoor{-0.6, 0.3, 0.4};

/// A pink and cream house trailer without its wheels: 3.4 wide, 3 high, from z = -4 to 4. Inside it is panelled in
/// wood, 3.2 wide and 7.8 long, with the floor at 0.3 and the ceiling at 2.7. The "door" is on the +x side, from
/// z = 1.3 to 2.2, and stands open by `door` degrees. Windows, from 1.4 to 2.2 up, are at z = -2.4 on both sides, at
/// z = 2.4 on the -x side, and in the front wall; the rest is free for furniture and posters.
Model houseTrailer(double door = 0);

constexpr double palaceMiddleDeckHeight = 1.9;
constexpr double palaceRoofDeckHeight = 3.5;

/// The whole palace, 8 high, with its face to +x. The bus stands on the origin. The "roof deck" reaches from x = -1.2
/// to 4.2 and z = -4.5 to 4.5, and carries the "trailer" (at x = 0.6) and its striped "awning". The "middle deck" is
/// from x = 1.4 to 4.6 and z = 4.6 to 7.6, with "stairs" down toward +x and a "ladder" up to the roof deck.
Model odosPalace();
/// The same with the bus as given: its door open, say.
Model palaceAround(const Bus&);

} // namespace painter
