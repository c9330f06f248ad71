#include "story/areas/shared_steps.h"

// Where the game begins. Wren lets the car down from the crane and strips it, and the forklift takes it away.
// The ring, turning right: the crane 1548, the crusher 1553, the sorting area 1573, the semi 1567, the gate 1561.
namespace story::areas {
namespace {

/// The crane, from the hanging car to the magnet's switch. Notes lead the way until the mirrors are off.
void crane(Area& area) {
    // The car on the magnet, from below.
    area.view(1547).back(1548)
        .overlay(8322, between(phaseStart, dropRadu))
        .hook(when(not dropRadu and not found(drill), note(-100, -80, 4144, down, right)))
        .link(4939, not dropRadu, say(3278))
        .link(4940, go(1543))
        .link(4941, say(remark::forest))
        .link(4942, say(remark::sky));

    // The ladder, with the wrench on a rung.
    area.view(1543).back(1548)
        .overlays({8303, 8304, 8305, 8306}, not found(wrench))
        .hook(when(not found(wrench), note(400, -220, 4150, down, left))
              .orWhen(not dropRadu, note(-400, 150, 4151, up, right))
              .orWhen(not removedMirrors, note(-160, 0, 4152, down, right)))
        .item(4950, wrench, phaseStart)
        .links({4951, 4952}, go(1542, "ladder"))
        .link(4953, say(3057, "metalthud"))
        .link(4954, say(remark::sky));

    // The cab, with the clearing beyond its window.
    area.view(1542).back(1543, "ladder")
        .overlay(11109, between(dropRadu, phaseGameOver))
        .overlays({11138, 11181}, between(dropRadu, phaseCarFixed))
        .overlay(11153, not found(speakersRear) and dropRadu)
        .overlay(11209, not found(lightDome) and dropRadu)
        .overlay(11219, not found(keyUgly) and dropRadu)
        .overlay(11222, not found(drill) and not dropRadu)
        .overlay(11227, not found(sparkPlugs) and dropRadu)
        .overlay(11230, not found(speakersSide) and dropRadu)
        .overlay(11232, not found(policeScannerRed) and phaseCarFixed)
        .hook(when(not dropRadu, note(240, -50, 4153, down, left))
              .orWhen(not removedMirrors, note(-160, 0, 4154, down, right)))
        .link(4943, when(not dropRadu, {milestone(1), set(dropRadu), sound("sound_tank_hit2"), say(3280)})
                    .otherwise(say(3279)))
        .link(4945, take(policeScannerRed, phaseEngineMods))
        .link(4948, when(dropRadu, say(3577)).otherwise(say(3576)))
        .link(4949, say(remark::crane));

    // The whole crane, with the car above or before it.
    const Condition carIsHere = between(dropRadu, phaseCarFixed);
    const auto toCar = [](const Actions& closer) {
        return when(carIsStripped(), say(3480)).otherwise(closer);
    };
    area.view(1548).left(1561).right(1553).up(1547)
        .overlays({8323, 8324}, between(phaseStart, dropRadu))
        .overlay(8325, between(removedMirrors, fixedDoor))
        .overlays({8326, 8327}, between(fixedDoor, phaseCarFixed))
        .overlay(8329, between(fixedHood, phaseCarFixed))
        .overlay(8331, between(fixedTrunk, phaseCarFixed))
        .overlay(8335, phaseCarFixed)
        .hook(when(not dropRadu, note(-300, 140, 4144, up, right))
              .orWhen(dropRadu and not removedMirrors, note(-300, -150, 4157, down, right)))
        .link(4962, carIsHere, toCar(go(1544)))
        .link(4968, carIsHere, toCar(go(1546)))
        .link(4975, carIsHere, toCar(go(1545, "trunkopen")))
        .link(4976, carIsHere, toCar(go(1541)))
        .link(4977, not dropRadu, go(1547))
        .link(4978, go(1543))
        .link(4979, go(1559))
        .link(4980, go(1553))
        .link(4981, say(remark::ground))
        .link(4982, say(remark::junk))
        .link(4983, say(remark::sky))
        .link(6424, go(1561));
}

/// The four sides of the car, once it is on the ground.
void stripping(Area& area) {
    // The door: first the mirrors, then the door itself.
    area.view(1544).leftShift(1546).rightShift(1541).back(1548)
        .overlay(8307, between(removedMirrors, fixedDoor))
        .overlays({8308, 8309}, between(fixedDoor, fixedHood))
        .overlay(8310, between(fixedHood, phaseCarFixed))
        .hook(when(removedMirrors and not finishedTutorial, {note(-330, 50, 4155, down, right), set(finishedTutorial)})
              .orWhen(not removedMirrors and held(wrench), note(250, -160, 4149, down, left))
              .orWhen(not removedMirrors and not held(wrench), note(100, 0, 4148, down, right)))
        .link(4956, go(1546))
        .link(4957, chain({
            use(wrench, removedMirrors).also(achievement(1)).completes(333).untilFound(3285).orSay(3292),
            use(wrench, fixedDoor).completes(334).orSay(3287)}))
        .link(4959, say(remark::fence))
        .link(4960, say(remark::ground))
        .link(4961, say(remark::projectCar));

    // The front: hood, headlights and grill, which opens the way to the engine.
    area.view(1546).up(1545).rightShift(1544).back(1548)
        .overlays({8317, 8318}, between(fixedHood, removedHeadlights))
        .overlay(8319, between(removedHeadlights, removedGrill))
        .overlay(8320, between(removedGrill, removedEngine))
        .overlay(8321, between(removedEngine, phaseCarFixed))
        .hook(when(not removedMirrors, note(160, -100, 4156, down, right)))
        .link(5982, chain({
            needs(fixedDoor).orSay(4086),
            use(wrench, fixedHood).completes(335).untilFound(3291).orSay(3292),
            use(drill, removedHeadlights).completes(336).untilFound(3289).orSay(3302),
            use(drill, removedGrill).completes(337).untilFound(3289).orSay(3302)},
            go(1545, "trunkopen")))
        .link(5983, say(remark::projectCar))
        .link(5984, say(remark::scrapHeap));

    // The engine bay.
    area.view(1545).rightShift(1544).back(1548, "trunkclose")
        .overlays({8311, 8312}, between(removedMirrors, phaseCarFixed))
        .overlays({8314, 8316}, between(removedEngine, phaseCarFixed))
        .hook(when(not removedMirrors, note(160, -100, 4156, down, right)))
        .link(4973, chain({
            needs(fixedHood and removedHeadlights and removedGrill).orSay(4087),
            use(chainAndHook, removedEngine).completes(340).untilFound(3304).orSay(3305)}))
        .link(4974, say(remark::projectCar));

    // The back: the trunk lid, then the plate.
    area.view(1541).leftShift(1544).back(1548)
        .overlays({8288, 8289}, between(fixedHood, phaseCarFixed))
        .overlay(8291, between(fixedTrunk, removedPlate))
        .overlay(8293, between(removedPlate, phaseCarFixed))
        .hook(when(not removedMirrors, note(-150, -80, 4156, down, left)))
        .link(5977, chain({
            needs(fixedTrunk).orSay(3293),
            use(drill, removedPlate).completes(339).untilFound(3289).orSay(3302)}))
        .link(5978, chain({
            needs(removedMirrors).orSay(4086),
            use(wrench, fixedTrunk).completes(338).untilFound(3290).orSay(3292)}))
        .link(5979, say(remark::projectCar))
        .link(5980, say(remark::ground))
        .link(5981, say(remark::junk));
}

/// The crusher, with a doomed car in its jaws and the engine hoist beside it.
void crusher(Area& area) {
    // The whole crusher.
    area.view(1553).left(1548).right(1573)
        .overlay(8342, between(fixedTrunk, phaseCarFixed)) // the coupe's tail at the left edge, its trunk lid fixed
        .overlay(8343, removedEngine) // the old engine under the hoist
        .overlay(8344, not dropRadu or phaseCarFixed) // the left edge without the coupe
        .hook(when(not removedMirrors, note(-160, -50, 4156, down, left)))
        .link(4999, go(1552)) // the hoist
        .link(5000, go(1551)) // the doomed car
        .link(5001, go(1548))
        .link(5002, go(1573))
        .link(5003, say(remark::crusher))
        .link(5004, say(remark::ground))
        .link(5005, say(remark::sky));

    // The doomed car from the side, between the jaws, its doors gone.
    area.view(1551).back(1553)
        .overlay(8338, not found(impactWrench))
        .overlay(8339, not found(nosSwitch))
        .link(4986, go(1549)) // back seat
        .link(4989, go(1550)) // front seat
        .link(4990, say(remark::wreck)) // its nose
        .links({4991, 4992}, say(remark::crusherJaws))
        .link(4993, say(remark::wreck, "metalthud"));

    // Its back seat.
    area.view(1549).back(1551)
        .overlay(8336, not found(impactWrench))
        .item(4984, impactWrench, phaseStart)
        .link(4985, say(remark::wreck, "metalthud"));

    // Its front seat, with the switch on the dashboard.
    area.view(1550).back(1551)
        .overlay(8337, not found(nosSwitch))
        .item(4987, nosSwitch, phaseEngineMods)
        .link(4988, say(remark::wreck, "metalthud"));

    // The hoist with its chain and hook, before the crusher's flank.
    area.view(1552).back(1553)
        .overlays({8340, 8341}, removedEngine) // the old engine under the hook
        .link(4994, removedEngine, say(3481, "metalthud"))
        .link(4995, take(chainAndHook, phaseStart))
        .link(4996, go(1551)) // the doomed car's tail
        .link(4997, say(remark::ground))
        .link(4998, say(remark::crusher));
}

/// The locked gate to the scrap pile. Only a tap on the padlock turns the key.
void gate(Area& area) {
    const Condition gateIsShut = between(phaseStart, openGate);

    // The gate between the car seats and the wrecks, with the tower and the catapult beyond the fence.
    area.view(1561).left(1567).right(1548)
        .overlay(8364, not found(lightDome))
        .overlay(8365, not found(sparkPlugs))
        .overlay(8366, not found(mirrorsGreen))
        .overlays({8367, 8368, 8369, 8370}, gateIsShut)
        .overlay(8371, not knockedDownTower) // the standing tower
        .overlays({8372, 8373, 8374}, between(installedLampPost, installedWasherDryer)) // the catapult's bare arm
        .overlay(8375, between(installedWasherDryer, phaseGameOver)) // the finished catapult
        .hook(when(not removedMirrors, note(160, -60, 4156, down, right)))
        .link(4898, go(1556)) // the car seats
        .link(4916, go(1559)) // the wrecks
        .link(4917, go(1567))
        .link(4924, go(1557)) // the gate
        .link(4925, between(towerHasBeenExplained, knockedDownTower), say(remark::towerFar))
        .link(4926, between(installedLampPost, knockedDownTower), say(remark::catapult))
        .link(4929, go(1548))
        .link(4930, say(remark::ground))
        .link(4931, say(remark::sky));

    // The gate, close.
    const Step haveKey = needs(found(keyUgly)).orElse(say(3276, "lockeddoor"));
    const Step itIsTime = needs(phaseReadyForPaint).orSay(3275);
    const Actions stillLocked = say(3277, "lockeddoor");
    const Step unlock =
        use(keyUgly, openGate).usedUp().also(sound("doorouthouseoclose")).completes(352).closing(say(3284))
            .orElse(stillLocked);
    area.view(1557).back(1561)
        .overlays({8357, 8358}, gateIsShut)
        .link(4918, not openGate, chain({haveKey, itIsTime, unlock}, {})) // the padlock
        .link(4919, when(openGate, go(1610, "doorouthouseoclose")).otherwise(chain({haveKey, itIsTime}, stillLocked)))
        .link(4920, say(remark::fence))
        .link(4921, say(remark::junk))
        .link(4922, say(remark::sky))
        .link(4923, say(remark::ground));
}

/// Two bench seats that stand in the open, left of the gate.
void carSeats(Area& area) {
    // Both seats, with the boat's bow behind them and the gate at the right.
    area.view(1556).back(1561)
        .overlay(8351, not found(sparkPlugs))
        .overlay(8352, not found(lightDome))
        .overlay(8354, not found(sparkPlugs))
        .overlay(8356, between(phaseStart, openGate)) // the shut gate
        .link(4887, go(1555)) // the front seat's cushion
        .link(4890, go(1554)) // the back seat's cushion
        .link(4891, say(3314, "metalthud")) // a wheel rim that serves as a fire pit
        .links({4892, 4893}, say(remark::tornSeats))
        .link(4894, say(remark::motorbike, "bike"))
        .link(4895, say(remark::fence))
        .link(4896, say(remark::boat))
        .link(4897, say(remark::ground))
        .link(6804, go(1557)); // the gate

    // The back seat.
    area.view(1554).back(1556)
        .overlay(8345, not found(lightDome))
        .item(4888, lightDome, phaseEngineMods)
        .link(4889, say(remark::tornSeats));

    // The front seat, with spark plugs strewn over it.
    area.view(1555).back(1556)
        .overlays({8346, 8347, 8348, 8349}, not found(sparkPlugs))
        .item({4882, 4883, 4884, 4885}, sparkPlugs, phaseNewCarLowered)
        .links({5814, 5815}, say(remark::tornSeats))
        .link(5816, say(remark::ground));
}

/// The wrecks between the gate and the crane.
void wrecks(Area& area) {
    // The nearest wreck from the side, with the crane's ladder at the right.
    area.view(1559).back(1561)
        .overlays({8361, 8362}, not found(wrench))
        .overlay(8363, not found(mirrorsGreen))
        .link(4909, go(1558)) // its open door
        .link(4910, go(1560)) // its front wheel well
        .link(4912, go(1543)) // the ladder
        .link(4913, say(remark::junk))
        .link(4914, say(remark::ground))
        .link(4915, say(remark::sky))
        .link(6803, say(remark::wreck, "metalthud"));

    // Its front seats.
    area.view(1558).back(1559)
        .overlay(8359, not found(brakeLinesRed))
        .item(4899, brakeLinesRed, phaseReadyForPaint)
        .link(4900, say(remark::deadDashboard, "brokencar"))
        .link(4901, say(remark::gearLever))
        .links({4902, 4903}, say(remark::tornSeats))
        .link(4904, say(remark::wreck));

    // Its empty wheel well.
    area.view(1560).back(1559)
        .overlay(8360, not found(mirrorsGreen))
        .link(4905, collectible(8))
        .item(4906, mirrorsGreen, phaseMidGame)
        .link(4907, say(remark::ground))
        .link(4908, say(remark::wreck, "metalthud"));
}

/// The semi, and the ATV that is parked beside it.
void semi(Area& area) {
    // From left to right: the semi, the ATV, the boat.
    area.view(1567).left(1573).right(1561)
        .overlays({8390, 8391, 8392, 8393}, not found(speakersRear))
        .overlay(8394, not found(massAirFlowSensor))
        .links({5043, 5976}, go(1569)) // under the semi
        .link(5051, go(1568)) // its cab
        .link(5070, go(1563)) // the ATV
        .link(5071, go(1566)) // the boat
        .link(5072, say(remark::truck))
        .link(5075, go(1561))
        .links({5076, 5975}, say(remark::ground))
        .link(5077, say(remark::sky));

    // The cab through its open door, with the sensor on the seat.
    area.view(1568).back(1567)
        .overlay(8384, not found(massAirFlowSensor))
        .link(5044, collectible(9))
        .item(5045, massAirFlowSensor, phaseNewCarLowered)
        .link(5046, say(remark::junk))
        .links({5047, 5048}, say(remark::truckFittings)) // exhaust stack, fuel tank
        .link(5049, say(remark::ground))
        .link(5050, say(remark::truck));

    // Under the semi.
    area.view(1569).rightShift(1563).back(1567)
        .overlays({8388, 8389}, not found(speakersRear))
        .item({5036, 5037}, speakersRear, phaseEngineMods)
        .links({5038, 5041}, say(remark::truckFittings)) // air tank, axle and wheel
        .link(5042, say(remark::truck, "metalthud"));

    // The ATV.
    area.view(1563).leftShift(1569).rightShift(1566).back(1567)
        .overlay(8377, not found(keyUgly))
        .link(5067, go(1562)) // handlebars
        .link(5068, go(1566)) // the boat's stern
        .link(5069, say(remark::atv, "bike"));

    // Its ignition, where the key to the gate hangs.
    area.view(1562).back(1563)
        .overlay(8376, not found(keyUgly))
        .link(5064, take(keyUgly, phaseCarFixed))
        .link(5065, say(remark::ground))
        .link(5066, say(remark::atv, "bike"));
}

void boat(Area& area) {
    // The boat, with the tower far behind its bow.
    area.view(1566).leftShift(1563).back(1567)
        .overlay(8380, not found(speakersSide))
        .overlay(8381, between(phaseStart, knockedDownTower)) // the standing tower
        .link(5055, go(1564)) // cabin
        .link(5056, go(1565)) // hold, through a hole in the hull
        .link(5057, when(knockedDownTower, say(remark::sky)).otherwise(say(remark::towerFar)))
        .links({5058, 5060}, say(remark::ground))
        .link(5059, say(remark::sky))
        .link(5061, say(remark::boat));

    // The cabin, with a scrap heap beyond its window.
    area.view(1564).back(1566)
        .overlay(8378, not found(drill))
        .item(5052, drill, phaseStart)
        .link(5053, say(remark::scrapHeap))
        .link(5054, say(remark::boat));

    // The hold.
    area.view(1565).back(1566)
        .overlay(8379, not found(speakersSide))
        .item(5062, speakersSide, phaseEngineMods)
        .link(5063, say(remark::boat));
}

/// Where the clearing meets the sorting yard, and the forklift waits for its keys.
void sortingArea(Area& area) {
    // The heap of plastics, the way into the sorting yard under its tin roof, and the forklift.
    area.view(1573).left(1553).right(1567)
        .overlay(8402, not found(kitChrome))
        .overlay(8403, not found(winchCompleted))
        .overlay(8404, between(phaseCarFixed, phaseGameOver)) // junk, where the forklift stood
        .hook(when(not phaseCarFixed and removedEngine, note(-80, -100, 2818, down, right)))
        .link(5027, go(1572)) // the heap
        .link(5028, go(1553))
        .link(5030, forkliftToTheLift(say(remark::junk)))
        .link(5031, go(1679)) // into the sorting yard
        .link(5032, go(1567))
        .link(5033, say(remark::ground))
        .link(5034, say(remark::tinRoof))
        .link(5035, say(remark::forest));

    // The heap of plastics and bottles.
    area.view(1572).back(1573)
        .overlay(8400, not found(fluidContainer))
        .overlay(8401, not found(keysTractorTruck))
        .link(5011, go(1571)) // the keys
        .link(5018, go(1570)) // the container
        .links({5019, 5020}, say(remark::oddsAndEnds, "junk_rummage"))
        .links({5021, 5022, 5023}, say(remark::bottles))
        .link(5024, say(remark::plasticBales))
        .link(5025, say(remark::scrapHeap))
        .link(5026, say(remark::ground));

    // The container, at the foot of the bales.
    area.view(1570).back(1572)
        .overlay(8396, not found(fluidContainer))
        .link(5012, collectible(10))
        .item(5013, fluidContainer, phaseNewCarLowered)
        .link(5014, say(remark::oddsAndEnds, "junk_rummage"))
        .link(5015, say(remark::bottles))
        .link(5016, say(remark::plasticBales))
        .link(5017, say(remark::ground));

    // The forklift's keys, dropped among the bottles.
    area.view(1571).back(1572)
        .overlay(8399, not found(keysTractorTruck))
        .item(5006, keysTractorTruck, phaseStart)
        .links({5007, 5008, 5009}, say(remark::bottles))
        .link(5010, say(remark::ground));
}

} // namespace

void crusherClearing(Area area) {
    crane(area);
    stripping(area);
    crusher(area);
    gate(area);
    carSeats(area);
    wrecks(area);
    semi(area);
    boat(area);
    sortingArea(area);
}

} // namespace story::areas
