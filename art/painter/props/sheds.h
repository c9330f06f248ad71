#pragma once

#include "model/kit.h"

namespace painter {

enum class Cladding { Boards, Tin };
enum class RoofShape { Gable, LeanTo, None };

/// A hole in a wall: where its middle is along the wall (to the right, seen from outside), its size, and how high its
/// lower edge is. With a sill above 0 it is a glazed window; otherwise a doorway.
struct WallOpening {
    double along = 0;
    Vec2 size{0.9, 2};
    double sill = 0;
    /// How many degrees a doorway's door stands open, outwards. Below 0 there is no door.
    double door = 0;
};

struct Shed {
    /// The height is that of the eaves; a gable, which faces the front, rises by a fifth of the width above them.
    Vec3 size{4, 2.5, 3};
    Cladding cladding = Cladding::Boards;
    Colour colour = palette::red, trim = palette::cream, roofColour = palette::silver;
    RoofShape roof = RoofShape::Gable;
    std::vector<WallOpening> front{{-0.8}, {0.9, {1, 0.8}, 1.1}}, back{}, left{}, right{{0, {1, 0.8}, 1.1}};
    int seed = 0;
};

/// Good from inside too: it has studs, rafters and a floor at y 0.04, and the sun falls through windows and cracks.
Model shed(const Shed& = {});
/// Some shed about 4 x 3 x 3, with a stovepipe.
Model anyShack(int seed);
/// One wall along x, with its studs behind.
Model shedWall(Vec2 size, Cladding, Colour, const std::vector<WallOpening>& = {}, Colour trim = palette::cream,
               int seed = 0);
/// Patched tin on rafters, level at y = 0, with its ribs along z.
Model tinRoof(Vec2 size, Colour = palette::silver, int seed = 0);
/// A tin roof on posts, open all round and a little higher at the front.
Model openShelter(Vec3 size = {5, 2.8, 3.5}, Colour roof = palette::silver, int seed = 0);
/// Braced boards, hinged at x = 0 and reaching towards +x.
Model plankDoor(Vec2 size = {0.9, 2}, Colour = palette::teal);

} // namespace painter
