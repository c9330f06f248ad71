#include "story/areas/areas.h"
#include "story/areas/shared_steps.h"

// Between the crusher clearing and the paint yard. The car goes up on the lift here and loses its running gear.
// The ring, turning right: the crusher side 1674, the lift 1684, the storage bay 1681, the gate 1679.
namespace story::areas {
namespace {

/// Where the forklift waits for the stripped car.
void crusherSide(Area& area) {
    // Looking back to the crusher clearing: recycling bins, the forklift and a shed.
    area.view(1674).left(1679).right(1684)
        .overlay(9199, not dropRadu or phaseCarFixed) // the car's place in the clearing, empty
        .overlay(9200, phaseCarFixed and not found(speakersRear)) // the clearing once the forklift has left
        .overlays({9201, 9202}, between(phaseStart, dropRadu)) // the car on the crane
        .overlay(9204, phaseCarFixed and found(speakersRear)) // as 9200, without the speakers
        .overlay(9205, between(phaseEngineModsSecured, phaseEndGame)) // the car on the train, far off
        .link(5078, go(1561)) // the clearing's gate side
        .link(5125, go(1679))
        .link(5145, go(1675)) // the recycling bins
        .link(5146, forkliftToTheLift(go(1567))) // the forklift, with the semi behind it
        .link(5147, go(1684))
        .link(5149, go(1572)) // the clearing's plastics and bottles
        .link(5150, say(remark::shedWall))
        .link(5151, say(remark::sky))
        .link(5152, say(remark::ground));

    // The recycling bins against a shed wall, with the tablet on top of the paper.
    area.view(1675).back(1674)
        .overlay(9198, not found(tablet))
        .link(5139, collectible(34))
        .item(5140, tablet, phaseEngineMods)
        .link(5143, say(remark::ground))
        .link(5144, say(3271, "dropemptybucket")) // the bins
        .link(6798, say(remark::shedWall));
}

/// The corner of the yard that looks into the paint yard.
void gateSide(Area& area) {
    // The gate from across the yard, between the landing gear and the chrome pallet.
    area.view(1679).left(1681).right(1674)
        .overlay(9237, not found(winchCompleted))
        .overlay(9238, not found(kitChrome))
        .overlay(9239, not found(lampPost))
        .overlay(9240, not found(torchCutter))
        // The car in the paint yard, stage by stage.
        .overlays({9241, 9242, 9243, 9244, 9245, 9246, 9247, 9248, 9249, 9250, 9251, 9252},
            between(phaseReadyForPaint, sandedCar))
        .overlays({9253, 9254, 9255, 9256, 9257, 9258, 9260, 9261, 9263, 9264, 9265, 9266},
            between(sandedCar, paintedCar))
        .overlays({9267, 9268, 9269, 9270, 9271, 9272, 9273, 9274, 9275, 9276, 9277, 9278, 9279},
            between(paintedCar, phaseMidGame))
        .overlay(9280, between(phaseMidGame, installedRotors))
        .overlay(9281, between(installedRotors, installedTires))
        .overlay(9282, between(installedTires, phaseNewCarLowered))
        .link(5087, go(1681))
        .link(5121, go(1676)) // the chrome pallet
        .link(5123, go(1678)) // the landing gear
        .link(5124, go(1677)) // the gate
        .link(5126, go(1674))
        .link(5127, say(remark::shack))
        .link(5128, say(remark::ground))
        .link(5129, say(remark::tinRoof))
        .link(5130, say(remark::sky));

    // A pallet on the ground, with the chrome kit laid out on it.
    area.view(1676).back(1679)
        .overlay(9209, not found(kitChrome))
        .item(5118, kitChrome, phaseMidGame)
        .link(5119, say(remark::pallet))
        .link(5120, say(remark::ground));

    // An aircraft's landing gear, leaning on the shack beside the gate.
    area.view(1678).back(1679)
        .link(5122, collectible(23))
        .links({5131, 5132, 5136}, say(remark::landingGear))
        .link(5133, go(1677)) // the gate
        .link(5134, say(remark::shack))
        .link(5135, say(remark::fence))
        .link(5137, say(remark::ground))
        .link(5138, say(remark::forest));
}

/// The way to the paint yard, which stays shut until the car is on the lift.
void gate(Area& area) {
    const auto throughGate = [](const Actions& move) {
        return when(phaseCarFixed, {move, set(foundRabbitRun)}).otherwise(say(3275));
    };

    // The yard's mesh gate from close up. Beyond it, the paint yard and whatever state the car is in.
    area.view(1677).back(1679)
        .overlay(9210, not found(chassisComplete))
        .overlay(9211, not found(turboIntakes))
        .overlay(9213, not found(lampPost))
        .overlay(9216, between(sandedCar, paintedCar)) // the car in the paint yard, stage by stage
        .overlay(9218, between(paintedCar, paintedDetails))
        .overlay(9219, between(paintedDetails, phaseMidGame))
        .overlay(9220, between(phaseMidGame, installedChassis))
        .overlays({9222, 9223}, between(phaseMidGame, installedExhaust)) // a muffler, lying ready before the car
        .overlay(9224, between(installedChassis, installedRotors))
        .overlays({9225, 9226}, between(installedChassis, paintedBrakes)) // paint for the brakes
        .overlay(9227, between(installedRotors, installedTires))
        .overlays({9228, 9229}, between(paintedBrakes, installedTires)) // tools for the wheels
        .overlays({9230, 9231, 9232}, between(installedTires, phaseNewCarLowered))
        .overlays({9234, 9235, 9236}, phaseNewCarLowered or not phaseReadyForPaint) // the paint yard without the car
        .overlay(9212, not found(torchCutter))
        .overlay(9214, not found(winchCompleted))
        .overlay(13460, not found(lampPost))
        .overlay(13461, not phaseReadyForPaint and not found(torchCutter)) // the torch, with no car in front of it
        .link(5156, throughGate(go(1634))) // the right of the paint yard
        .link(5157, throughGate(go(1636, "gateopen2"))) // the gate, and the work area beyond
        .link(5158, throughGate(go(1631))) // the left of the paint yard
        .link(5159, say(remark::fence))
        .link(5160, say(remark::shack))
        .link(5161, say(remark::sky))
        .link(5162, say(remark::forest));
}

/// What Odo keeps out of the rain.
void storageBay(Area& area) {
    // The storage bay under the tin roof.
    area.view(1681).left(1684).right(1679)
        .overlay(9289, not found(engineBelt))
        .overlay(9290, not found(shovel))
        .link(5109, go(1680)) // the pallet on end
        .link(5110, go(1682)) // the spill
        .link(5111, say(remark::bottles, "junk_rummage"))
        .link(5112, say(remark::machinery, "metalthud"))
        .link(5113, say(remark::rustyMetal))
        .link(5114, go(1684))
        .link(5115, go(1679))
        .link(5116, say(remark::ground))
        .link(5117, say(remark::tinRoof));

    // A pallet on end under the tin roof, with the shovel leaning on it.
    area.view(1680).leftShift(1682).back(1681)
        .overlays({9283, 9284}, not found(engineBelt))
        .overlays({9285, 9286}, not found(shovel))
        .link(5088, collectible(24))
        .item(5089, shovel, towerHasBeenExplained)
        .link(5100, say(remark::pallet))
        .link(5101, say(remark::bucket, "dropemptybucket"))
        .link(5103, say(remark::spilledScrap, "junk_rummage"))
        .link(5104, say(remark::bottles, "junk_rummage"))
        .link(5105, say(remark::machinery, "metalthud"))
        .link(5106, say(remark::ground))
        .link(5107, say(remark::rustyMetal))
        .link(5108, say(remark::tinRoof));

    // A spill of cans and buckets, with the engine belt on the crates of empties behind it.
    area.view(1682).rightShift(1680).back(1681)
        .overlays({9287, 9288}, not found(engineBelt))
        .item(5090, engineBelt, phaseNewCarLowered)
        .link(5091, collectible(25))
        .links({5092, 5096}, say(remark::bottles, "junk_rummage"))
        .links({5093, 5094}, say(remark::bucket, "dropemptybucket"))
        .links({5095, 5097}, say(remark::spilledScrap, "junk_rummage"))
        .link(5098, say(remark::rustyMetal))
        .link(5099, say(remark::ground));
}

/// The lift, with the ways to the three places where Wren works on the car.
void lift(Area& area) {
    // The lift. The car is on it between the first and the second ride on the forklift.
    const Condition carIsHere = between(phaseCarFixed, phaseReadyForPaint);
    area.view(1684).left(1674).right(1681)
        .overlay(13456, between(removedAntenna, phaseReadyForPaint)) // the roof without the antenna
        .overlays({9300, 9301, 9302}, between(removedTires, removedBrakes)) // with the forklift standing by
        .overlays({9304, 9305}, between(removedBrakes, removedShocks))
        .overlays({9307, 9308}, between(removedShocks, removedChassis))
        .overlays({9309, 9310, 9312}, between(removedChassis, phaseReadyForPaint))
        .overlay(9313, phaseReadyForPaint or not phaseCarFixed) // the empty lift
        .link(5986, between(removedShocks, phaseReadyForPaint), go(1685)) // the underbody
        .link(5987, carIsHere, go(1686)) // the far wheel
        .link(5988, between(phaseCarFixed, removedShocks), go(1686)) // the near wheel
        .link(5989, carIsHere, go(1683)) // the roof
        .link(5994, carIsHere, say(remark::projectCar))
        .link(5995, say(remark::junk, "junk_rummage"))
        .link(5996, between(removedTires, phaseReadyForPaint), chain({ // the forklift
            needs(takePictures2 and removedChassis and removedAntenna).orSay(3483),
            forklift(phaseReadyForPaint, 351)}))
        .link(5997, say(remark::rustyMetal))
        .link(5998, say(remark::plasticBales, "metalthud"))
        .link(5999, say(remark::toolChest))
        .link(6000, say(remark::tinRoof))
        .link(6001, say(remark::sky))
        .link(6805, say(remark::ground));
}

/// The antenna comes off at any time. The underbody is out of reach until the wheel arches are bare.
void dismantling(Area& area) {
    // The car's roof, with the old antenna.
    area.view(1683).back(1684)
        .overlay(9291, between(removedAntenna, phaseReadyForPaint)) // the roof without the antenna
        .link(5992, chain({use(drill, removedAntenna).completes(344).orSay(3302)}))
        .link(5993, say(remark::projectCar));

    // A wheel arch: tires, brakes and shocks, in that order.
    area.view(1686).back(1684)
        .overlay(9296, between(removedTires, removedBrakes))
        .overlay(9297, between(removedBrakes, removedShocks))
        .overlay(9298, between(removedShocks, removedChassis))
        .overlay(9299, between(removedChassis, phaseReadyForPaint))
        .link(5990, chain({
            use(impactWrench, removedTires).completes(345).untilFound(3307).orSay(3308),
            use(mallet, removedBrakes).completes(346).untilFound(3309).orSay(3311),
            use(wrench, removedShocks).completes(347).orSay(3292)},
            go(1685)));

    // The car from below: the exhaust, then the old chassis.
    area.view(1685).back(1684)
        .overlays({9292, 9293, 9294}, between(removedExhaust, removedChassis))
        .overlay(9295, between(removedChassis, phaseReadyForPaint))
        .link(5991, chain({
            use(torchCutter, removedExhaust).completes(348).orSay(3310),
            use(torchCutter, removedChassis).usedUp().completes(349).orSay(3312)}));
}

} // namespace

void sortingYard(Area area) {
    crusherSide(area);
    gateSide(area);
    gate(area);
    storageBay(area);
    lift(area);
    dismantling(area);
}

} // namespace story::areas
