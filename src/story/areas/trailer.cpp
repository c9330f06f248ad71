#include "story/areas/shared_steps.h"

// Inside the trailer. There is no work to do here, but five parts to find, and a trapdoor down to the bus.
// The ring, turning right: the door 1702, the far end 1713, the kitchenette 1703, the living room 1708.
namespace story::areas {
namespace {

/// The door and the kitchenette, with the side vents and the coolant.
void kitchenette(Area& area) {
    // The door, from inside.
    area.view(1702).left(1708).right(1713)
        .link(3717, go(1697, "exitcar")) // the door
        .link(3764, go(1708))
        .link(3766, go(1713));

    // The kitchenette.
    area.view(1703).left(1713).right(1708)
        .overlay(9370, not found(ventsSide))
        .overlays({9371, 9372}, not found(tint))
        .overlay(9373, not found(fluidRadiator))
        .links({3792, 3793}, say(remark::appliance))
        .link(3794, go(1704)) // the sink
        .link(3796, go(1708))
        .link(3798, go(1713))
        .links({4208, 4209}, say(remark::cabinWall));

    // The sink, with the side vents left in it to soak, and a potted tree beside it.
    area.view(1704).back(1703)
        .overlay(9368, not found(ventsSide))
        .overlay(9369, not found(fluidRadiator))
        .link(3723, go(1705)) // the foot of the tree
        .item(3724, ventsSide, phaseMidGame)
        .link(3725, say(remark::appliance, "sound_bite_6"))
        .link(3726, say(3120)) // a row of cereal boxes
        .link(3727, say(3121)) // a hanging frying pan
        .links({3730, 4212}, say(remark::sink, "sink"))
        .link(3731, say(remark::plant, "leavesrustle"))
        .link(4210, say(remark::appliance))
        .link(4213, say(remark::cupboard))
        .link(4214, say(remark::sofa))
        .link(4215, say(remark::cabinWall));

    // The foot of the potted tree, with the jug of coolant.
    area.view(1705).back(1704)
        .overlay(9367, not found(fluidRadiator))
        .item(3719, fluidRadiator, phaseNewCarLowered)
        .link(3721, say(remark::plant, "leavesrustle"))
        .link(4217, say(remark::cabinWall));
}

/// The living room, with the tint and the trapdoor.
void livingRoom(Area& area) {
    // The living room.
    area.view(1708).left(1703).right(1702)
        .overlays({9376, 9377, 9378}, not found(tint))
        .overlay(9379, not found(ventsSide))
        .overlay(9380, not found(tint))
        .link(3737, go(1706)) // the poster
        .link(3756, go(1710)) // the television
        .link(3757, go(1707)) // the coffee table
        .link(3758, go(1709)) // the trapdoor
        .link(3759, say(remark::bookshelf))
        .link(3760, go(1703))
        .link(3763, go(1702))
        .link(4221, say(remark::sofa))
        .link(4223, say(remark::cabinWall));

    // A poster for Ember Rider.
    area.view(1706).back(1708)
        .link(3736, {say(3449), advert("qzv.brev")})
        .link(4225, say(remark::cabinWall));

    // The coffee table, with the roll of window tint on it.
    area.view(1707).back(1708)
        .overlays({9374, 9375}, not found(tint))
        .item({3738, 3739, 3741, 3742}, tint, phaseMidGame)
        .link(3740, say(3124, "slurp")) // a mug of cold coffee
        .links({3744, 4227}, say(remark::plant, "leavesrustle"))
        .link(4226, say(remark::sofa))
        .link(4228, say(3125)) // the table, made from a cable drum
        .links({4229, 4230}, say(remark::cabinWall));

    // The trapdoor in the floor, which leads down into the bus.
    area.view(1709).up(1708).back(1708)
        .link(3752, go(1528, "dooropenclose")) // the trapdoor
        .link(4232, say(remark::sofa))
        .link(4234, say(remark::cabinWall));

    // The television, showing Patchwing with the maker's moth in a corner.
    area.view(1710).back(1708)
        .link(3754, {say(3450), otherGame("qzv.wesk"), set(foundTMLogo6), achievement(8)})
        .link(3755, say(remark::plant, "leavesrustle"))
        .link(4237, say(remark::curtains))
        .link(4239, say(remark::cabinWall));
}

/// The far end, and the bed in its right half.
void bedroom(Area& area) {
    // The far end: the desk and the bed.
    area.view(1713).left(1702).right(1703)
        .link(3787, go(1716)) // the desk
        .link(3788, go(1712)) // the bed
        .link(3789, go(1703))
        .link(3790, go(1702))
        .link(3791, say(3126)) // a ceiling fan made of license plates
        .link(4240, say(remark::cupboard))
        .links({4241, 4242}, say(remark::cabinWall));

    // The bed.
    area.view(1712).left(1716).back(1713)
        .link(3768, go(1711)) // the poster
        .link(3769, go(1716)) // the desk
        .link(3770, say(3127)) // the bed
        .link(4244, say(remark::cabinWall));

    // An old race poster above the bed.
    area.view(1711).back(1712)
        .link(3767, say(3493)) // the poster
        .link(4246, say(remark::cabinWall));
}

/// The desk, with the fuel injectors and the wiring.
void desk(Area& area) {
    // The desk from close up.
    area.view(1716).right(1712).back(1713)
        .overlays({9385, 9386, 9387}, not found(wires))
        .overlay(9388, not found(fuelInjectors8))
        .link(3774, go(1714)) // the poster
        .link(3780, go(1717)) // the wiring
        .item(3781, fuelInjectors8, phaseNewCarLowered)
        .link(3782, say(3128, "computeron")) // an old computer
        .link(3783, go(1715)) // the phone
        .link(3784, say(remark::plant, "leavesrustle"))
        .link(3785, go(1712)) // the bed
        .link(4251, say(remark::bookshelf))
        .links({4253, 4254}, say(remark::cabinWall))
        .link(5841, say(remark::cupboard));

    // An old race poster above the desk.
    area.view(1714).back(1716)
        .link(3773, say(3493)) // the poster
        .link(4255, say(remark::cabinWall));

    // A phone with Brimwold on its screen, and the fuel injectors beside it.
    area.view(1715).back(1716)
        .overlays({9381, 9382, 9383}, not found(fuelInjectors8))
        .link(3776, {say(3451, "sound_fail"), advert("brimwold")})
        .link(4258, say(remark::plant))
        .item({6819, 6820, 6821}, fuelInjectors8, phaseNewCarLowered)
        .link(6822, say(remark::cabinWall));

    // The audio wiring, in coils under the desk.
    area.view(1717).back(1716)
        .overlay(9384, not found(wires))
        .item(3778, wires, phaseEngineMods)
        .link(4263, say(remark::cabinWall));
}

} // namespace

void trailer(Area area) {
    kitchenette(area);
    livingRoom(area);
    bedroom(area);
    desk(area);
}

} // namespace story::areas
