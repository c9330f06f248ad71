#include "story/areas/shared_steps.h"

// The stranded ferry, on whose deck the car gets its body parts.
// The ring, turning right: the boats 1586, the deck 1592, the boxcars 1589, the scrap pile's side 1602.
namespace story::areas {
namespace {

Condition carIsOnDeck() {
    return between(phaseNewCarLowered, phaseEngineMods);
}

/// A fitted part shows for as long as the car stays on the deck.
Condition onTheCar(Flag installed) {
    return between(installed, phaseEngineMods);
}

void boats(Area& area) {
    // The boats, with the catapult's site at the left.
    area.view(1586).left(1602).right(1592)
        .overlay(8445, between(openGate, clearedDebris)) // the debris on the site
        .overlay(8451, between(installedLampPost, installedWinch))
        .overlays({8454, 8458}, between(installedWinch, installedShoppingCart))
        .overlays({8460, 8461}, between(installedShoppingCart, installedWasherDryer))
        .overlays({8465, 8467}, unloadedSince(installedWasherDryer))
        .overlays({8469, 8471}, between(installedToilet, knockedDownTower))
        .link(4863, go(1610)) // the catapult's site
        .link(4874, go(1587)) // the boats
        .link(4875, go(1602))
        .link(4876, say(remark::barrel, "barrelemptytouch"))
        .link(4877, say(remark::gasCylinder))
        .link(4878, say(remark::shack))
        .link(4879, say(remark::crane))
        .link(4880, say(remark::sky))
        .link(4881, say(remark::ground));

    // The boats, close.
    area.view(1587).back(1586)
        .link(4864, collectible(13))
        .links({4865, 4870}, say(remark::boat))
        .link(4866, say(remark::gasCylinder))
        .links({4867, 4868}, say(remark::rustyMetal))
        .link(4869, say(remark::barrel, "barrelemptytouch"))
        .link(4871, say(remark::shack))
        .link(4872, say(remark::forest))
        .link(4873, say(remark::ground));
}

void boxcars(Area& area) {
    // Two open boxcars, with scrap stacked on their roofs.
    area.view(1589).left(1592).right(1602)
        .overlay(8476, not found(sandGun))
        .link(4806, go(1592))
        .link(4807, go(1602))
        .link(4834, go(1591)) // the roofs
        .link(4835, go(1588)) // the left boxcar
        .link(4836, go(1590)) // the right boxcar
        .link(4837, say(remark::ground));

    // The left boxcar, with the sand gun on a pallet.
    area.view(1588).up(1591).rightShift(1590).back(1589)
        .overlays({8474, 8475}, not found(sandGun))
        .item(4808, sandGun, phaseCarFixed)
        .links({4809, 4810, 4811}, say(remark::barrel, "barrelemptytouch"))
        .link(4812, say(remark::pallet))
        .links({4813, 4814, 4816}, say(remark::rustyMetal))
        .link(4815, say(remark::container, "metalthud"))
        .link(4817, say(remark::ground));

    // The right boxcar.
    area.view(1590).up(1591).leftShift(1588).back(1589)
        .link(4825, collectible(14))
        .links({4826, 4827, 4828}, say(remark::barrel, "barrelemptytouch"))
        .link(4829, say(remark::rubble))
        .link(4830, say(remark::planks))
        .link(4833, say(remark::junk));

    // The roofs, from below.
    area.view(1591).leftShift(1588).rightShift(1590).back(1589)
        .links({4818, 4821, 4822}, say(remark::rustyMetal))
        .link(4819, say(remark::steelStructure, "metalthud"))
        .link(4820, say(remark::barrel, "barrelemptytouch"))
        .link(4823, say(remark::container, "metalthud"))
        .link(4824, say(remark::sky));
}

void pileSide(Area& area) {
    // The scrap pile behind its fence, with the helicopter and the catapult. A wreck lies on this side.
    area.view(1602).left(1589).right(1586)
        .overlay(8616, not found(engineCooler))
        .overlay(8623, between(installedLampPost, installedWasherDryer))
        .overlay(8625, between(installedLampPost, installedShoppingCart))
        .overlay(8629, between(installedShoppingCart, installedWasherDryer))
        .overlay(8634, unloadedSince(installedWasherDryer))
        .overlay(8635, between(installedWasherDryer, phaseGameOver))
        .overlay(8639, between(installedToilet, knockedDownTower))
        .link(4841, go(1601)) // the wreck
        .link(4842, go(1589))
        .link(4843, go(1586))
        .link(4845, say(remark::helicopter, "metalthud"))
        .link(4846, say(remark::fence))
        .link(4847, say(remark::ground))
        .link(4848, say(remark::scrapHeap))
        .link(4849, say(remark::awning))
        .link(4850, say(remark::sky));

    // Inside the wreck.
    area.view(1601).back(1602)
        .link(4838, collectible(16))
        .link(4839, say(remark::wreck, "brokencar")) // the wheel and ignition
        .link(4840, say(remark::fence))
        .link(6794, say(remark::wreck, "metalthud"));
}

void deck(Area& area) {
    // The ferry, with an umbrella at the left and the work area at the right.
    area.view(1592).left(1586).right(1589)
        .overlay(8602, not found(paintGun))
        .overlay(8603, onTheCar(installedWindowTint))
        .overlay(8607, onTheCar(installedSpoiler))
        .overlays({8609, 8610, 8611}, onTheCar(installedBodyVents)) // the first has the box of 8607
        .overlays({8613, 8614, 8615}, not carIsOnDeck()) // the work area without the car
        .link(4787, go(1593)) // the umbrella
        .link(4788, go(1597)) // the work area
        .link(4789, go(1586))
        .link(4790, go(1589))
        .link(4791, say(remark::sky))
        .link(4792, say(remark::ground));

    // The umbrella, beside the ferry's mast.
    area.view(1593).back(1592)
        .link(4800, go(1594)) // the tool bin
        .link(4801, say(remark::awning))
        .link(4802, say(remark::steelStructure, "metalthud"))
        .link(4803, say(remark::fence))
        .link(4804, say(remark::scrapHeap))
        .link(4805, say(remark::ground));

    // The tool bin.
    area.view(1594).back(1593)
        .links({4793, 4795}, say(3088, "openmetalbox")) // two steel toolboxes
        .link(4796, say(3089)) // a lifebuoy
        .link(4797, say(remark::junk, "openmetalbox"))
        .link(4798, say(remark::rustyMetal))
        .link(4799, say(remark::workbench));
}

void workArea(Area& area) {
    // The car from the side, its nose to the right.
    area.view(1597).left(1599).back(1592)
        .overlay(8524, between(installedWindowTint, installedMirrors))
        .overlays({8525, 8526, 8527, 8528, 8529}, onTheCar(installedWindowTint))
        .overlays({8533, 8534}, onTheCar(installedNewHood))
        .overlays({8541, 8545, 8546}, onTheCar(installedMirrors))
        .overlays({8549, 8552}, onTheCar(installedSpoiler))
        .overlays({8563, 8569}, onTheCar(installedChromeDetailing))
        .overlay(8583, onTheCar(installedFogLights))
        .overlay(8592, onTheCar(installedBodyVents))
        .overlay(8600, not carIsOnDeck()) // the work area without the car
        .link(6015, carIsOnDeck(), go(1598))
        .link(6016, carIsOnDeck(), go(1596))
        .link(6017, carIsOnDeck(), go(1600))
        .link(6018, go(1595)) // the workbench and machines behind
        .link(6019, go(1599)) // the table
        .link(6020, say(remark::junk))
        .link(6021, say(remark::ferryDeck))
        .link(6022, say(remark::forest));

    // Behind the work area.
    area.view(1595).back(1597)
        .link(5817, collectible(15))
        .links({5818, 5819}, say(remark::rustyMetal))
        .links({5820, 5821}, say(remark::machinery, "metalthud"))
        .link(5822, say(remark::forest))
        .link(5823, say(remark::workbench))
        .link(5824, say(remark::ferryDeck));

    // The table, with the car's tail at the right.
    area.view(1599).right(1597).back(1597)
        .overlays({8516, 8517}, onTheCar(installedSpoiler))
        .overlay(8518, not carIsOnDeck()) // the right side without the car
        .link(6042, carIsOnDeck(), go(1600))
        .link(6043, say(3380, "metallathe")) // the lathe
        .link(6044, say(remark::junk));
}

/// The hood can be worked on from the front and from the side.
Step fitHood() {
    return fit(hoodRadu, installedNewHood).securedWith(impactWrench).completes(383).placed(3359).orSay(3358);
}

void carFront(Area& area) {
    // The front, with the workbench beyond the roof. Each stage's pictures replace those of the one before.
    area.view(1596).leftShift(1598).rightShift(1595).back(1597)
        .overlay(8477, onTheCar(installedWindowTint))
        .overlays({8479, 8480}, between(installedHeadlights, installedGrill))
        .overlays({8481, 8483, 8484, 8485}, between(installedGrill, installedNewHood))
        .overlay(8487, between(installedNewHood, installedMirrors))
        .overlay(8489, between(installedMirrors, installedChromeDetailing))
        .overlays({8490, 8491}, between(installedChromeDetailing, installedFogLights))
        .overlays({8492, 8493, 8494}, onTheCar(installedFogLights))
        .link(6024, chain({
            needs(installedWindowTint).orSay(3364),
            fit(lightsHeadlightsRadu, installedHeadlights).securedWith(drill).completes(381).placed(3355).orSay(3354),
            fit(grillFrontRadu, installedGrill).securedWith(wrench).completes(382).placed(3357).orSay(3356),
            fitHood(),
            needs(installedMirrorsSecured).orSay(3365),
            needs(installedChromeDetailing).orSay(3366),
            fit(lightsFogLamps, installedFogLights).securedWith(wrench).completes(387).placed(3363).orSay(3362)}))
        .link(6025, go(1595))
        .link(6026, go(1598))
        .link(6027, say(remark::workbench))
        .link(6028, say(remark::ferryDeck));
}

void carSide(Area& area) {
    // The side, its nose to the right.
    area.view(1598).leftShift(1600).rightShift(1596).back(1597)
        .overlays({8495, 8496, 8497}, between(installedWindowTint, installedNewHood))
        .overlay(8498, between(installedNewHood, installedMirrors))
        .overlay(8499, between(installedMirrors, installedSpoiler))
        .overlays({8500, 8501, 8502}, onTheCar(installedSpoiler))
        .overlays({8503, 8504, 8508}, onTheCar(installedChromeDetailing))
        .overlay(8510, onTheCar(installedBodyVents))
        .link(6029, chain({ // the windows
            use(tint, installedWindowTint).usedUp().completes(380).orSay(3353),
            needs(installedNewHoodSecured).orSay(3367),
            fit(mirrorsGreen, installedMirrors).securedWith(drill).completes(384).placed(3361).orSay(3360)}))
        .link(6030, chain({ // the front fender
            fit(ventsSide, installedBodyVents).securedWith(impactWrench).completes(388).placed(3370).orSay(3369)}))
        .link(6031, chain({ // the hood
            needs(installedWindowTint).orSay(3368),
            needs(installedGrillSecured).orSay(3374),
            fitHood()}))
        .link(6032, chain({ // the door
            needs(installedMirrors).orSay(3372),
            use(kitChrome, installedChromeDetailing).usedUp().completes(386).orSay(3371)}))
        .link(6033, go(1600)) // the tail
        .link(6034, say(remark::projectCar))
        .link(6035, say(remark::ferryDeck))
        .link(6036, say(remark::forest));
}

void carBack(Area& area) {
    // The hood needs no mention: the mirrors do not go on without it.
    const Condition bodyIsDone =
        installedHeadlightsSecured and installedGrillSecured and installedMirrorsSecured and installedSpoilerSecured and
        installedChromeDetailing and installedFogLightsSecured and installedWindowTint and installedBodyVentsSecured;

    // The back. The license plate ends the work on the ferry.
    area.view(1600).rightShift(1598).back(1597)
        .overlay(8519, onTheCar(installedWindowTint))
        .overlays({8520, 8521}, between(installedSpoiler, installedLicensePlate))
        .overlays({8522, 8523}, onTheCar(installedLicensePlate))
        .link(6037, chain({
            needs(bodyIsDone and takePictures6).orSay(3578),
            fit(licensePlateWhite, installedLicensePlate).securedWith(drill)
                .also({set(phaseEngineMods), set(phaseEngineModsSecured), go(1597)})
                .completes(390).placed(3379).orSay(3378)}))
        .link(6038, chain({
            needs(installedMirrorsSecured).orSay(3376),
            fit(spoilerGreen, installedSpoiler).securedWith(impactWrench).completes(385).placed(3377).orSay(3375)}))
        .link(6039, say(remark::projectCar))
        .link(6040, go(1598))
        .link(6041, say(remark::ferryDeck));
}

} // namespace

void ferry(Area area) {
    boats(area);
    boxcars(area);
    pileSide(area);
    deck(area);
    workArea(area);
    carFront(area);
    carSide(area);
    carBack(area);
}

} // namespace story::areas
