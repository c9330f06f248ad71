#include "story/areas/areas.h"

// The last job of all: Wren fits out the cabin part by part, and a tap on the steering wheel starts the race.
// The ring, turning right: the back seat 1603, the open door 1609, the front seat 1608.
namespace story::areas {
namespace {

/// A finished job that makes itself heard.
Actions doneWith(std::string_view soundName) {
    return say(remark::done, soundName);
}

/// The seats, the dome light and the rear speakers.
void backSeat(Area& area) {
    // The cabin from the dashboard, looking back between the two seats to the rear shelf.
    area.view(1603).left(1608).right(1609)
        .overlay(8646, between(installedSeats, phaseGameOver))
        .overlay(8647, between(installedSeats, installedSpeakersRear))
        .overlay(8649, between(installedSpeakersRear, installedDomeLight))
        .overlay(8650, between(installedDomeLight, phaseGameOver))
        .links({6049, 6050, 6053}, chain({ // the two seats, and the floor with their rails
            fit(seats, installedSeats).securedWith(impactWrench).completes(413).placed(3393).orSay(3392)}))
        .link(6051, chain({ // the dome light, in the roof
            needs(installedSpeakersSide).orSay(3396),
            fit(lightDome, installedDomeLight).securedWith(drill).completes(432).placed(3395).orSay(3394)}))
        .link(6052, go(1604)) // the rear shelf
        .link(6054, say(remark::cabin));

    // The rear shelf, with its two speaker holes under the back window.
    area.view(1604).back(1603)
        .overlays({8643, 8644}, between(installedSeats, phaseGameOver)) // the seats' shoulders, left and right
        .overlay(8645, between(installedSpeakersRear, phaseGameOver))
        .link(6045, chain({
            needs(installedSubWoofersSecured).orSay(3399),
            fit(speakersRear, installedSpeakersRear).securedWith(drill).completes(430).closing(doneWith("speaker2"))
                .placed(3382).orSay(3381)}))
        .link(6046, say(remark::racer));

    // The car from just outside, its door ajar: the cabin below, the way to the parking lot beyond the roof.
    area.view(1609).left(1603).right(1608)
        .link(6070, {sound("cardooropen"), go(1694)})
        .link(6071, say(remark::cabin));
}

/// The steering wheel, which is also where the game ends.
void frontSeat(Area& area) {
    const Actions startRace = {itemSound(), emptyHand(), set(phaseGameOver), sound("qzv"), objective(439), say(3512)};

    // The whole cockpit from the driver's seat, with the start line beyond the windshield.
    area.view(1608).left(1609).right(1603)
        .overlays({8698, 8699}, between(installedSeats, removedWheel))
        .overlays({8700, 8701, 8702, 8703}, between(removedWheel, installedWheel))
        .overlays({8704, 8705}, between(installedWheel, installedNOSController))
        .overlays({8706, 8707}, between(installedNOSController, installedGauges))
        .overlays({8708, 8709, 8710}, between(installedGauges, installedGPS))
        .overlays({8711, 8712, 8713}, between(installedGPS, installedMount))
        .overlays({8714, 8715, 8716, 8717}, between(installedMount, installedTablet))
        .overlays({8718, 8719, 8720, 8721}, between(installedTablet, installedRadio))
        .overlays({8722, 8723, 8724, 8725}, between(installedRadio, installedDashComputer))
        .overlay(8726, between(installedDashComputer, installedScanner))
        .overlay(8727, between(installedScanner, installedSpeakersSide))
        .overlay(8728, between(installedSpeakersSide, installedGearShift))
        .overlay(8729, between(installedGearShift, removedPedals))
        .overlay(8730, between(removedPedals, installedPedals))
        .overlay(8731, between(installedPedals, phaseGameOver))
        .link(6065, go(1607)) // the pedals
        .link(6066, chain({ // the steering wheel
            needs(installedSeatsSecured).orSay(3425),
            use(wrench, removedWheel).completes(414).orSay(3422),
            fit(steeringWheel, installedWheel).securedWith(impactWrench).completes(415).closing(doneWith("honk"))
                .placed(3424).orSay(3423),
            needs(installedMoonshineFuel and takePictures8).orSay(3511)},
            startRace))
        .link(6067, go(1605)) // the console
        .link(6068, go(1606)) // the dashboard
        .link(6069, go(1691, "cardooropen")) // the windshield
        .link(6813, say(remark::cabin));
}

/// The nitrous controller, the gear-shift knob and the pedals.
void consoleAndPedals(Area& area) {
    // The center console, between the footwell on the left and the dashboard above.
    area.view(1605).leftShift(1607).rightShift(1606).back(1608)
        .overlays({8651, 8652}, between(installedSeats, phaseGameOver)) // the seats' edges, left and right
        .overlays({8653, 8654}, between(installedNOSController, removedPedals))
        .overlay(8658, between(installedScanner, installedGearShift))
        .overlay(8664, between(installedGearShift, removedPedals))
        .overlay(8666, between(removedPedals, installedPedals))
        .overlay(8667, between(installedPedals, phaseGameOver))
        .link(6055, chain({ // the console's front panel
            needs(installedWheelSecured).orSay(3402),
            fit(nosSwitch, installedNOSController).securedWith(drill).completes(416).placed(3401).orSay(3400)}))
        .link(6056, chain({ // the gear lever
            needs(installedDomeLightSecured).orSay(3399),
            fit(shifterSkull, installedGearShift).securedWith(impactWrench).completes(433).placed(3398).orSay(3397)}))
        .link(6057, go(1607)) // the footwell
        .link(6058, go(1606)) // the dashboard
        .link(6059, say(remark::cabin));

    // The driver's footwell, with the three pedals.
    area.view(1607).rightShift(1605).back(1608)
        .overlay(8696, between(removedPedals, installedPedals))
        .overlay(8697, between(installedPedals, phaseGameOver))
        .link(6047, chain({
            needs(installedGearShiftSecured).orSay(3385),
            use(wrench, removedPedals).usedUp().completes(434).closing(say(3384)).orSay(remark::needsWrench),
            fit(pedalsRacing, installedPedals).securedWith(impactWrench).also(useUp(impactWrench)).completes(435)
                .placed(3386).orSay(3384)}))
        .link(6048, say(remark::cabin));
}

/// Everything that goes on the dashboard. It waits twice for work elsewhere: the radio and the rear speakers.
Actions dashboardWork() {
    return chain({
        needs(installedNOSControllerSecured).orSay(3399),
        fit(gauges, installedGauges).securedWith(drill).completes(417).placed(3382).orSay(3404),
        fit(gps, installedGPS).securedWith(drill).completes(418).closing(doneWith("gps")).placed(3406).orSay(3405),
        fit(tabletMount, installedMount).securedWith(wrench).completes(419).placed(3408).orSay(3407),
        use(tablet, installedTablet).usedUp().completes(420).closing(doneWith("smartphone")).orSay(3409),
        use(usbRadu, tunedEngine).also(sound("enginetuned")).completes(421).orSay(3410),
        needs(installedRadioSecured).orSay(3411),
        fit(dashTouchscreen, installedDashComputer).securedWith(drill).completes(423)
            .closing(doneWith("electronicbeep")).placed(3413).orSay(3412),
        use(usbRadu, installedSoftware).also(sound("computeron")).usedUp().completes(424).orSay(3419),
        fit(policeScannerRed, installedScanner).securedWith(impactWrench).completes(425)
            .closing(doneWith("policescanner")).placed(3416).orSay(3415),
        needs(installedSpeakersRearSecured).orSay(3420),
        fit(speakersSide, installedSpeakersSide).securedWith(drill).completes(431).closing(doneWith("speaker2"))
            .placed(3418).orSay(3417)});
}

void dashboard(Area& area) {
    // The dashboard from end to end, with the radio's bay under its middle.
    area.view(1606).leftShift(1605).back(1608)
        .overlays({8668, 8669}, between(removedWheel, installedGauges))
        .overlays({8670, 8671}, between(installedGauges, phaseGameOver))
        .overlay(8672, between(installedGauges, installedGPS))
        .overlay(8673, between(installedGPS, installedDashComputer))
        .overlay(8677, between(installedMount, installedTablet))
        .overlay(8680, between(installedTablet, installedDashComputer))
        .overlay(8685, between(installedRadio, phaseGameOver))
        .overlay(8690, between(installedDashComputer, installedScanner))
        .overlay(8693, between(installedScanner, installedSpeakersSide))
        .overlay(8695, between(installedSpeakersSide, phaseGameOver))
        .link(6060, dashboardWork())
        .link(6061, chain({ // the radio's bay
            needs(tunedEngine).orSay(3421),
            fit(cbRadio, installedRadio).securedWith(impactWrench).completes(422).placed(3414).orSay(3411)},
            doneWith("radio")))
        .link(6063, say(remark::cabin));
}

} // namespace

void carInterior(Area area) {
    backSeat(area);
    frontSeat(area);
    consoleAndPedals(area);
    dashboard(area);
}

} // namespace story::areas
