#include "story/areas/shared_steps.h"

// Between the courtyard and the start line. It holds the rotors, the exhaust and the new engine.
// The ring, turning right: the truck and the bus 1640, the office 1649, the fence 1645, the start line's side 1650.
namespace story::areas {
namespace {

/// The two vehicles that never left.
void truckAndBus(Area& area) {
    // The delivery truck at the left, the bus at the right, and a corner of the office.
    area.view(1640).left(1650).right(1649)
        .overlay(8971, not found(exhaustDual))
        .overlay(8972, not found(rotors))
        .link(4374, go(1639)) // the bus's wheel well
        .link(4389, go(1644)) // the truck
        .link(4390, go(1650))
        .link(4391, go(1649))
        .link(4392, say(remark::busOutside, "metalthud"))
        .link(4393, say(remark::cabinWall, "metalthud"))
        .link(4394, say(remark::sky))
        .link(4395, say(remark::ground));

    // The bus's wheel well, with the rotors stacked in it.
    area.view(1639).back(1640)
        .overlay(8962, not found(rotors))
        .item(4371, rotors, phaseReadyForPaint)
        .link(4372, say(remark::ground))
        .link(4373, say(remark::busOutside, "metalthud"));
}

/// What the delivery truck was carrying.
void load(Area& area) {
    // The truck's open bed under a tin roof: pipes at the left, a pallet at the right.
    area.view(1644).back(1640)
        .overlay(8967, not found(engine))
        .overlays({8968, 8969}, not found(exhaustDual))
        .link(4379, go(1643)) // the pipes
        .link(4380, go(1642)) // the pallet
        .link(4387, say(remark::shedWall))
        .link(4388, say(remark::ground));

    // The pipes, with the two halves of the exhaust among them.
    area.view(1643).back(1644)
        .overlays({8965, 8966}, not found(exhaustDual))
        .item({4375, 4376}, exhaustDual, phaseReadyForPaint)
        .link(4377, say(remark::deliveryTruck))
        .link(4378, say(remark::ground));

    // The pallet: the new engine in front, a motorbike behind it.
    area.view(1642).back(1644)
        .overlays({8963, 8964}, not found(engine))
        .item(4381, engine, phaseNewCarLowered)
        .link(4382, go(1641)) // the motorbike
        .link(4383, say(remark::pallet))
        .link(4384, say(remark::deliveryTruck, "metalthud"));

    // The motorbike, in the livery of another of our games.
    area.view(1641).back(1642)
        .link(4385, {say(remark::motorbike, "bikerevsound"), advert("qzv.brev")})
        .link(4386, say(remark::deliveryTruck));
}

/// The attendant's cabin, and the steps beside it.
void office(Area& area) {
    // The office, with the steps to the courtyard at its left end.
    area.view(1649).left(1640).right(1645)
        .link(4328, go(1648)) // the door
        .link(4329, go(1647)) // the steps
        .link(4330, go(1645))
        .link(4331, go(1640))
        .link(4332, say(remark::ground))
        .link(4333, say(remark::rustyMetal))
        .link(4334, say(remark::cabinWall, "metalthud"))
        .link(4335, say(remark::sky));

    // The steps up to the courtyard gate, between a container and the office's wall.
    area.view(1647).rightShift(1648).back(1649)
        .link(4326, go(1648)) // the door
        .link(4327, go(1532, "stairs")) // the steps
        .link(4336, say(remark::cabinWall, "metalthud"))
        .link(4337, say(remark::rustyMetal)) // sheets laid over the mud
        .link(4338, say(remark::container, "metalthud"));

    // The office door. One of the stickers on its sign is the moth.
    area.view(1648).leftShift(1647).back(1649)
        .link(4339, collectible(20))
        .link(4340, go(1647))
        .link(4342, {say(remark::stickerSign, "metalthud"), set(foundTMLogo3)})
        .link(4343, say(remark::shedWall));
}

/// The edge of the lot, and the way to the start line.
void fenceSide(Area& area) {
    // A low fence before the forest, with a tall poster on it.
    area.view(1645).left(1649).right(1650)
        .link(4344, go(1649))
        .link(4345, go(1650))
        .links({4346, 4347}, say(remark::ground))
        .links({4348, 4350, 4351}, say(remark::forest))
        .link(4349, say(remark::barrel))
        .link(4352, go(1646)); // the poster

    // The poster, for another of our games.
    area.view(1646).back(1645)
        .link(4353, {say(3269, "tunedengine"), advert("qzv.gult")})
        .link(4354, say(remark::cabinWall))
        .link(4355, say(remark::ground))
        .link(4356, say(remark::forest));

    // The lane to the start line, past a ticket booth. The delivery truck shows far off at the right edge.
    area.view(1650).left(1645).right(1640)
        .overlay(8973, not found(exhaustDual))
        .overlay(8974, not found(engine))
        .link(4357, go(1645))
        .link(4358, say(remark::stickerSign))
        .link(4359, go(1640))
        .link(4360, go(1688)) // the lane
        .link(4361, say(remark::cabinWall)) // the booth
        .link(4362, say(remark::ground))
        .link(4363, say(remark::sky));
}

} // namespace

void parkingLot(Area area) {
    truckAndBus(area);
    load(area);
    office(area);
    fenceSide(area);
}

} // namespace story::areas
