#include "story/areas/shared_steps.h"

// The last work on the car, which stands here only in the end game: its sound system, its antenna and its fuel.
// The ring, turning right: the line of cars 1688, the starter's hut 1695, the way to the parking lot 1694.
namespace story::areas {
namespace {

/// The ring, and the moth on the sign.
void surroundings(Area& area) {
    // The line of cars, with the place for ours at the right end.
    area.view(1688).left(1694).right(1695)
        .overlays({9346, 9347, 9348}, between(installedAntenna, phaseGameOver)) // the tools, put down
        .overlay(9349, phaseGameOver or not phaseEndGame) // our place, empty
        .link(4405, between(phaseEndGame, phaseGameOver), go(1691)) // our car
        .link(4406, go(1689)) // the Frostline
        .link(4407, go(1687)) // the Mudlark
        .link(4410, go(1690)) // the Salt Comet
        .link(4411, say(remark::sky))
        .link(4412, say(remark::ground));

    // The starter's hut under its tall sign, with our place at the lower left.
    area.view(1695).left(1688).right(1694)
        .overlays({9350, 9351, 9352}, between(installedSeats, phaseGameOver)) // the seats' stickers
        .overlay(9353, phaseGameOver or not phaseEndGame) // our place, empty
        .link(4399, go(1696)) // the sign
        .link(4400, go(1694))
        .link(4402, go(1691)) // our place
        .link(4403, say(remark::ground))
        .link(4404, say(remark::shack))
        .link(6088, go(1688));

    // The sign, against the sky.
    area.view(1696).back(1695)
        .link(4396, {say(remark::moth), set(foundTMLogo5)})
        .link(4397, say(remark::sky))
        .link(4398, say(remark::forest));

    // The way back to the parking lot.
    area.view(1694).left(1695).right(1688)
        .link(4364, go(1688))
        .link(4365, go(1695))
        .link(4366, go(1649)) // the track to the parking lot
        .link(4367, say(remark::cabinWall, "metalthud"))
        .link(4368, say(remark::deliveryTruck))
        .link(4369, say(remark::sky))
        .link(4370, say(remark::ground));
}

/// The competition: a car from each of three of our other games.
void rivals(Area& area) {
    const auto rival = [](std::string_view engineSound, std::string_view game) {
        return Actions{say(remark::rivalCar, engineSound), advert(game)};
    };

    // The Mudlark, a lime-green pickup on giant tires.
    area.view(1687).back(1688)
        .link(4413, go(1690)) // the Salt Comet
        .link(4414, rival("enginetuned", "qzv.nopa"))
        .link(4415, say(remark::ground))
        .link(5839, say(remark::forest));

    // The Frostline, a white and blue rally hatchback.
    area.view(1689).back(1688)
        .link(4416, go(1687)) // the Mudlark
        .link(4417, go(1690)) // the Salt Comet
        .link(4418, rival("enginebikerev", "qzv.zenk"))
        .link(4419, say(remark::ground))
        .link(5840, say(remark::forest));

    // The Salt Comet, a silver streamliner with a red fin.
    area.view(1690).back(1688)
        .link(4408, rival("enginerev", "qzv.tarv"))
        .link(4409, say(remark::ground));
}

/// From the moment the antenna is on until the tank is full, the whole car asks for fuel.
void carSide(Area& area) {
    const auto fuel = [](const Actions& tooEarly, const Actions& whenFull) {
        return chain({
            needs(installedAntennaSecured).orElse(tooEarly),
            use(moonshine, installedMoonshineFuel).usedUp().completes(437).orSay(3510)},
            whenFull);
    };

    // Our place in the line. The car stands side on, with its tail to the right.
    area.view(1691).up(1692).rightShift(1693).back(1695)
        .overlay(9344, between(installedSeats, phaseGameOver))
        .overlay(9345, phaseGameOver or not phaseEndGame) // our place, empty
        .link(4426, phaseEndGame, fuel(go(1693), go(1693))) // the tail, with the filler cap
        .links({4436, 6815}, say(remark::ground))
        .link(4437, say(remark::deliveryTruck))
        .link(6081, phaseEndGame, go(1692)) // the roof
        .link(6082, phaseEndGame, fuel(go(1603, "cardooropen"), go(1608, "cardooropen"))) // the door
        .link(6083, phaseEndGame, fuel(say(3399), say(remark::done))) // the rest of the car
        .link(6084, say(remark::forest))
        .link(6085, say(remark::sky))
        .link(6814, say(remark::fence));
}

/// Both wait for work inside the car: the trunk for the scanner, the roof for the pedals.
void roofAndTrunk(Area& area) {
    // The arrows that lead here are always up, also while there is no car to look at.
    const Actions onlyWithCar = when(not phaseEndGame, redirect(1691));

    // The roof and the rear window.
    area.view(1692).rightShift(1693).back(1691)
        .overlays({9314, 9315, 9316, 9317}, between(installedSeats, phaseGameOver)) // stickers, and the wrench
        .overlays({9318, 9319, 9321, 9323, 9326}, between(installedSpeakersRear, phaseGameOver)) // more stickers
        .overlay(9328, between(installedAntenna, phaseGameOver))
        .hook(onlyWithCar)
        .link(4420, chain({
            needs(installedPedalsSecured).orSay(3440),
            fit(antenna, installedAntenna).securedWith(drill).also(useUp(drill)).completes(436)
                .placed(3439).orSay(3438)}))
        .link(4427, go(1693)) // the trunk
        .link(4432, say(remark::racer))
        .link(4433, say(remark::forest));

    // The open trunk.
    area.view(1693).leftShift(1692).back(1691)
        .overlay(9336, between(installedAmp, installedWiring))
        .overlay(9337, between(installedMp3Player, installedWiring))
        .overlays({9338, 9339, 9340, 9341}, between(installedWiring, installedSubWoofers))
        .overlays({9342, 9343}, between(installedSubWoofers, phaseGameOver))
        .hook(onlyWithCar)
        .link(6086, chain({
            needs(installedScannerSecured).orSay(3445),
            fit(carComputer, installedMp3Player).securedWith(drill).completes(426).placed(3447).orSay(3448),
            fit(amp, installedAmp).securedWith(impactWrench).completes(427).placed(3444).orSay(3441),
            use(wires, installedWiring).usedUp().completes(428).orSay(3443),
            fit(speakersSub, installedSubWoofers).securedWith(impactWrench).completes(429).placed(3446).orSay(3442)}))
        .link(6087, say(remark::racer));
}

} // namespace

void startLine(Area area) {
    surroundings(area);
    rivals(area);
    carSide(area);
    roofAndTrunk(area);
}

} // namespace story::areas
