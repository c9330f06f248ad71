/*
 * Holds the checklist as one constant table and answers two questions about it: which row has a
 * given id, and how far along a row is. A row carries two conditions on the game state instead of
 * a stored status, so progress is worked out afresh from the flags whenever `Objective::state` is
 * called, and nothing here has to be updated when a flag changes. Rows link up through shared
 * flags: the one that completes a row is often what opens the next. The table is built on first
 * use and never altered, so references to its rows stay good.
 */
#include "story/objective_table.h"

#include <algorithm>
#include <stdexcept>

namespace story {

// The span yields the rows as written, and ids do not follow that order: 746 stands between 438
// and 439, so a position cannot be worked out from an id. A phase flag can end one stage and open
// the next: phaseCarFixed completes 342 and makes 343, 344, 345 and 350 available. Row 342 itself
// waits for five flags and leaves out fixedHood, which comes in earlier as one of the three that
// open 340. Row 746 has no hints, so code that pages through `hints` must expect an empty list.
std::span<const Objective> objectives() {
    using enum Flag;
    // id, description, completed when, available when, hint pages
    static const std::vector<Objective> table{
        {333, 2804, removedMirrors, phaseStart, {487, 488, 487, 489, 487, 490}},
        {334, 2809, fixedDoor, removedMirrors, {487, 488, 487, 491}},
        {335, 2810, fixedHood, removedMirrors, {487, 488, 487, 492}},
        {336, 2811, removedHeadlights, fixedHood, {487, 493, 487, 494}},
        {337, 2812, removedGrill, removedMirrors, {487, 493, 487, 495}},
        {338, 2813, fixedTrunk, removedMirrors, {487, 488, 487, 496}},
        {339, 2814, removedPlate, removedMirrors, {487, 493, 487, 497}},
        {340, 2815, removedEngine, fixedHood and removedHeadlights and removedGrill, {487, 498, 487, 499}},
        {341, 12100, takePictures1, phaseStart, {487, 500}},
        {342,
         12108,
         phaseCarFixed,
         fixedDoor and removedEngine and fixedTrunk and removedPlate and takePictures1,
         {487, 501, 487, 502}},
        {343, 2819, foundRabbitRun, phaseCarFixed, {487, 503}},
        {344, 2821, removedAntenna, phaseCarFixed, {487, 504}},
        {345, 2822, removedTires, phaseCarFixed, {487, 505, 487, 506}},
        {346, 2823, removedBrakes, removedTires, {507, 508, 487, 509}},
        {347, 2825, removedShocks, removedBrakes, {487, 510}},
        {348, 2826, removedExhaust, removedShocks, {507, 511, 487, 512}},
        {349, 2827, removedChassis, removedExhaust, {507, 511, 487, 513}},
        {350, 12101, takePictures2, phaseCarFixed, {487, 514}},
        {351, 12109, phaseReadyForPaint, takePictures2 and removedChassis, {487, 515}},
        {352, 2829, openGate, phaseReadyForPaint, {487, 516, 487, 517, 487, 518}},
        {353, 2830, sandedCar, phaseReadyForPaint, {519, 520, 507, 521}},
        {354, 2832, paintedCar, sandedCar, {519, 522, 507, 523}},
        {355, 2833, paintedDetails, paintedCar, {507, 524, 507, 525}},
        {356, 12102, takePictures3, phaseReadyForPaint, {507, 526}},
        {357, 12110, phaseMidGame, paintedDetails and takePictures3, {507, 527}},
        {358, 2834, towerHasBeenExplained, phaseStart, {519, 528}},
        {359, 2835, clearedDebris, towerHasBeenExplained, {487, 529, 519, 530}},
        {360, 2836, installedLampPostSecured, clearedDebris, {507, 531, 519, 532}},
        {361, 2837, installedWinchSecured, installedLampPostSecured, {507, 533, 519, 534}},
        {362, 2838, installedShoppingCartSecured, installedWinchSecured, {519, 535, 519, 536}},
        {363, 2839, installedWasherDryerSecured, installedShoppingCartSecured, {537, 538, 519, 539}},
        {364, 2841, installedToilet, installedWasherDryerSecured, {537, 540, 519, 541}},
        {365, 12103, takePictures4, towerHasBeenExplained, {519, 542}},
        {366, 2842, knockedDownTower, installedToilet and takePictures4, {519, 543}},
        {367, 2843, foundTrailer, phaseMidGame, {544, 545}},
        {368, 2844, installedChassisSecured, phaseMidGame, {507, 546, 507, 547}},
        {369, 2845, installedExhaustSecured, installedChassisSecured, {537, 548, 507, 549}},
        {370, 2846, installedShocksSecured, installedExhaustSecured, {537, 550, 507, 551}},
        {371, 2847, paintedShocks, installedShocksSecured, {507, 552, 507, 553}},
        {372, 2848, installedRotorsSecured, paintedShocks, {537, 554, 507, 555}},
        {373, 2849, installedPadsSecured, installedRotorsSecured, {537, 556, 507, 557}},
        {374, 2850, paintedBrakes, installedPadsSecured, {507, 552, 507, 558}},
        {375, 2851, installedBrakeLinesSecured, paintedBrakes, {487, 559, 507, 560}},
        {376, 2852, installedTiresSecured, installedBrakeLinesSecured, {519, 561, 507, 562}},
        {377, 2853, installedLEDSecured, phaseMidGame, {519, 563, 507, 564}},
        {378, 12104, takePictures5, phaseMidGame, {507, 565}},
        {379,
         12111,
         phaseNewCarLowered,
         installedLEDSecured and installedTiresSecured and knockedDownTower and takePictures5,
         {507, 566}},
        {380, 2854, installedWindowTint, phaseNewCarLowered, {537, 567, 519, 568}},
        {381, 2855, installedHeadlightsSecured, installedWindowTint, {507, 569, 519, 570}},
        {382, 2856, installedGrillSecured, installedWindowTint, {537, 571, 519, 572}},
        {383, 2857, installedNewHoodSecured, installedWindowTint, {519, 573, 519, 574}},
        {384, 2858, installedMirrorsSecured, installedWindowTint, {487, 575, 519, 576}},
        {385, 2859, installedSpoilerSecured, installedWindowTint, {519, 577, 519, 578}},
        {386, 2860, installedChromeDetailing, installedWindowTint, {487, 579, 519, 580}},
        {387, 2861, installedFogLightsSecured, installedWindowTint, {507, 581, 519, 582}},
        {388, 2862, installedBodyVentsSecured, installedWindowTint, {537, 583, 519, 584}},
        {389, 12105, takePictures6, installedWindowTint, {519, 585}},
        {390,
         2863,
         phaseEngineModsSecured,
         installedHeadlightsSecured and installedGrillSecured and installedMirrorsSecured and
             installedSpoilerSecured and installedChromeDetailing,
         {537, 586, 519, 587}},
        {391, 2864, mountedEngine, phaseEngineModsSecured, {537, 588, 519, 589}},
        {392, 2865, removedBelt, mountedEngine, {519, 590}},
        {393, 2866, installedBeltSecured, removedBelt, {487, 591, 519, 592}},
        {394, 2867, installedRadiatorPipeSecured, installedBeltSecured, {507, 593, 519, 594}},
        {395, 2868, installedRadiatorSecured, installedRadiatorPipeSecured, {519, 595, 519, 596}},
        {396, 2869, installedOilCoolerSecured, installedRadiatorSecured, {519, 597, 519, 598}},
        {397, 2870, installedTurboIntakesSecured, installedOilCoolerSecured, {507, 599, 519, 600}},
        {398, 2871, installedTurboCoolerSecured, installedTurboIntakesSecured, {519, 601, 519, 602}},
        {399, 2872, installedMAFSecured, installedTurboCoolerSecured, {487, 603, 519, 604}},
        {400, 2873, installedBlowerSecured, installedMAFSecured, {519, 605, 519, 606}},
        {401, 2874, installedEngineSecured, installedBlowerSecured, {519, 607}},
        {402, 2875, installedSparkPlugs, installedEngineSecured, {487, 608, 519, 609}},
        {403, 2876, installedFuelInjectors, installedEngineSecured, {537, 610, 519, 609}},
        {404, 2877, installedNOSSecured, installedEngineSecured, {519, 611, 519, 612}},
        {405, 2878, installedTransmissionFluid, installedEngineSecured, {507, 613, 519, 614}},
        {406, 2879, installedCoolantContainerSecured, installedEngineSecured, {487, 615, 519, 616}},
        {407, 2880, installedCoolant, installedCoolantContainerSecured, {537, 617, 519, 618}},
        {408, 2881, installedWindshieldFluid, installedEngineSecured, {537, 619, 519, 620}},
        {409, 2882, installedBatterySecured, installedEngineSecured, {519, 621, 519, 622}},
        {410, 2883, installedOil, installedEngineSecured, {537, 623, 519, 624}},
        {411, 12106, takePictures7, phaseEngineModsSecured, {519, 625}},
        {412,
         2884,
         phaseEndGame,
         installedSparkPlugs and installedFuelInjectors and installedNOSSecured and installedTransmissionFluid and
             installedCoolant,
         {507, 626, 627, 628}},
        {413, 2886, installedSeatsSecured, phaseEndGame, {519, 629, 627, 630}},
        {414, 2887, removedWheel, installedSeatsSecured, {537, 631}},
        {415, 2888, installedWheelSecured, removedWheel, {507, 632, 627, 633}},
        {416, 2889, installedNOSControllerSecured, installedWheelSecured, {487, 634, 627, 635}},
        {417, 2890, installedGaugesSecured, installedNOSControllerSecured, {537, 636, 627, 637}},
        {418, 2891, installedGPSSecured, installedGaugesSecured, {507, 638, 627, 639}},
        {419, 2892, installedMountSecured, installedGPSSecured, {507, 640, 627, 641}},
        {420, 2893, installedTablet, installedMountSecured, {487, 642, 627, 643}},
        {421, 2894, tunedEngine, installedTablet, {507, 644, 627, 645}},
        {422, 2895, installedRadioSecured, tunedEngine, {519, 646, 627, 647}},
        {423, 2896, installedDashComputerSecured, installedRadioSecured, {519, 648, 627, 649}},
        {424, 2897, installedSoftware, installedDashComputerSecured, {507, 644, 627, 650}},
        {425, 2898, installedScannerSecured, installedSoftware, {487, 651, 627, 652}},
        {426, 2899, installedMp3PlayerSecured, installedScannerSecured, {537, 653, 627, 654}},
        {427, 2900, installedAmpSecured, installedMp3PlayerSecured, {519, 655, 627, 656}},
        {428, 2901, installedWiring, installedAmpSecured, {537, 657, 627, 658}},
        {429, 2902, installedSubWoofersSecured, installedWiring, {519, 659, 627, 660}},
        {430, 2903, installedSpeakersRearSecured, installedSubWoofersSecured, {487, 661, 627, 662}},
        {431, 2904, installedSpeakersSideSecured, installedSpeakersRearSecured, {487, 663, 627, 664}},
        {432, 2905, installedDomeLightSecured, installedSpeakersSideSecured, {487, 665, 627, 666}},
        {433, 2906, installedGearShiftSecured, installedDomeLightSecured, {519, 667, 627, 668}},
        {434, 2907, removedPedals, installedGearShiftSecured, {537, 669}},
        {435, 2908, installedPedalsSecured, removedPedals, {507, 670, 627, 671}},
        {436, 2909, installedAntennaSecured, installedPedalsSecured, {507, 672, 627, 673}},
        {437, 2910, installedMoonshineFuel, installedAntennaSecured, {537, 674, 627, 675}},
        {438, 12107, takePictures8, phaseEndGame, {537, 676}},
        {746, 4044, allCollectiblesFound(), phaseStart and aaalwaysTrue, {}},
        {439, 2911, phaseGameOver, installedMoonshineFuel and takePictures8, {537, 677}},
    };
    // The vector turns into a span, which owns nothing. That works because the table is static; a
    // local one would be gone by the time the caller reads the span.
    return table;
}

// Scans from the top, since the table is not sorted by id and a binary search could go wrong
// around 746. Were an id entered twice, the first row would win and the second could not be
// reached this way. The caller gets a reference to the row in the table, not a copy.
const Objective& objectiveWithId(ObjectiveId id) {
    // Copies the view and no rows. The search and the end check below must both use this same
    // range.
    const auto table = objectives();
    // The projection compares `id` with that one field of each row, so Objective needs no equality
    // operator. Looking up 746 passes every row up to 438 before it matches.
    const auto row = std::ranges::find(table, id, &Objective::id);
    // Reaching the end means that no row matched. This has to be ruled out before `row` is
    // dereferenced, because the end iterator points at no objective. Id 332, for one, ends here
    // with "there is no objective 332".
    if (row == table.end())
        throw std::out_of_range("there is no objective " + std::to_string(id));
    // The reference outlives the local `table`, because the row belongs to the static vector.
    return *row;
}

// Tests the conditions against the game as it is now and keeps no result, so the answer follows
// the flags from call to call. Take 340 with fixedHood and removedHeadlights set: it is
// unavailable until removedGrill is set too, then available, and completed once removedEngine is
// set.
ObjectiveState Objective::state(const GameState& game) const {
    // This test must come first. With fixedDoor set and removedMirrors not, row 334 is completed,
    // while a test of availability would call it unavailable. In the usual order both conditions
    // hold for a finished row, and asking about availability first would report it as still open.
    if (isCompleted.holds(game))
        return ObjectiveState::completed;
    // Only unfinished objectives get here. Several can be available at once: 333, 341 and 358 all
    // ask for phaseStart alone.
    return isAvailable.holds(game) ? ObjectiveState::available : ObjectiveState::unavailable;
}

} // namespace story
