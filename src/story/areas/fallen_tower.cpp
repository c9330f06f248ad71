#include "story/areas/shared_steps.h"

// The tower that holds the best parts, until the catapult scatters them over the area.
// The ring, turning right: the tower 1574, the train's side 1584, the tank 1582, the raised shed 1581.
namespace story::areas {
namespace {

Condition scattered(Item item) {
    return knockedDownTower and not found(item);
}

void tower(Area& area) {
    // The tower, which falls to the left.
    area.view(1574).left(1581).right(1584)
        .overlay(8411, knockedDownTower) // the wreckage, and the sky where the tower stood
        .overlay(8412, scattered(radiator))
        .overlays({9784, 9786, 9787}, scattered(lightsUnderbodyBars))
        .overlay(9788, scattered(tiresRadu))
        .hook(explainTower())
        .link(3598, go(1585)) // the tire pile
        .link(3605, not knockedDownTower, go(1575))
        .link(3606, when(knockedDownTower, go(1576)).otherwise(say(remark::junk)))
        .link(4139, say(remark::tirePile))
        .link(4140, say(remark::ground))
        .link(4142, say(remark::sky))
        .link(4144, say(remark::rustyMetal))
        .link(6817, go(1584));

    // The standing tower, from its foot.
    area.view(1575).back(1574)
        .link(3604, say(remark::towerNear))
        .link(4146, say(remark::forest))
        .link(4147, say(remark::sky));

    // Its wreckage.
    area.view(1576).back(1574)
        .overlays({8408, 8410}, scattered(tiresRadu))
        .links({3600, 3601}, take(tiresRadu, knockedDownTower))
        .link(3607, say(remark::rubble))
        .links({3608, 3609}, say(remark::rustyMetal))
        .link(3610, say(remark::fallenTower))
        .link(4148, say(remark::sky))
        .link(4149, say(remark::ground));
}

/// A shed on stilts. The top of the tower lands at its right.
void raisedShed(Area& area) {
    // The whole shed.
    area.view(1581).left(1582).right(1574)
        .overlay(8426, not found(cartShopping))
        .overlay(9790, knockedDownTower) // the top of the tower
        .overlay(9792, scattered(nos))
        .overlays({9793, 9794}, scattered(lightsUnderbodyBars))
        .overlay(8432, scattered(oilCooler))
        .overlay(9795, scattered(lightsUnderbodyBars))
        .overlay(9791, scattered(battery))
        .link(3580, go(1577)) // the barrels
        .link(3582, go(1579)) // the deck
        .link(3583, go(1578)) // the crawl space
        .link(3585, knockedDownTower, go(1580)) // the fallen lights
        .link(3586, go(1582))
        .link(4152, say(remark::rustyMetal))
        .link(4153, say(remark::ground))
        .links({4156, 6014}, say(remark::shack))
        .link(4158, say(remark::sky));

    // The barrels. Until the tower falls, the places of its parts answer as what is there.
    area.view(1577).back(1581)
        .overlay(8414, not found(cartShopping))
        .overlays({9800, 9799}, knockedDownTower) // the top of the tower
        .overlay(8415, scattered(nos))
        .overlay(9796, scattered(battery))
        .overlay(9797, scattered(lightsUnderbodyBars))
        .link(3575, take(battery, knockedDownTower, remark::barrel))
        .link(3576, take(lightsUnderbodyBars, knockedDownTower, remark::ground))
        .link(3578, when(knockedDownTower, say(remark::fallenTower)).otherwise(say(remark::ground)))
        .link(3579, say(remark::barrel, "barrelemptytouch"))
        .link(4160, say(3492)) // the stilts, with the shopping cart behind them
        .link(4161, say(remark::ground))
        .link(4162, say(remark::shack));

    // The crawl space.
    area.view(1578).back(1581)
        .overlay(8417, not found(cartShopping))
        .overlay(8420, scattered(oilCooler))
        .link(3561, collectible(11))
        .item(3563, oilCooler, knockedDownTower)
        .item(3564, cartShopping, towerHasBeenExplained)
        .links({4163, 4166}, say(remark::bucket, "dropemptybucket"))
        .link(4165, say(remark::deck))
        .link(4167, say(remark::ground));

    // The deck, where the nitrous bottle lands in a bucket.
    area.view(1579).back(1581)
        .overlay(8422, scattered(nos))
        .link(3567, scattered(nos), take(nos, knockedDownTower))
        .link(3568, say(remark::bucket, "dropemptybucket"))
        .link(3569, say(remark::planks))
        .link(4169, say(remark::ground))
        .link(4170, say(remark::shack));

    // The fallen lights, beside a sign from the tower's top.
    area.view(1580).back(1581)
        .overlays({8423, 8424}, not found(lightsUnderbodyBars))
        .links({3571, 3573}, take(lightsUnderbodyBars, knockedDownTower))
        .link(3574, {say(remark::moth), set(foundTMLogo1)})
        .link(4173, say(remark::sky))
        .link(4176, say(remark::shack))
        .link(4177, say(remark::rustyMetal));
}

void tank(Area& area) {
    // An army tank under a pylon.
    area.view(1582).left(1584).right(1581)
        .overlay(8441, not found(engineBlower))
        .link(3547, go(1583)) // the tank
        .link(3549, go(1584))
        .link(3552, go(1581))
        .link(3615, go(1747)) // the road to the visitors' gate
        .link(4179, say(remark::steelStructure, "metalthud"))
        .link(4180, say(remark::sky))
        .link(4181, say(remark::ground));

    // Its turret.
    area.view(1583).back(1582)
        .overlay(8440, not found(engineBlower))
        .item(3544, engineBlower, phaseNewCarLowered)
        .link(3545, say(remark::planks))
        .link(3546, say(3081, "metalthud")) // the gun, with a bird's nest in its muzzle
        .link(4185, say(3082, "metalthud")) // the hull and tracks
        .link(4186, say(remark::container, "metalthud")); // the turret's plating
}

void tirePile(Area& area) {
    // Toward the train.
    area.view(1584).left(1574).right(1582)
        .overlay(8443, scattered(radiator))
        .link(3592, go(1585)) // the tire pile
        .link(3593, go(1574))
        .link(3594, go(1582))
        .link(3595, go(1718)); // the path to the train

    // The tire pile.
    area.view(1585).back(1584)
        .overlay(8442, scattered(radiator))
        .link(3587, scattered(radiator), take(radiator, knockedDownTower))
        .link(3588, collectible(12))
        .link(3589, say(remark::tirePile))
        .links({3590, 3591, 3840}, say(remark::barrel, "barrelemptytouch"))
        .link(3838, say(remark::ground))
        .link(3839, say(remark::plant, "leavesrustle"))
        .link(3841, say(remark::rustyMetal))
        .link(3842, say(remark::container, "metalthud"));
}

} // namespace

void fallenTower(Area area) {
    tower(area);
    raisedShed(area);
    tank(area);
    tirePile(area);
}

} // namespace story::areas
