/*
 * Plays taps through `TapScript` and checks the story's flags and the carried items in between. A
 * row gives a view, a link and the item used on it, followed by what must come of the tap. Rows
 * run in order on one state, which `state_` also reads and changes, so moving a row or a `set` can
 * change the later answers.
 */
#include "support/tap_script.h"

namespace story {
namespace {

using enum Flag;
using enum Item;

using Gates = TapScript;
using BodyWork = TapScript;

TEST_F(Gates, TheKeyTurnsOnlyInThePadlockAndOnlyWhenTheCarIsReadyForPaint) {
    play({{1557, 4918, hand, 3276}, {1557, 4919, hand, 3276}, {1557, 4918, keyUgly, 3275}, {1557, 4919, hand, 3275}});
    // The same key on link 4918 answers 3275 before this flag and 3284 after it.
    state_.set(phaseReadyForPaint);
    play({
        {1557, 4918, wrench, 3277},
        {1557, 4919, keyUgly, 3277},
        {1557, 4918, keyUgly, 3284, 352},
        {1557, 4919, hand, 0, 0, 1610},
    });
    EXPECT_FALSE(state_.carries(keyUgly));
}

TEST_F(Gates, TheForkliftWaitsForThePhotosAndLeavesItsKeys) {
    for (const Flag done : {fixedDoor, removedEngine, fixedTrunk, removedPlate})
        state_.set(done);
    play({{1573, 5030, keysTractorTruck, 3483}});
    // The four repairs above are not enough: the keys still answer 3483 until this flag is set.
    state_.set(takePictures1);
    play({{1573, 5030, hand, 3482}, {1573, 5030, keysTractorTruck, 3286, 342}, {1573, 5030, keysTractorTruck, 3010}});
    EXPECT_TRUE(state_.carries(keysTractorTruck));
}

// No flag for securing a part is set here, and the horn must work all the same.
TEST_F(Gates, OdoWakesThoughTheNitrousAndTheBatteryAreNotSecured) {
    for (const Flag done : {installedOil, installedSparkPlugs, installedFuelInjectors, installedNOS,
                            installedTransmissionFluid, installedCoolant, installedWindshieldFluid, installedBattery})
        state_.set(done);
    play({{1518, 3488, airHorn, 4146}});
    // Before this flag the horn on link 3488 brings 4146; afterwards it does its work on link 3476
    // of view 1523, and is gone.
    state_.set(takePictures7);
    play({
        {1518, 3488, hand, 3508},
        {1523, 3476, airHorn, 3286, 412},
        {1523, 3476, hand, 0, 0, 1518},
        {1518, 3488, hand, 0, 0, 1523},
    });
    EXPECT_FALSE(state_.carries(airHorn));
}

TEST_F(Gates, TheTowersPartsAreNotThereUntilItFalls) {
    play({{1577, 3575, hand, 2996}, {1577, 3576, hand, 2998}, {1574, 3606, hand, 3010}});
    state_.set(knockedDownTower);
    state_.setFound(lightsUnderbodyBars, true);
    play({{1577, 3576, hand, 2912}, {1580, 3571, hand, 2912}, {1574, 3606, hand, 0, 0, 1576}});
}

// Repeated taps are intended: the spoiler is refused with 3376 early on and accepted with 3377
// once the fog lamps are done. The rows answering 3286 bring each id from 380 to 388 once.
TEST_F(BodyWork, GoesRoundTheCarAndEndsWithThePlate) {
    play({
        {1596, 6024, lightsHeadlightsRadu, 3364},
        {1598, 6030, ventsSide, 3370}, // the vents wait for nothing
        {1598, 6030, impactWrench, 3286, 388},
        {1598, 6029, tint, 3286, 380},
        {1598, 6031, hoodRadu, 3374},
        {1596, 6024, lightsHeadlightsRadu, 3355},
        {1596, 6024, drill, 3286, 381},
        {1596, 6024, grillFrontRadu, 3357},
        {1596, 6024, wrench, 3286, 382},
        {1596, 6024, hoodRadu, 3359},
        {1598, 6029, mirrorsGreen, 3367},
        {1598, 6031, impactWrench, 3286, 383}, // placed from the front, secured from the side
        {1598, 6029, mirrorsGreen, 3361},
        {1598, 6032, kitChrome, 3286, 386}, // loose mirrors will do for the chrome, but not for the rest
        {1600, 6038, spoilerGreen, 3376},
        {1596, 6024, lightsFogLamps, 3365},
        {1598, 6029, drill, 3286, 384},
        {1596, 6024, lightsFogLamps, 3363},
        {1596, 6024, wrench, 3286, 387},
        {1600, 6038, spoilerGreen, 3377},
        {1600, 6038, impactWrench, 3286, 385},
        {1600, 6037, licensePlateWhite, 3578},
    });
    // The plate got 3578 in the last row above; with this flag the same tap gets 3379.
    state_.set(takePictures6);
    play({{1600, 6037, licensePlateWhite, 3379}, {1600, 6037, drill, 3286, 390, 1597}});
    EXPECT_TRUE(state_.get(phaseEngineMods));
    EXPECT_TRUE(state_.get(phaseEngineModsSecured));
}

using Shower = TapScript;

// The second tap goes to the other link, which shows that both work on one flag.
TEST_F(Shower, EitherLinkTurnsItOnAndOffWithItsOwnRemark) {
    play({{1512, 4454, hand, 3040}});
    EXPECT_TRUE(state_.get(showerOn));
    play({{1512, 4455, hand, 3039}});
    EXPECT_FALSE(state_.get(showerOn));
}

} // namespace
} // namespace story
