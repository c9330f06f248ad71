#pragma once

#include "model/kit.h"

namespace painter {

enum class Warning { Danger, Skull, Lightning, Fire, NoEntry, FallingLoad, Rabbit, Arrow };

/// A hand-painted board, 0.7 square, centred on the origin, for a wall or a fence.
Model warningBoard(Warning);
/// The board on a crooked post; its middle is at y 1.45.
Model warningSign(Warning = Warning::Danger);
/// The areas of the yard that mark their ways in with a board of their own. docs/yard.md lists the pictograms.
enum class WayTo {
    CrusherClearing,
    SortingYard,
    PaintYard,
    HutchYard,
    ScrapPile,
    Ferry,
    AuctionCorner,
    Train,
    FallenTower,
    VisitorsGate,
    Courtyard,
    Bus,
    Trailer,
    ParkingLot,
    StartLine,
};

/// A hand-painted board with the area's pictogram, 0.7 square, centred on the origin, for a wall or a fence.
Model wayBoard(WayTo);
/// The board on a post, its middle at y 1.6, with a red arrow under it: `turn` -1 points left, 1 right, 0 none.
Model waySign(WayTo, int turn = 0);
/// A road sign that has vanished under stickers: 0.75 across, with its middle at y 1.8.
Model stickerSign(int seed = 0);
/// Stickers alone, as a decal for a locker or a door.
Model stickers(double width = 0.7, int seed = 0);
/// A sprayed piece, half as high as it is wide: a decal that faces +z and reaches 0.15 before and behind it.
Model graffiti(double width = 2.2, int seed = 0);
/// 0.6 high.
Model trafficCone();
/// A striped board on trestles: 1.8 x 1.
Model roadBarrier();

} // namespace painter
