#include "story/areas/shared_steps.h"

// Odo's rabbits live here, among a good many car parts. There are two rings. Turning right, the main one has the
// cluster 1660, the wall hutches 1670, the painting area 1668 and the mobile hutch 1666; the garden behind it has the
// greenhouse 1651, the side hutch 1657 and the look back 1653.
namespace story::areas {
namespace {

Actions leaves() {
    return say(remark::plant, "leavesrustle");
}

Actions bucket() {
    return say(remark::bucket, "dropemptybucket");
}

Actions container() {
    return say(remark::container, "metalthud");
}

/// The garden's greenhouse.
void greenhouse(Area& area) {
    // Three beds under the greenhouse's nearly glassless frame.
    area.view(1651).left(1653).right(1657)
        .overlay(8976, not found(turboIntakes))
        .overlay(8977, not found(steeringWheel)) // far off at the left, by the mobile hutch
        .link(5293, go(1652)) // the plant with the intakes
        .links({5294, 5295, 5296}, leaves())
        .link(5297, go(1653))
        .link(5298, go(1657))
        .link(5309, say(remark::forest))
        .link(5310, say(remark::soil));

    // A tomato plant, staked with the turbo intakes.
    area.view(1652).back(1651)
        .overlay(8975, not found(turboIntakes))
        .item(5304, turboIntakes, phaseNewCarLowered)
        .links({5305, 5306}, leaves())
        .link(5307, say(remark::soil))
        .link(5308, say(remark::forest));
}

/// From the garden one looks back at the car, in whatever state it is.
void lookBack(Area& area) {
    const Condition postStands = not found(lampPost);
    const Condition onStands = between(phaseMidGame, installedTires);
    const Condition onTires = phaseMidGame and installedTires;

    // The mobile hutch from behind, and past it the painting area, with the lamp post in the dumpster beyond the car.
    area.view(1653).left(1657).right(1651)
        .overlay(8978, not found(stencilKit))
        .overlay(8979, not found(steeringWheel))
        .overlay(8980, not found(turboIntakes))
        .overlay(8981, not found(lightsHeadlightsRadu))
        .overlay(8982, not found(winchCompleted))
        .overlay(8983, not found(airHorn))
        .overlay(8984, not found(transmissionFluid))
        .overlay(8985, not found(lightsFogLamps) and postStands and not phaseReadyForPaint)
        .overlays({8991, 8993}, postStands)
        .overlay(8995, between(sandedCar, paintedCar))
        .overlay(9002, postStands and between(sandedCar, paintedCar))
        .overlay(9004, between(paintedCar, phaseMidGame))
        .overlay(9007, postStands and between(paintedCar, phaseMidGame))
        .overlay(9022, found(lampPost) and onStands)
        .overlay(9023, between(phaseMidGame, phaseNewCarLowered)) // the forklift
        .overlay(9031, postStands and onStands)
        .overlay(9034, found(lampPost) and onTires)
        .overlay(9038, postStands and onTires)
        .overlay(9044, installedLED and found(lampPost) and onTires)
        .overlay(9046, installedLED and postStands and onTires)
        .overlay(9055, between(phaseNewCarLowered, phaseGameOver)) // the painting area without the car
        .link(5311, go(1668)) // the painting area
        .link(5312, go(1657))
        .link(5313, go(1651))
        .link(5314, say(remark::forest))
        .link(5315, say(remark::sky))
        .link(5316, say(remark::ground));
}

/// The big hutch at the side of the garden.
void sideHutch(Area& area) {
    // The side hutch, with the new chassis leaning on the fence to its left.
    area.view(1657).left(1651).right(1653)
        .overlay(9070, not found(mallet))
        .overlay(9071, not found(chassisComplete))
        .item(5280, chassisComplete, phaseReadyForPaint)
        .link(5286, go(1655)) // the office, in the hutch's middle bay
        .link(5287, go(1654)) // the roof
        .link(5288, say(remark::rabbit))
        .link(5299, go(1651))
        .link(5300, go(1653))
        .links({5301, 5302}, say(remark::hutch))
        .link(5303, say(remark::ground))
        .link(5828, say(remark::fence));

    // The hutch's roof, with the mallet on it.
    area.view(1654).back(1657)
        .overlay(9056, not found(mallet))
        .overlay(9057, not found(chassisComplete)) // its top, at the left edge
        .item(5281, mallet, phaseStart)
        .link(5282, leaves())
        .link(5283, say(remark::straw))
        .link(5284, say(remark::fence))
        .link(5285, say(remark::hutch));
}

/// The office in the side hutch, whose computer unlocks when every runaway rabbit has been counted.
void office(Area& area) {
    const auto logIn = [](const Actions& extras) {
        return when(allCollectiblesFound(), {sound("hack"), rewardCode(), extras}).otherwise(cutScene(11));
    };

    // The office bay, between a shed and the straw.
    area.view(1655).back(1657)
        .overlay(9065, not found(mallet))
        .overlay(9066, not found(gps))
        .overlay(9067, not found(antenna))
        .overlay(9068, not found(pedalsRacing)) // far off, in the alley
        .overlay(9069, allCollectiblesFound()) // the screen, unlocked
        .link(5269, bucket())
        .link(5270, collectible(21))
        .link(5271, go(1656)) // the desk
        .links({5272, 5276}, say(remark::shedWall))
        .link(5273, leaves())
        .link(5274, say(remark::straw))
        .link(5275, say(remark::fence))
        .links({5277, 6795}, say(remark::hutch))
        .link(5278, go(1654)) // the roof
        .link(5279, say(remark::ground));

    // The desk, with the computer.
    area.view(1656).back(1655)
        .overlays({9059, 9061}, not found(antenna))
        .overlays({9062, 9063, 9064}, allCollectiblesFound()) // the screen, unlocked
        .overlay(9060, not found(gps))
        .item(5262, gps, phaseEngineMods)
        .link(5263, {set(foundTMLogo2), logIn(achievement(14))}) // the screen, with the moth on it
        .item(5264, antenna, phaseEngineMods)
        .link(5265, logIn({})) // the case and the keyboard
        .link(5266, say(remark::rabbitFeed))
        .link(5267, say(remark::rabbit))
        .link(5268, say(remark::hutch));
}

/// The huddle of hutches by which one comes in from the paint yard.
void cluster(Area& area) {
    // The whole cluster, with the path to the garden at its left.
    area.view(1660).left(1666).right(1670)
        .overlay(9091, not found(tabletMount))
        .overlay(9092, not found(chassisComplete)) // far off, down the path
        .overlay(9093, not found(tabletMount))
        .overlay(9094, not found(chassisComplete))
        .overlay(9095, not found(tabletMount))
        .overlay(9096, not found(chassisComplete))
        .overlay(9097, found(tabletMount))
        .overlay(9098, never())
        .overlay(9100, always()) // a rabbit in its hutch
        .link(5258, go(1659)) // the hutch with the open door
        .link(5259, go(1661)) // the hutch with the USB stick
        .link(5260, go(1658)) // the fallen plant
        .links({5261, 5834}, go(1657)) // the path
        .links({5829, 5830, 5831}, leaves())
        .link(5832, say(remark::ground))
        .link(5833, say(remark::forest))
        .link(6807, say(remark::hutch));
}

void clusterUpClose(Area& area) {
    // A potted plant that has fallen over, with the tablet mount in the spill.
    area.view(1658).rightShift(1661).back(1660)
        .overlay(9072, not found(tabletMount))
        .overlay(9073, not found(radiatorPipe)) // far off, at the barrel
        .overlay(9074, not found(usbRadu)) // in the hutch at the right
        .overlays({9075, 9076, 9077, 9078, 9079}, not found(tabletMount))
        .overlay(9080, found(tabletMount))
        .link(5252, take(tabletMount, phaseEngineMods))
        .link(5253, leaves())
        .link(5254, bucket())
        .link(5255, say(remark::soil))
        .link(5256, say(remark::hutch))
        .link(5257, say(remark::ground));

    // Inside a hutch: the USB stick in the straw, and a runaway behind the lodger.
    area.view(1661).leftShift(1658).rightShift(1659).back(1660)
        .overlay(9083, always()) // the lodger
        .overlay(9084, not found(usbRadu))
        .overlays({9085, 9086}, always()) // its bowl
        .overlay(9087, found(usbRadu)) // in the same box as 9084
        .link(5246, say(remark::rabbit))
        .link(5247, take(usbRadu, phaseEngineMods))
        .link(5249, collectible(33))
        .link(5250, say(remark::hutch))
        .link(5251, say(remark::scrapHeap));

    // The same two rabbits, through the hutch's open door.
    area.view(1659).leftShift(1661).back(1660)
        .overlays({9081, 9082}, never())
        .link(5238, say(remark::rabbit))
        .link(5239, collectible(33))
        .links({5240, 5241}, say(3491)) // the door, and its gnawed latch
        .links({5243, 5244}, say(remark::hutch));
}

/// A hutch on wheels.
void mobileHutch(Area& area) {
    // The whole of it: its nose at the left, the cage in the middle, garden tools at the right.
    area.view(1666).left(1668).right(1660)
        .overlays({9114, 9115}, not found(lightsFogLamps))
        .overlays({9116, 9117, 9118}, not found(transmissionFluid))
        .overlay(9119, not found(steeringWheel))
        .link(5330, go(1664)) // the tools
        .link(5339, go(1665)) // the nose
        .link(5344, go(1662)) // the cage
        .link(5345, collectible(29))
        .link(5346, say(remark::hutch))
        .link(5347, go(1660))
        .link(5348, go(1668))
        .link(5349, container())
        .link(5350, say(remark::forest))
        .link(5351, say(remark::ground));

    // The nose, with a fog lamp on either side.
    area.view(1665).rightShift(1662).back(1666)
        .overlay(9111, not found(turboIntakes)) // far off, in the greenhouse
        .overlays({9112, 9113}, not found(lightsFogLamps))
        .item({5331, 5332}, lightsFogLamps, phaseMidGame)
        .link(5333, say(3110)) // a pitchfork, stuck in the ground
        .link(5334, say(remark::rabbitFeed))
        .link(5335, say(remark::hutch))
        .links({5336, 5337}, say(remark::forest))
        .link(5338, say(remark::ground));

    // The cage, with the transmission fluid hung up like a water bottle.
    area.view(1662).leftShift(1665).rightShift(1664).back(1666)
        .overlays({9102, 9103, 9104, 9105, 9106}, not found(transmissionFluid))
        .link(5340, collectible(28))
        .link(5341, say(remark::rabbit))
        .item(5342, transmissionFluid, phaseNewCarLowered)
        .link(5343, say(remark::hutch));
}

/// The tail end of the mobile hutch.
void gardenTools(Area& area) {
    // A wheelbarrow of garden tools, with the steering wheel among them.
    area.view(1664).leftShift(1662).back(1666)
        .overlay(9108, not found(steeringWheel))
        .overlay(9109, not found(transmissionFluid))
        .overlay(9110, not found(airHorn))
        .link(5322, go(1663)) // the hutch's roof
        .item(5323, steeringWheel, phaseEngineMods)
        .link(5324, {say(remark::moth), set(foundTMLogo4)})
        .link(5325, say(3108)) // the wheelbarrow and the tools
        .link(5326, container())
        .link(5327, say(remark::hutch))
        .link(5328, say(remark::forest))
        .link(5329, say(remark::ground));

    // The back of the hutch's roof, with the air horn standing on it.
    area.view(1663).back(1664)
        .overlay(9107, not found(airHorn))
        .item(5317, airHorn, phaseNewCarLowered)
        .link(5318, say(remark::sky))
        .link(5319, say(remark::forest))
        .link(5320, container())
        .link(5321, say(remark::hutch));
}

/// The paint yard as the rabbits see it.
void paintingArea(Area& area) {
    const Condition postStands = not found(lampPost);

    // The gate at the left, then the car and the forklift before the dumpster, and the container at the right.
    area.view(1668).left(1670).right(1666)
        .overlay(9122, not found(winchCompleted))
        .overlay(9123, postStands and not phaseReadyForPaint)
        .overlay(9124, not found(lightsFogLamps)) // on the mobile hutch, at the right edge
        .overlay(13455, found(torchCutter) and not phaseReadyForPaint)
        .overlay(9125, postStands and between(phaseReadyForPaint, phaseNewCarLowered))
        .overlays({9128, 9129}, postStands)
        .overlays({9130, 9131}, between(sandedCar, paintedCar))
        .overlay(9134, postStands and between(sandedCar, paintedCar))
        .overlays({9138, 9139}, between(paintedCar, paintedDetails))
        .overlay(9140, postStands and between(paintedCar, paintedDetails))
        .overlays({9147, 9149}, between(paintedDetails, phaseMidGame))
        .overlay(9152, postStands and between(paintedDetails, phaseMidGame))
        .overlay(9157, between(phaseMidGame, phaseNewCarLowered)) // the forklift with its forks raised
        .overlay(9158, between(phaseMidGame, installedChassis))
        .overlay(9161, postStands and between(phaseMidGame, installedChassis))
        .overlay(9164, between(installedChassis, installedTires))
        .overlay(9165, postStands and between(installedChassis, installedTires))
        .overlay(9169, between(installedTires, installedLED))
        .overlay(9173, between(installedLED, phaseNewCarLowered))
        .overlay(9178, postStands and between(installedLED, phaseNewCarLowered))
        .overlay(9179, between(phaseNewCarLowered, phaseGameOver)) // the painting area without the car
        .link(5186, go(1667)) // the container's roof
        .link(5187, go(1633)) // the gate
        .link(5188, paintYardForklift(1636))
        .link(5189, go(1670))
        .link(5190, go(1666))
        .link(5191, say(remark::ground))
        .link(5192, say(remark::sky))
        .link(6808, go(1636)); // the car's place

    // The container's roof, with the winch on it.
    area.view(1667).back(1636)
        .overlays({9120, 9121}, not found(winchCompleted))
        .item(5835, winchCompleted, towerHasBeenExplained)
        .link(5836, say(3112, "compressedair")) // an air compressor
        .link(5837, container())
        .link(5838, say(remark::forest));
}

/// The hutches along the shed's wall.
void wallHutches(Area& area) {
    // The whole wall: an alley at the left, barrels between the hutches, a window at the right.
    area.view(1670).left(1660).right(1668)
        .overlay(9191, not found(sprayDual))
        .overlay(9192, not found(radiatorPipe))
        .overlay(9193, not found(stencilKit))
        .overlays({9194, 9195}, not found(lightsHeadlightsRadu))
        .overlays({9196, 9197}, not found(pedalsRacing))
        .link(5194, bucket())
        .link(5195, go(1669)) // the alley
        .link(5211, go(1673)) // the window
        .link(5227, say(remark::rabbitFeed))
        .link(5228, go(1671)) // the hutches and barrels
        .link(5233, go(1668))
        .link(5234, go(1660))
        .link(5235, say(remark::shedWall))
        .link(5236, say(remark::ground))
        .link(5237, say(remark::sky));

    // The alley: three pedals on a shelf of boxes, and spray cans on the ground.
    area.view(1669).back(1670)
        .overlays({9181, 9182}, not found(pedalsRacing))
        .overlay(9183, not found(sprayDual))
        .overlay(9184, not found(pedalsRacing))
        .link(5196, collectible(22))
        .item({5197, 5198, 5199}, pedalsRacing, phaseEngineMods)
        .item(5200, sprayDual, phaseReadyForPaint)
        .links({5201, 5202, 5203, 5204}, say(remark::oddsAndEnds, "junk_rummage"))
        .link(5205, say(remark::shedWall))
        .link(5206, say(remark::rustyMetal));

    // The half-boarded window, with the stencil kit on its sill.
    area.view(1673).back(1670)
        .overlay(9190, not found(stencilKit))
        .item(5207, stencilKit, phaseCarFixed)
        .links({5208, 5209}, say(remark::planks))
        .link(5210, say(remark::shedWall));
}

/// The rabbits' water supply.
void barrels(Area& area) {
    const Actions barrel = say(remark::barrel, "barrelemptytouch");

    // The barrels between two hutches, each of which has a headlight for a lamp.
    area.view(1671).back(1670)
        .overlays({9187, 9188}, not found(lightsHeadlightsRadu))
        .overlay(9189, not found(radiatorPipe))
        .link(5218, collectible(30))
        .link(5219, go(1672)) // the spout
        .item({5220, 5221}, lightsHeadlightsRadu, phaseMidGame)
        .link(5222, collectible(31))
        .link(5223, barrel)
        .links({5224, 5225}, say(remark::hutch))
        .link(5226, say(remark::shedWall));

    // The spout, which is a radiator pipe. A rabbit sits on an upturned bucket beside it, and bites.
    area.view(1672).back(1671)
        .overlays({9185, 9186}, not found(radiatorPipe))
        .item(5212, radiatorPipe, phaseNewCarLowered)
        .link(5213, say(remark::rabbit, "sound_bite_4"))
        .link(5214, bucket())
        .link(5215, say(remark::hutch))
        .link(5216, barrel)
        .link(5217, say(remark::ground));
}

} // namespace

void hutchYard(Area area) {
    greenhouse(area);
    lookBack(area);
    sideHutch(area);
    office(area);
    cluster(area);
    clusterUpClose(area);
    mobileHutch(area);
    gardenTools(area);
    paintingArea(area);
    wallHutches(area);
    barrels(area);
}

} // namespace story::areas
