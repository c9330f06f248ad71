#include "story/areas/areas.h"

// The crossroads before Odo's palace, which is the bus with decks and a trailer stacked on top.
// The ring, turning right: the gate 1532, the guard booth 1534, the palace 1539, the water tower 1540.
namespace story::areas {
namespace {

void gate(Area& area) {
    // The gate, between the water tower's leg and the guard booth.
    area.view(1532).left(1540).right(1534)
        .link(3654, go(1531)) // the gate
        .links({3655, 5797}, say(remark::barrel, "barrelemptytouch"))
        .link(3656, go(1534))
        .link(4096, say(remark::sky))
        .links({4097, 5798}, say(remark::ground))
        .link(5796, go(1540))
        .link(5799, say(remark::container, "metalthud"))
        .link(5800, say(remark::steelStructure, "metalthud"));

    // The gate, close.
    area.view(1531).back(1532)
        .link(3651, go(1742, "gateopen2"))
        .links({4099, 4100}, say(remark::fence))
        .link(4106, say(remark::ground))
        .link(4107, say(remark::sky))
        .link(4109, say(remark::steelStructure, "metalthud"));

    // The water tower.
    area.view(1540).left(1539).right(1532)
        .link(3682, go(1539))
        .link(3683, say(remark::barrel, "barrelemptytouch"))
        .link(3685, go(1530)) // the path along the bus
        .link(5801, go(1532));
}

void guardBooth(Area& area) {
    // The booth, cut from a container, and the cargo exit to its right.
    area.view(1534).left(1532).right(1539)
        .overlay(8280, not found(grillFrontRadu))
        .link(3661, go(1535)) // the booth
        .link(3662, go(1533)) // the cargo exit
        .link(3663, go(1532))
        .link(4112, say(remark::sky));

    // The booth, close, with a grill laid across a bucket and a barrel.
    area.view(1535).back(1534)
        .overlays({8278, 8279}, not found(grillFrontRadu))
        .link(3657, collectible(4))
        .item(3658, grillFrontRadu, phaseMidGame)
        .links({3659, 3660}, say(remark::oddsAndEnds, "junk_rummage"))
        .link(4118, say(remark::bucket, "dropemptybucket"))
        .link(4120, say(remark::barrel, "barrelemptytouch"))
        .link(4122, say(remark::lawnChair))
        .link(4124, say(remark::fence))
        .link(4126, say(remark::ground))
        .link(4127, say(remark::container, "metalthud"));

    // The cargo exit.
    area.view(1533).back(1534)
        .link(3802, go(1650, "stairs")) // steps to the parking lot
        .link(4114, say(remark::shedWall))
        .link(4115, say(remark::waterTank, "barrelemptytouch"))
        .link(4116, say(remark::cabinWall))
        .link(4117, say(remark::scrapHeap));
}

void palace(Area& area) {
    // The whole palace.
    area.view(1539).left(1534).right(1540)
        .link(3677, go(1537, "stairs")) // the stairs and the middle deck
        .link(3678, go(1701, "ladderwoodclimb")) // the ladder and the trailer on top
        .link(3679, go(1533)) // the cargo exit
        .link(3680, go(1536)) // the bus
        .link(6811, go(1534))
        .link(6818, go(1540));

    // The door of the bus. The arrows lead along its side.
    area.view(1536).left(1529).right(1530).back(1539)
        .overlay(8281, not found(moonshine)) // through the door
        .overlay(8282, not found(licensePlateWhite))
        .item(3664, licensePlateWhite, phaseMidGame)
        .link(3665, say(remark::stickerSign))
        .link(3667, go(1508, "exitcar")) // the door
        .link(4128, say(remark::busOutside, "metalthud"))
        .links({4129, 4130}, say(remark::scrapHeap));

    // The middle deck.
    area.view(1537).back(1539)
        .overlays({8286, 8287}, not found(calipersUnpainted))
        .link(3668, collectible(5))
        .link(3669, go(1538)) // the table
        .link(3673, say(remark::lantern))
        .link(3674, say(remark::waterTank, "water"))
        .link(4131, say(remark::busOutside, "metalthud"))
        .link(4132, say(remark::deck));

    // The table on the middle deck.
    area.view(1538).back(1537)
        .overlay(8284, not found(calipersUnpainted))
        .item(3670, calipersUnpainted, phaseReadyForPaint)
        .link(3671, say(3024)) // the table, a cable spool
        .link(3672, say(remark::busOutside, "metalthud"))
        .link(4134, say(remark::junk))
        .link(4136, say(remark::bucket, "dropemptybucket"))
        .link(4137, say(remark::ground));
}

} // namespace

void courtyard(Area area) {
    gate(area);
    guardBooth(area);
    palace(area);
}

} // namespace story::areas
