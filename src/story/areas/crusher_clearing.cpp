#include "story/areas/areas.h"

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
        return when(fixedDoor and removedEngine and fixedTrunk and removedPlate and takePictures1, say(3480))
            .otherwise(closer);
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
            use(wrench, removedMirrors).also(achievement(1)).completes(333).missing(3285).orSay(3292),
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
            use(wrench, fixedHood).completes(335).missing(3291).orSay(3292),
            use(drill, removedHeadlights).completes(336).missing(3289).orSay(3302),
            use(drill, removedGrill).completes(337).missing(3289).orSay(3302)},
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
            use(chainAndHook, removedEngine).completes(340).missing(3304).orSay(3305)}))
        .link(4974, say(remark::projectCar));

    // The back: the trunk lid, then the plate.
    area.view(1541).leftShift(1544).back(1548)
        .overlays({8288, 8289}, between(fixedHood, phaseCarFixed))
        .overlay(8291, between(fixedTrunk, removedPlate))
        .overlay(8293, between(removedPlate, phaseCarFixed))
        .hook(when(not removedMirrors, note(-150, -80, 4156, down, left)))
        .link(5977, chain({
            needs(fixedTrunk).orSay(3293),
            use(drill, removedPlate).completes(339).missing(3289).orSay(3302)}))
        .link(5978, chain({
            needs(removedMirrors).orSay(4086),
            use(wrench, fixedTrunk).completes(338).missing(3290).orSay(3292)}))
        .link(5979, say(remark::projectCar))
        .link(5980, say(remark::ground))
        .link(5981, say(remark::junk));
}

} // namespace

void crusherClearing(Area area) {
    crane(area);
    stripping(area);
}

} // namespace story::areas
