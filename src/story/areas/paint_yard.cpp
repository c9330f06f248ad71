#include "story/areas/shared_steps.h"

// Where the bare body is sanded and painted, and then goes onto stands for its running gear.
// The ring, turning right: the dumpster 1631, the work area 1636, the passage 1634, the gate 1633.
namespace story::areas {
namespace {

/// The dumpster, and the forklift that stands beside it for as long as the car is in the paint yard.
void dumpster(Area& area) {
    const Condition forkliftIsHere = between(phaseReadyForPaint, phaseNewCarLowered);

    // The dumpster between two shacks, with the forklift's place on the right.
    area.view(1631).left(1633).right(1636)
        .overlay(13440, not found(torchCutter) and not phaseReadyForPaint)
        .overlay(13441, not found(lampPost) and not phaseReadyForPaint)
        .overlay(13442, not found(lampPost))
        .overlay(13448, between(phaseMidGame, phaseNewCarLowered)) // the forklift
        .overlay(13443, between(phaseReadyForPaint, phaseMidGame)) // the forklift
        .overlay(13446, not found(lampPost) and forkliftIsHere)
        .overlay(13444, not found(torchCutter) and forkliftIsHere)
        .overlay(13445, not found(lampPost) and forkliftIsHere)
        .link(5175, go(1632)) // the dumpster
        .link(5176, paintYardForklift(1632))
        .link(5177, go(1633))
        .link(5178, say(remark::forest))
        .link(5179, say(remark::ground));

    // The dumpster up close: a lamp post sticks out of it, and a cutting torch hangs on its corner.
    area.view(1632).back(1631)
        .overlays({13452, 13451}, not found(lampPost))
        .overlay(13450, not found(torchCutter))
        .overlays({13453, 13454}, forkliftIsHere) // the forklift, at the right edge
        .link(5163, take(torchCutter, phaseStart))
        .link(5164, when(forkliftIsHere, say(3313)).otherwise(say(remark::ground)))
        .link(5165, say(3490, "metalthud")) // the dumpster's side
        .link(5167, say(remark::ground))
        .links({5168, 5173}, say(remark::forest))
        .link(5169, go(1633))
        .links({5170, 5171}, say(remark::shack))
        .link(5172, take(lampPost, towerHasBeenExplained));
}

/// The ways out, to the sorting yard and to the hutch yard.
void gateAndPassage(Area& area) {
    // The yard gate. Through it one sees the sorting yard's lift, and the car while it is stripped there.
    area.view(1633).left(1634).right(1631)
        .overlays({8900, 8901}, between(removedTires, removedChassis))
        .overlays({8902, 8903, 8904}, between(removedChassis, phaseReadyForPaint))
        .overlay(8905, phaseReadyForPaint or not phaseCarFixed) // the empty lift
        .link(5154, go(1674, "gateopen2")) // the gate
        .link(5826, go(1631))
        .link(5827, go(1634));

    // The passage between the work area on the left and a shack. Parts lie about in the hutch yard beyond.
    area.view(1634).left(1636).right(1633)
        .overlay(8906, not found(tabletMount))
        .overlay(13459, not found(stencilKit))
        .overlay(8908, not found(lightsFogLamps) and not found(winchCompleted))
        .overlay(8909, not found(chassisComplete))
        .overlay(8910, not found(winchCompleted))
        .overlay(13458, not found(lightsHeadlightsRadu))
        .overlay(8911, between(sandedCar, paintedCar))
        .overlay(8912, between(paintedCar, paintedDetails))
        .overlays({13462, 13463}, between(paintedDetails, phaseMidGame))
        .overlay(8914, between(phaseMidGame, installedChassis))
        .overlay(8915, between(installedChassis, installedRotors))
        .overlay(8916, between(installedRotors, installedPads))
        .overlay(8917, between(installedPads, installedTires))
        .overlay(8919, between(installedTires, installedLED))
        .overlay(8920, between(installedLED, phaseNewCarLowered))
        .overlay(8922, between(phaseNewCarLowered, phaseGameOver)) // the dust sheet, where the car stood
        .overlay(13457, phaseNewCarLowered and not found(lightsFogLamps))
        .link(5153, collectible(32))
        .link(5180, go(1633))
        .link(5181, go(1636)) // the work area
        .link(5182, go(1660)) // the passage
        .link(5183, say(remark::shack))
        .link(5184, say(remark::ground))
        .link(5185, say(remark::sky));
}

void workArea(Area& area) {
    const Condition carIsOnStands = between(phaseMidGame, phaseNewCarLowered);
    const Condition winchShows = not found(winchCompleted) and not phaseMidGame;

    // The car side-on before a container, which has the winch on its roof.
    area.view(1636).left(1631).right(1634)
        .overlay(8947, not found(winchCompleted) and not phaseReadyForPaint)
        .overlay(8948, between(sandedCar, paintedCar))
        .overlay(8949, between(paintedCar, paintedDetails))
        .overlay(8950, between(paintedDetails, phaseMidGame))
        .overlay(8951, between(phaseMidGame, installedChassisSecured))
        .overlay(13449, winchShows)
        .overlay(8952, between(installedChassisSecured, installedShocksSecured))
        .overlay(8953, between(installedShocksSecured, paintedShocks))
        .overlay(8954, between(paintedShocks, installedRotorsSecured))
        .overlay(8955, between(installedRotorsSecured, installedPadsSecured))
        .overlay(8956, between(installedPadsSecured, paintedBrakes))
        .overlay(8957, between(paintedBrakes, installedTiresSecured))
        .overlay(8958, between(installedTiresSecured, installedLEDSecured))
        .overlay(8959, between(installedLEDSecured, phaseNewCarLowered))
        .overlay(8960, phaseNewCarLowered or not phaseReadyForPaint) // the work area without the car
        .link(6003, winchShows, go(1667)) // the winch
        .link(6004, go(1667)) // the container's roof
        .link(6007, between(phaseReadyForPaint, phaseMidGame), go(1635)) // the body
        .links({6008, 6009}, carIsOnStands, go(1637)) // the wheel arches
        .link(6010, between(phaseReadyForPaint, phaseNewCarLowered), go(1668)) // the way round the car
        .link(6011, carIsOnStands, go(1638)) // the underside
        .link(6012, carIsOnStands, say(remark::projectCar))
        .link(6013, say(remark::toolChest))
        .link(6809, say(1150)) // years of overspray, on everything
        .link(6810, go(1634));
}

/// The three places at which the car is worked on. Each is one hotspot from edge to edge.
void stations(Area& area) {
    // The body up close.
    area.view(1635).back(1636)
        .overlay(8923, between(sandedCar, paintedCar))
        .overlay(8924, between(paintedCar, paintedDetails))
        .overlay(8925, between(paintedDetails, phaseMidGame))
        .link(6002, chain({
            use(sandGun, sandedCar).usedUp().completes(353).untilFound(3315).orSay(3316),
            use(paintGun, paintedCar).usedUp().completes(354).untilFound(3317).orSay(3318),
            use(stencilKit, paintedDetails).usedUp().completes(355).untilFound(3319).orSay(3320)},
            say(3484)));

    // A wheel arch: suspension, brakes and tire.
    area.view(1637).back(1636)
        .overlay(8926, between(installedChassis, installedShocks))
        .overlay(8930, between(installedShocks, paintedShocks))
        .overlay(8932, between(paintedShocks, installedRotors))
        .overlay(8934, between(installedRotors, installedPads))
        .overlay(8935, between(installedPads, paintedBrakes))
        .overlay(8938, between(paintedBrakes, installedTiresSecured))
        .overlay(8939, between(installedTires, installedLED))
        .overlay(8940, between(installedLED, phaseNewCarLowered))
        .link(6006, chain({
            needs(installedChassisSecured).orSay(3341),
            fit(shocksUnpainted, installedShocks).securedWith(wrench).completes(370).placed(3337).orSay(3336),
            use(sprayDual, paintedShocks).completes(371).orSay(3338),
            fit(rotors, installedRotors).securedWith(wrench).completes(372).placed(3340).orSay(3339),
            fit(calipersUnpainted, installedPads).securedWith(drill).completes(373).placed(3343).orSay(3342),
            use(sprayDual, paintedBrakes).usedUp().completes(374).orSay(3344),
            fit(brakeLinesRed, installedBrakeLines).securedWith(wrench).completes(375).placed(4089).orSay(4090),
            fit(tiresRadu, installedTires).securedWith(impactWrench).completes(376).placed(3346).orSay(3345)}));

    // The underside: chassis, exhaust and light bars.
    area.view(1638).back(1636)
        .overlay(8941, between(installedChassis, installedExhaust))
        .overlay(8942, between(installedExhaust, installedRotors))
        .overlay(8943, between(installedRotors, installedPads))
        .overlay(8944, between(installedPads, installedTires))
        .overlay(8945, between(installedTires, installedLED))
        .overlay(8946, between(installedLED, phaseNewCarLowered))
        .link(6005, chain({
            fit(chassisComplete, installedChassis).securedWith(impactWrench).completes(368).placed(3323).orSay(3322),
            fit(exhaustDual, installedExhaust).securedWith(drill).completes(369).placed(3328).orSay(3325),
            needs(installedRotorsSecured).orSay(3330),
            needs(installedPadsSecured).orSay(3331),
            needs(installedTiresSecured).orSay(3332),
            fit(lightsUnderbodyBars, installedLED).securedWith(wrench).completes(377).placed(3334).orSay(3333)}));
}

} // namespace

void paintYard(Area area) {
    dumpster(area);
    gateAndPassage(area);
    workArea(area);
    stations(area);
}

} // namespace story::areas
