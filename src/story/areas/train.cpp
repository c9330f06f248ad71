#include "story/areas/shared_steps.h"

// Two railway cars made into a workshop, where Wren builds the engine and puts it into the car.
// The rear car's ring, turning right: the deck 1727, the shelves 1730, the way out 1729, the view 1732.
// The front car's ring: the engine stand 1733 and the car's nose 1740.
namespace story::areas {
namespace {

constexpr MessageId engineFirst = 3474;
constexpr MessageId engineHoisted = 3495;

/// The engine is fitted like any other part, but its two taps are in two views. This is the one at the stand.
Step hoistEngine() {
    const Actions hoist{itemSound(), useUp(chainAndHook), set(installedEngine), hold(impactWrench), say(engineHoisted)};
    return {installedEngine, when(held(chainAndHook), hoist).otherwise(say(3470))};
}

/// The second tap, under the hood.
Step secureEngine() {
    return {installedEngineSecured,
        when(not installedEngine, say(engineFirst))
        .orWhen(held(impactWrench), {set(installedEngineSecured), itemSound(), objective(401), say(remark::done)})
        .otherwise(say(remark::needsImpactWrench))};
}

/// The rear car's open half.
void rearDeck(Area& area) {
    // Along the train's open deck. While the engine is being built the car stands here, with the engine beyond it.
    area.view(1727).left(1732).right(1730)
        .overlay(9409, between(mountedEngine, installedTurboIntakes)) // the engine, stage by stage
        .overlays({9410, 9411}, between(installedTurboIntakes, installedTurboCooler))
        .overlays({9412, 9413}, between(installedTurboCooler, installedBlower))
        .overlay(9414, between(installedBlower, installedEngine))
        .overlay(9415, phaseEndGame or not phaseEngineMods) // the deck without the car
        .links({5390, 6792}, go(1732))
        .link(5391, go(1730))
        .link(5392, between(phaseEngineMods, phaseEndGame), say(remark::racer))
        .link(5393, go(1733)) // the engine stand
        .link(5394, say(remark::ground))
        .link(5395, say(remark::sky))
        .link(5396, say(remark::forest));

    // The view over the yard, with the catapult in the distance.
    area.view(1732).left(1729).right(1727)
        .overlay(9418, between(openGate, clearedDebris)) // the debris on the catapult's site
        .overlay(9420, not found(hoodRadu))
        .overlay(9421, between(openGate, clearedDebris))
        .overlay(9422, between(phaseEngineMods, phaseEndGame)) // the car
        .overlay(9424, between(installedLampPost, phaseGameOver)) // a flag, and then the catapult as it is built
        .overlays({9427, 9428}, between(installedLampPost, installedWinch))
        .overlay(9429, between(installedWinch, installedShoppingCart))
        .overlays({9430, 9433}, between(installedWinch, phaseGameOver))
        .overlay(9435, between(installedShoppingCart, installedWasherDryer))
        .overlay(9441, unloadedSince(installedWasherDryer)) // the catapult, unloaded
        .overlay(9446, between(installedToilet, knockedDownTower)) // the catapult, loaded
        .link(5422, go(1729))
        .links({5423, 5424}, go(1727))
        .link(5425, say(3452)); // the yard
}

/// The rear car's roofed half.
void rearWorkshop(Area& area) {
    // The way out, with the stairs going down.
    area.view(1729).left(1730).right(1732)
        .overlay(9416, between(knockedDownTower, phaseGameOver)) // where the tower stood
        .link(5355, go(1718, "stairs")) // the stairs
        .link(5365, go(1728)) // the calendar
        .link(5366, go(1730))
        .link(5367, go(1732))
        .link(5368, say(remark::sky))
        .link(5369, say(remark::container, "metalthud"));

    // A calendar with a picture of Ember Rider, on the steel wall.
    area.view(1728).back(1729)
        .link(5363, {say(3494), otherGame("qzv.brev")})
        .link(5364, say(remark::container, "metalthud"));

    // The shelves of small parts.
    area.view(1730).left(1727).right(1729)
        .overlay(9417, between(phaseEngineMods, phaseEndGame)) // the car
        .link(5370, go(1729))
        .links({5371, 5372, 5382, 5383, 5384, 5385, 5386, 5387}, say(remark::smallParts))
        .link(5373, go(1731)) // the left bay
        .link(5381, go(1727))
        .link(5388, say(remark::shelving))
        .link(5389, say(remark::container));

    // The workshop's left bay: a locomotive's cab fittings, still live.
    area.view(1731).right(1741).back(1730)
        .link(5374, collectible(26))
        .link(5375, say(3129)) // the driver's levers and gauges
        .link(5376, say(3130, "electricpanel")) // a sparking fuse panel
        .link(5377, say(3131, "fire")) // a pot-bellied stove, lit
        .link(5378, say(remark::cupboard))
        .link(5379, say(remark::machinery, "metalthud"))
        .link(5380, say(remark::trainWall, "metalthud"));
}

/// The front car, from the engine stand.
void frontCar(Area& area) {
    // The engine stand.
    area.view(1733).left(1740).right(1740)
        .overlay(9470, between(installedRadiatorPipe, installedRadiator))
        .overlay(9471, between(installedBelt, installedRadiator))
        .overlay(9472, between(installedRadiator, installedOilCooler))
        .overlays({9473, 9474}, between(installedOilCooler, installedTurboIntakes))
        .overlay(9475, between(installedTurboIntakes, installedTurboCooler))
        .overlay(9476, between(installedTurboCooler, installedMAF))
        .overlay(9477, between(installedMAF, installedBlower))
        .overlay(9478, between(installedBlower, installedEngine))
        .overlay(9479, installedEngine or not mountedEngine) // the empty stand
        .link(5405, go(1734)) // the shelves
        .links({5420, 6096}, go(1740))
        .link(5421, say(remark::oilCan, "barrelemptytouch"))
        .link(6095, between(phaseEngineMods, installedEngine), chain({
            use(engine, mountedEngine).usedUp().completes(391).orSay(3472)},
            go(1736)))
        .link(6097, say(3473)) // the engine stand
        .link(6098, say(remark::machinery, "metalthud"))
        .link(6099, say(remark::sky));

    // The shelves beside the engine stand.
    area.view(1734).back(1733)
        .links({5397, 5398, 5399}, say(remark::smallParts))
        .link(5400, say(remark::cupboard))
        .link(5401, say(remark::toolChest))
        .link(5402, say(remark::machinery, "metalthud"))
        .link(5403, say(remark::shelving))
        .link(5404, say(remark::container, "metalthud"));
}

/// The front car, looking back.
void frontWorkshop(Area& area) {
    // Back along the train, with the car's nose at the right.
    area.view(1740).left(1733).right(1733)
        .overlay(9503, between(installedEngine, phaseEndGame)) // the engine is in, and its chain lies on the hood
        .overlay(9504, phaseEndGame or not phaseEngineMods) // the deck without the car
        .link(5352, go(1739, "trunkopen")) // the hood
        .link(5353, say(remark::racer))
        .link(5354, go(1729)) // the way out
        .link(5406, go(1733))
        .link(5407, go(1741)) // the right bay
        .link(5408, say(remark::toolChest))
        .link(5409, say(remark::forest))
        .link(5410, say(remark::ground))
        .link(5411, say(remark::container, "metalthud"));

    // The workshop's right bay.
    area.view(1741).left(1731).back(1740)
        .link(5412, say(remark::barrel, "barrelemptytouch"))
        .links({5413, 5414, 5415}, say(remark::junk, "metalPipes"))
        .link(5416, say(3136, "vendingmachine")) // a soda machine
        .link(5417, say(remark::cupboard))
        .link(5418, say(remark::machinery, "metalthud"))
        .link(5419, say(remark::trainWall, "metalthud"));
}

/// The work on the stand.
void engineBuilding(Area& area) {
    // The front of the engine: the belt, then the radiator pipe.
    area.view(1735).back(1736)
        .overlays({9447, 9448}, between(removedBelt, installedBelt))
        .overlays({9449, 9450, 9451}, between(installedBelt, phaseEndGame))
        .overlay(9454, between(installedRadiatorPipe, phaseEndGame))
        .link(6089, chain({
            use(hand, removedBelt).completes(392).orSay(3453),
            fit(engineBelt, installedBelt).securedWith(wrench).completes(393).placed(3455).orSay(3454),
            fit(radiatorPipe, installedRadiatorPipe).securedWith(drill).completes(394).placed(3457).orSay(3456)}))
        .link(6090, say(remark::shelving))
        .link(6091, say(remark::ground));

    // The engine on its stand. Six parts go on, and then it is hoisted into the car.
    area.view(1736).back(1733)
        .overlays({9456, 9457}, between(removedBelt, installedBelt))
        .overlays({9458, 9459}, between(installedBelt, installedRadiatorPipe))
        .overlays({9460, 9461, 9462}, between(installedRadiatorPipe, installedRadiator))
        .overlay(9463, between(installedRadiator, installedOilCooler))
        .overlay(9464, between(installedOilCooler, installedTurboIntakes))
        .overlay(9465, between(installedTurboIntakes, installedTurboCooler))
        .overlay(9466, between(installedTurboCooler, installedMAF))
        .overlay(9467, between(installedMAF, installedBlower))
        .overlay(9468, between(installedBlower, installedEngine))
        .overlay(9469, installedEngine or not phaseEngineMods) // the empty stand
        .link(6092, chain({
            needs(installedRadiatorPipeSecured).orElse(go(1735)),
            fit(radiator, installedRadiator).securedWith(impactWrench).completes(395).placed(3459).orSay(3458),
            fit(oilCooler, installedOilCooler).securedWith(wrench).completes(396).placed(3461).orSay(3460),
            fit(turboIntakes, installedTurboIntakes).securedWith(impactWrench).completes(397)
                .placed(3463).orSay(3462),
            fit(engineCooler, installedTurboCooler).securedWith(drill).completes(398).placed(3465).orSay(3464),
            fit(massAirFlowSensor, installedMAF).securedWith(wrench).completes(399).placed(3467).orSay(3466),
            fit(engineBlower, installedBlower).securedWith(impactWrench).completes(400).placed(3469).orSay(3468),
            hoistEngine()},
            say(engineHoisted)))
        .link(6093, say(remark::shelving))
        .link(6094, say(remark::machinery));
}

/// The work under the hood. The middle sends the player to either side when its turn has come.
void engineBay(Area& area) {
    // Under the car's hood.
    area.view(1739).leftShift(1737).rightShift(1738).back(1740, "trunkclose")
        .overlay(9487, between(installedEngine, phaseEndGame))
        .overlay(9488, between(installedEngine, installedNOS))
        .overlays({9489, 9490}, between(installedEngine, phaseEndGame))
        .overlay(9491, between(installedNOS, installedCoolantContainer))
        .overlay(9496, between(installedCoolantContainer, installedBattery))
        .overlay(9500, between(installedBattery, phaseEndGame))
        .link(6105, chain({
            secureEngine(),
            use(sparkPlugs, installedSparkPlugs).usedUp().completes(402).orSay(3497),
            use(fuelInjectors8, installedFuelInjectors).usedUp().completes(403).orSay(3498),
            needs(installedNOSSecured).orElse(go(1737)),
            use(transmissionFluid, installedTransmissionFluid).usedUp().completes(405).orSay(3500),
            fit(fluidContainer, installedCoolantContainer).securedWith(drill).completes(406).placed(3505).orSay(3501),
            use(fluidRadiator, installedCoolant).usedUp().completes(407).orSay(3502),
            use(washerFluidYellow, installedWindshieldFluid).usedUp().completes(408).orSay(3503),
            needs(installedBatterySecured).orElse(go(1738)),
            use(fluidOilSynthetic, installedOil).usedUp().completes(410).orSay(3506),
            needs(takePictures7).orSay(3486)},
            say(3507, "enginetuned")))
        .link(6106, go(1738))
        .link(6107, go(1737));

    // The left of the engine bay, where the nitrous bottle goes.
    area.view(1737).rightShift(1739).back(1739)
        .overlays({9480, 9481, 9482}, between(installedEngine, installedNOS))
        .overlay(9483, between(installedNOS, phaseEndGame))
        .link(6101, chain({
            needs(installedEngineSecured).orSay(engineFirst),
            fit(nos, installedNOS).securedWith(wrench).completes(404).placed(3478).orSay(3477)}));

    // The right of the engine bay, where the battery goes.
    area.view(1738).leftShift(1739).back(1739)
        .overlays({9484, 9485}, between(installedEngine, installedBattery))
        .overlay(9486, between(installedBattery, phaseEndGame))
        .link(6100, chain({
            needs(installedCoolant).orSay(3479),
            fit(battery, installedBattery).securedWith(wrench).completes(409).placed(3476).orSay(3475)}));
}

} // namespace

void train(Area area) {
    rearDeck(area);
    rearWorkshop(area);
    frontCar(area);
    frontWorkshop(area);
    engineBuilding(area);
    engineBay(area);
}

} // namespace story::areas
