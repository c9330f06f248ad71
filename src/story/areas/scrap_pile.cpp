#include "story/areas/shared_steps.h"

// The heart of the yard, where Wren builds a catapult to bring the tower down. The ring, turning right: the path to
// the auction corner 1610, the catapult 1617, the gate 1624, the ferry side 1622, the pile 1630, the stage 1614.
namespace story::areas {
namespace {

Actions emptyBarrel() {
    return say(remark::barrel, "barrelemptytouch");
}

/// The side of the pile where Odo holds his auctions.
void auctionSide(Area& area) {
    // The path to the auction corner. The catapult stands at the right, and its arm reaches into the sky.
    area.view(1610).left(1614).right(1617)
        .overlay(8732, found(hoodRadu)) // the hood's empty place, far off in the auction corner
        .overlays({8733, 8734}, not clearedDebris)
        .overlays({8735, 8736}, between(installedLampPost, installedWasherDryer))
        .overlay(8737, between(installedLampPost, knockedDownTower)) // a windsock, to aim by
        .overlays({8738, 8739, 8741}, between(installedLampPost, installedWasherDryer))
        .overlays({8744, 8745, 8746, 8747, 8748}, between(installedWasherDryer, phaseGameOver))
        .link(4730, go(1614))
        .link(4731, go(1617))
        .link(4732, go(1502)) // the path
        .link(4733, between(installedLampPost, knockedDownTower), say(remark::catapult))
        .link(4734, say(remark::sky))
        .link(4735, say(remark::ground));

    // The auction stage, with the tower far behind it.
    area.view(1614).left(1630).right(1610)
        .overlay(8755, not found(cbRadio))
        .overlay(8756, not found(hoodRadu)) // far off in the auction corner
        .overlay(8757, not found(seats)) // far off by the train
        .overlay(8758, between(knockedDownTower, phaseGameOver)) // the sky without the tower
        .link(4714, go(1613, "stairs")) // the current lot
        .link(4722, go(1611, "stairs")) // the lots that wait their turn
        .link(4723, not knockedDownTower, say(remark::towerFar))
        .link(4724, go(1610))
        .link(4725, go(1630))
        .link(4726, emptyBarrel())
        .link(4727, say(3403, "stairs")) // the stage's steps
        .link(4728, say(remark::ground))
        .link(4729, say(remark::sky));
}

/// Up on the auction stage.
void auctionLots(Area& area) {
    // The waiting lots, in a row before the heap.
    area.view(1611).leftShift(1613).back(1614)
        .overlay(8749, never())
        .link(4715, collectible(17))
        .links({4716, 4718}, say(remark::rustyMetal))
        .links({4717, 4719}, emptyBarrel())
        .link(4720, say(remark::scrapHeap))
        .link(4721, say(remark::deck));

    // The auctioneer's rusty table, with the current lot on it.
    area.view(1613).rightShift(1611).back(1614)
        .overlay(8753, not found(seats)) // far off by the train
        .overlay(8754, found(cbRadio))
        .link(4701, go(1612)) // the radio
        .link(4702, collectible(18))
        .link(4703, say(2616, "chainsaw2")) // a chainsaw
        .link(4704, say(3094, "metallathe")) // a lathe
        .link(4705, say(3091, "mic_feedback")) // a microphone on its stand
        .link(4706, say(3093)) // the gavel
        .link(4707, say(remark::oilCan))
        .link(4708, say(remark::auctionTag))
        .link(4709, say(remark::container, "metalthud"))
        .link(4710, say(remark::rustyMetal)) // the table
        .link(4711, say(remark::shedWall))
        .link(4712, say(remark::deck))
        .link(4713, say(remark::scrapHeap));

    // The CB radio on the table.
    area.view(1612).back(1613)
        .overlays({8751, 8752}, found(cbRadio))
        .item(4698, cbRadio, phaseEngineMods)
        .link(4699, say(remark::auctionTag)) // a string of them, hanging down
        .link(4700, say(remark::rustyMetal));
}

/// The catapult as a whole: a lamp post for an arm, on the frame of an old swing.
void catapultCorner(Area& area) {
    // From the side: the front end raised at the left, the back end low at the right.
    area.view(1617).left(1610).right(1624)
        .overlay(8774, not found(wrench)) // far off on the crane's ladder
        .overlays({8775, 8776}, between(clearedDebris, installedToilet)) // Wren's drawing board
        .overlays({8777, 8778, 8779, 8780, 8781}, between(clearedDebris, installedLampPost))
        .overlays({8782, 8783, 8784, 8785, 8786, 8787, 8788, 8789, 8790, 8791, 8792},
                  between(installedLampPost, installedWinch))
        .overlays({8793, 8794, 8795, 8796, 8797, 8798, 8799, 8800, 8801, 8802},
                  between(installedWinch, installedShoppingCart))
        .overlays({8803, 8804, 8805, 8806, 8807, 8808, 8809}, between(installedShoppingCart, installedWasherDryer))
        .overlays({8810, 8811, 8812, 8813, 8814}, unloadedSince(installedWasherDryer))
        .overlays({8815, 8816, 8817, 8818}, between(installedToilet, knockedDownTower))
        .link(4736, go(1506)) // the auction corner, in the distance
        .link(4759, installedLampPost, go(1616)) // the front end
        .link(4771, installedLampPost, go(1615)) // the back end
        .link(4772, go(1618)) // the swing
        .links({4781, 6796}, say(remark::junk))
        .link(4782, say(remark::crane))
        .link(4783, say(remark::forest))
        .link(4784, say(remark::sky))
        .link(4785, say(remark::fence))
        .link(4786, say(remark::ground));

    // The swing's frame, choked with debris, and a coin telescope to its left.
    area.view(1618).right(1615).up(1616).back(1617)
        .overlay(8770, not found(hoodRadu)) // far off in the auction corner
        .overlay(8771, between(clearedDebris, installedLampPost))
        .overlay(8772, between(installedLampPost, installedWinch))
        .overlay(8773, installedWinch)
        .link(4754, go(1619)) // the telescope
        .link(6072, chain({ // the swing
            use(shovel, clearedDebris).usedUp().completes(359).orSay(3426),
            fit(lampPost, installedLampPost).securedWith(impactWrench).completes(360).placed(3428).orSay(3427)}))
        .link(6073, say(remark::scrapHeap))
        .link(6797, go(1615));
}

/// The two ends of the catapult's arm. Until there is an arm, both send the player back to the swing.
void catapultEnds(Area& area) {
    const Actions needsArm = when(not installedLampPost, redirect(1618));
    const Actions launch = {set(knockedDownTower), sound("sound_tank_hit2"), objective(366), say(remark::done)};

    // The back end, which takes the winch, the cart and the toilet.
    area.view(1615).left(1618).back(1618)
        .overlay(8764, between(installedWinch, installedShoppingCart))
        .overlay(8765, unloadedSince(installedShoppingCart))
        .overlay(8766, between(installedToilet, knockedDownTower))
        .hook(needsArm)
        .link(6074, emptyBarrel())
        .link(6075, say(remark::junk, "metalPipes")) // a stack of pipes
        .link(6076, chain({
            fit(winchCompleted, installedWinch).securedWith(mallet).also(useUp(mallet)).completes(361)
                .placed(3430).orSay(3429),
            fit(cartShopping, installedShoppingCart).securedWith(drill).completes(362).placed(3435).orSay(3434),
            needs(installedWasherDryerSecured).orSay(4092),
            use(toilet, installedToilet).usedUp().completes(364).closing({say(remark::done), ratingSuggestion()})
                .orSay(3436),
            needs(takePictures4).orSay(3436),
            Step{knockedDownTower, launch}}))
        .link(6077, say(remark::junk, "metalthud"))
        .link(6078, say(remark::fence))
        .link(6079, say(remark::forest))
        .link(6080, say(remark::ground));

    // The front end against the treetops, where the counterweight hangs.
    area.view(1616).rightShift(1618).back(1618)
        .overlay(8767, installedWasherDryer)
        .hook(needsArm)
        .link(4755, chain({
            needs(installedShoppingCartSecured).orSay(4091),
            fit(washerAndDryer, installedWasherDryer).securedWith(impactWrench).completes(363)
                .placed(3433).orSay(3432)},
            say(remark::done, "metalthud")))
        .link(4757, say(remark::forest))
        .link(4758, say(remark::sky));
}

/// The coin telescope, which is trained on the tower.
void telescope(Area& area) {
    // The telescope on its post, with the tower far beyond.
    area.view(1619).back(1618)
        .overlay(8769, between(knockedDownTower, phaseGameOver)) // crows where the tower stood
        .link(4737, say(remark::towerFar))
        .link(4738, go(1621, "vendingmachine")) // the telescope
        .links({4750, 4751}, say(remark::junk))
        .link(4752, say(remark::ground))
        .link(4753, say(remark::sky));

    // The eyepiece: a ring of black around a bright, blurred round of treetops.
    area.view(1621).back(1619)
        .hook(explainTower())
        .link(4739, go(1620)) // the lens
        .link(4749, say(3097)); // the dark of the tube

    // The tower in focus, above the pines.
    area.view(1620).back(1621)
        .overlay(8768, between(phaseStart, knockedDownTower)) // the tower itself
        .link(4745, not knockedDownTower, {say(remark::towerNear), set(towerHasBeenExplained)})
        .link(4746, say(remark::forest))
        .link(4747, say(remark::sky));
}

/// The ways out, to the crusher clearing and to the ferry.
void gateAndFerrySide(Area& area) {
    // The gate in the fence, with the catapult's back end at the left edge.
    area.view(1624).left(1617).right(1622)
        .overlays({8837, 8838}, between(clearedDebris, phaseGameOver)) // the debris, shovelled aside
        .overlay(8839, between(clearedDebris, installedLampPost))
        .overlays({8840, 8843, 8844}, between(installedLampPost, installedWinch))
        .overlay(8845, between(installedWinch, installedShoppingCart))
        .overlay(8850, unloadedSince(installedShoppingCart))
        .overlay(8853, between(installedToilet, knockedDownTower))
        .link(4644, go(1623)) // the gate
        .link(4645, say(remark::tirePile))
        .link(4646, go(1617))
        .link(4647, go(1622))
        .link(4648, say(remark::fence))
        .link(4649, say(remark::ground))
        .link(4650, say(remark::crane))
        .link(4651, say(remark::forest));

    // The gate up close, with the crane's jib above the fence.
    area.view(1623).back(1624)
        .link(4637, go(1573, "doorouthouseoclose")) // the gate
        .links({4638, 4640}, say(remark::fence))
        .link(4639, say(remark::junk))
        .link(4641, say(remark::sky))
        .link(4642, say(remark::crane))
        .link(4643, say(remark::ground));

    // The ferry, aground in the middle distance.
    area.view(1622).left(1624).right(1630)
        .overlays({8819, 8823}, found(engineCooler)) // the generator at the right edge, without the cooler
        .overlays({8827, 8829}, phaseEngineMods or not phaseNewCarLowered) // the ferry's deck without the car
        .link(4652, go(1592)) // the ferry
        .link(4653, say(remark::fence))
        .link(4654, go(1624))
        .link(4655, go(1630))
        .link(4656, say(remark::ground))
        .link(4657, say(remark::sky));
}

/// The pile itself, with a helicopter and a pickup truck at its foot.
void pile(Area& area) {
    const Condition carIsOnTrain = between(phaseEngineMods, phaseEndGame);

    // The whole pile. Behind it, at the right, a gantry stands over the train.
    area.view(1630).left(1622).right(1614)
        .overlay(8865, not found(engineCooler))
        .overlay(8866, carIsOnTrain) // the car, under the gantry
        .link(4665, go(1627)) // the helicopter's cabin and what lies before it
        .link(4666, go(1629)) // the pickup truck
        .link(4667, go(1614))
        .link(4692, say(remark::wreck, "metalthud"))
        .link(4693, go(1622))
        .link(4694, carIsOnTrain, say(remark::projectCar))
        .link(4695, say(remark::helicopter, "metalthud")) // its rotor and tail
        .link(4696, say(remark::steelStructure)) // the gantry
        .link(4697, say(remark::sky));

    // The pickup truck, nose to the left, with a rabbit in its bed.
    area.view(1629).rightShift(1627).back(1630)
        .link(4658, collectible(19))
        .link(4659, emptyBarrel())
        .link(4660, say(remark::fence))
        .link(4662, say(remark::ground))
        .link(4663, say(remark::forest))
        .link(4664, say(remark::truck, "brokencar")) // its hood
        .link(6793, say(remark::truck, "metalthud"));
}

/// The helicopter, and the row of three things before it.
void helicopter(Area& area) {
    const Actions wreck = say(remark::wreck, "metalthud");
    const Actions generator = say(remark::generator, "metalthud");

    // The helicopter behind a generator, a big pipe and a wreck's open trunk.
    area.view(1627).leftShift(1629).back(1630)
        .overlay(8859, found(paintGun))
        .overlays({8860, 8861, 8862}, found(engineCooler))
        .overlay(8863, found(dashTouchscreen))
        .overlay(8864, found(paintGun))
        .link(4673, go(1625)) // the pipe
        .link(4674, go(1628)) // the trunk
        .link(4684, go(1626)) // the generator
        .link(4685, go(1629))
        .link(4686, emptyBarrel())
        .link(4687, say(3348, "metalthud")) // the rotor
        .link(4688, say(remark::helicopter, "metalthud"))
        .link(4689, say(remark::junk))
        .link(4690, say(remark::ground))
        .link(4691, wreck);

    // The generator, with the engine cooler on top.
    area.view(1626).rightShift(1625).back(1627)
        .overlay(8855, found(engineCooler))
        .overlay(8856, found(dashTouchscreen)) // the pipe's mouth, at the right edge
        .overlay(8857, found(engineCooler))
        .item(4675, engineCooler, phaseNewCarLowered)
        .link(4676, go(1625))
        .link(4677, generator);

    // The mouth of the big pipe, with the touch screen inside.
    area.view(1625).leftShift(1626).rightShift(1628).back(1627)
        .overlay(8854, found(dashTouchscreen))
        .item(4668, dashTouchscreen, phaseEngineMods)
        .link(4669, say(remark::atv))
        .link(4670, say(3099, "metalPipes")) // the pipe
        .link(4671, wreck)
        .link(4672, generator);

    // The wreck's open trunk, with the paint gun inside.
    area.view(1628).leftShift(1625).back(1627)
        .overlay(8858, found(paintGun))
        .item(4678, paintGun, phaseCarFixed)
        .link(4679, say(remark::tirePile))
        .link(4680, say(3101)) // the trunk
        .link(4682, go(1625))
        .link(4683, wreck);
}

} // namespace

void scrapPile(Area area) {
    auctionSide(area);
    auctionLots(area);
    catapultCorner(area);
    catapultEnds(area);
    telescope(area);
    gateAndFerrySide(area);
    pile(area);
    helicopter(area);
}

} // namespace story::areas
