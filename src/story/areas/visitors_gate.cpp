#include "story/areas/areas.h"

// Between the tower and the courtyard, where callers leave what they no longer want.
// The ring, turning right: the tower side 1742, the gym 1748, the gate 1747, the flatbed truck 1744.
namespace story::areas {
namespace {

/// The way from the tower to the courtyard.
void passage(Area& area) {
    // Toward the tower, standing or fallen.
    area.view(1742).left(1744).right(1748)
        .overlay(9801, between(knockedDownTower, phaseGameOver)) // the fallen tower
        .overlay(9805, knockedDownTower and not found(lightsUnderbodyBars))
        .overlay(9506, not found(cartShopping))
        .overlay(9803, knockedDownTower and not found(tiresRadu))
        .overlay(9804, knockedDownTower and not found(lightsUnderbodyBars))
        .overlay(9802, knockedDownTower and not found(oilCooler))
        .overlay(9806, knockedDownTower and not found(lightsUnderbodyBars))
        .link(3630, go(1584)) // the tower's corner of the yard
        .link(3632, go(1748))
        .link(3633, go(1744));

    // The gate in the fence.
    area.view(1747).left(1748).right(1744)
        .link(3619, go(1746)) // the gate
        .link(3620, go(1748))
        .link(3621, go(1744));

    // The wooden gate from close up. It opens on the courtyard.
    area.view(1746).back(1747)
        .link(3647, {go(1539, "doorouthouseoclose"), set(foundTrailer)}) // the gate
        .links({4182, 4183}, say(remark::fence))
        .link(4184, say(remark::sky));
}

/// A truck that nobody has unloaded.
void flatbed(Area& area) {
    // The flatbed truck, side on.
    area.view(1744).left(1747).right(1742)
        .overlay(9513, not found(spoilerGreen))
        .link(3622, go(1743)) // the appliances
        .link(3623, say(remark::rubble))
        .link(3625, go(1745)) // the concrete
        .link(3626, go(1747))
        .link(3628, go(1742))
        .link(4278, say(remark::sky))
        .link(4279, say(remark::ground));

    // The flatbed truck's load of appliances, with the green spoiler on top.
    area.view(1743).left(1745).back(1744)
        .overlays({9510, 9511, 9512}, not found(spoilerGreen))
        .item(4297, spoilerGreen, phaseMidGame)
        .link(4298, say(remark::appliance, "metallathe"))
        .link(4299, say(3138, "vendingmachine")) // a snack machine
        .links({4301, 4303}, say(remark::waterTank, "water"))
        .link(4302, go(1745))
        .link(4305, say(3137)) // a chest freezer
        .link(4306, say(remark::appliance))
        .link(4308, say(remark::sky))
        .link(4309, say(remark::truck))
        .link(4310, say(remark::forest));

    // The flatbed truck's load of broken concrete.
    area.view(1745).right(1743).back(1744)
        .link(4284, collectible(27))
        .link(4285, say(remark::barrel))
        .link(4287, say(remark::rustyMetal))
        .link(4289, say(3139)) // the concrete, bristling with rebar
        .link(4291, say(remark::shack))
        .link(4292, say(remark::shedWall))
        .links({4293, 4294}, say(remark::fence))
        .link(4295, say(remark::ground))
        .link(4296, go(1743));
}

/// Where the subwoofers lie.
void gym(Area& area) {
    // An outdoor gym at the foot of a steel mast.
    area.view(1748).left(1742).right(1747)
        .overlays({9529, 9530}, not found(speakersSub))
        .link(3642, go(1749)) // the gym
        .link(3643, go(1742))
        .link(3644, go(1747))
        .link(4311, say(remark::steelStructure));

    // The gym from close up, with the subwoofers among the weights.
    area.view(1749).back(1748)
        .overlays({9514, 9515, 9516, 9517, 9518, 9519, 9520, 9521, 9522, 9523, 9524, 9525}, not found(speakersSub))
        .item(3636, speakersSub, phaseEngineMods)
        .links({3637, 3638, 3639, 3640, 4314}, say(remark::gym))
        .link(3641, say(remark::tirePile))
        .link(4316, say(remark::junk));
}

} // namespace

void visitorsGate(Area area) {
    passage(area);
    flatbed(area);
    gym(area);
}

} // namespace story::areas
