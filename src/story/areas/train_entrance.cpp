#include "story/areas/areas.h"

// The crossing before the train, between the auction corner and the tower.
// The ring, turning right: the auction side 1718, the train 1726, the tower side 1724, the containers 1723.
namespace story::areas {
namespace {

/// The ways out of the area.
void crossing(Area& area) {
    // Toward the auction corner, with the catapult's arm beyond it.
    area.view(1718).left(1723).right(1726)
        .overlay(9390, not found(hoodRadu))
        .overlay(9391, between(installedLampPost, installedWasherDryer)) // the catapult, as it is built
        .overlays({9392, 9394}, between(installedWasherDryer, phaseGameOver))
        .link(3528, go(1720)) // the lockers
        .link(3529, go(1726))
        .link(3825, go(1500)) // the chairs before the auction stage
        .link(3826, go(1501)) // the auction stage
        .link(3827, go(1503)) // the auction corner, toward the catapult
        .link(3828, say(remark::ground))
        .link(3829, say(remark::sky));

    // The train from the ground.
    area.view(1726).left(1718).right(1724)
        .overlay(9407, between(phaseEngineMods, phaseEndGame)) // the car on the train
        .link(3532, go(1725)) // the train's steps
        .link(3533, go(1724))
        .link(3830, go(1501)) // the auction stage
        .link(3831, go(1718));

    // The steps up into the train.
    area.view(1725).back(1726)
        .link(5356, go(1727, "stairs")) // the steps
        .link(5357, say(remark::container, "metalthud"));

    // Toward the tower, standing or fallen.
    area.view(1724).left(1726).right(1723)
        .overlays({9403, 9402}, between(knockedDownTower, phaseGameOver)) // the fallen tower
        .overlay(9808, knockedDownTower and not found(battery))
        .overlay(9809, knockedDownTower and not found(lightsUnderbodyBars))
        .overlay(9406, knockedDownTower and not found(radiator))
        .overlay(9807, knockedDownTower and not found(tiresRadu))
        .overlays({9810, 9811}, knockedDownTower and not found(lightsUnderbodyBars))
        .link(3534, go(1723))
        .link(3535, go(1726))
        .link(3832, go(1574)) // where the tower comes down
        .link(3833, not knockedDownTower, go(1575)) // the standing tower
        .link(3834, go(1585)) // the tire pile
        .link(3835, go(1582)) // the tank
        .link(3836, say(remark::ground))
        .link(3837, say(remark::sky));
}

/// The cargo containers, with the seats and the gear knob.
void containers(Area& area) {
    // The cargo containers.
    area.view(1723).left(1724).right(1718)
        .overlay(9399, between(knockedDownTower, phaseGameOver)) // where the tower stood
        .overlay(9400, not found(seats))
        .link(3508, go(1718))
        .link(3509, go(1724))
        .link(3510, go(1720)) // the lockers
        .link(3511, go(1719)); // the flatbed

    // The end of the containers' flatbed, where the racing seats stand.
    area.view(1719).rightShift(1720).back(1723)
        .overlay(9396, not found(seats))
        .link(3514, say(remark::crate))
        .link(3515, say(remark::barrel, "barrelemptytouch"))
        .item(3516, seats, phaseEngineMods)
        .link(4265, say(remark::rustyMetal))
        .link(4266, say(remark::ground))
        .link(4267, say(remark::container, "metalthud"));

    // A row of lockers in an open container. Two of them are ajar.
    area.view(1720).leftShift(1719).back(1723)
        .overlay(9398, not found(shifterSkull))
        .link(3517, go(1721)) // the spooky locker
        .link(3518, go(1722)) // the trophies
        .links({3519, 3520, 3521}, say(remark::graffiti))
        .link(4268, say(remark::container))
        .link(4269, say(remark::lockers, "closelocker"));

    // The spooky locker, with the skull gear knob.
    area.view(1721).back(1720)
        .overlay(9397, not found(shifterSkull))
        .item(3525, shifterSkull, phaseEngineMods)
        .link(3526, say(3015, "spooky_scuff")) // a voodoo doll in overalls
        .link(3527, say(3016, "spooky_scuff")) // a welder's mask with a painted grin
        .link(4271, say(remark::lockers));

    // The locker with Odo's trophies.
    area.view(1722).back(1720)
        .link(3522, collectible(3))
        .links({3523, 3524}, say(remark::trophies, "applause"))
        .link(4272, say(remark::lockers));
}

} // namespace

void trainEntrance(Area area) {
    crossing(area);
    containers(area);
}

} // namespace story::areas
