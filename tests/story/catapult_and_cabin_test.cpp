/*
 * Plays the building of the catapult, the paint yard and the work in the cabin as tables of taps
 * on one state, each row building on those before it. Flags set between two tables stand for work
 * done elsewhere, such as photographs, so that the same tap can be tried before and after. Checks
 * on the inventory follow the last job of a tool, which must then be gone. One test runs the hooks
 * of the catapult's two end views without any taps.
 */
#include "support/tap_script.h"

namespace story {
namespace {

using enum Flag;
using enum Item;

using Catapult = TapScript;
using PaintYard = TapScript;
using Cabin = TapScript;

TEST_F(Catapult, IsBuiltFromBothEndsAndFiresOnlyOnceItIsPhotographed) {
    // The lamp post is turned down with 3426 until the shovel has been used, and is then accepted
    // with 3428.
    play({
        {1618, 6072, lampPost, 3426},
        {1618, 6072, shovel, 3286, 359},
        {1618, 6072, lampPost, 3428},
        {1615, 6076, winchCompleted, 3430}, // the lamp post need not be secured
        {1615, 6076, mallet, 3286, 361},
    });
    EXPECT_FALSE(state_.carries(mallet));
    // The mallet is gone from the inventory after its last job, yet it is still the item in hand.
    EXPECT_EQ(state_.itemEquipedGet(), mallet);
    // The washer and dryer get 4091 until the cart is in place and fixed with the drill. The
    // toilet gets 4092 until the washer and dryer have been secured at the other end.
    play({
        {1616, 4755, washerAndDryer, 4091},
        {1615, 6076, cartShopping, 3435},
        {1615, 6076, drill, 3286, 362},
        {1615, 6076, toilet, 4092},
        {1616, 4755, washerAndDryer, 3433},
        {1616, 4755, impactWrench, 3286, 363},
        {1615, 6076, toilet, 3286, 364},
        {1615, 6076, hand, 3436},
    });
    state_.set(takePictures4);
    // The first tap fires the catapult. The second gets 3286 again but no further number, so
    // firing is not counted twice.
    play({
        {1615, 6076, drill, 3286, 366},
        {1615, 6076, drill, 3286},
    });
}

TEST_F(Catapult, ItsEndsSendThePlayerBackToTheSwingUntilThereIsAnArm) {
    for (const bool hasArm : {false, true}) {
        for (const ViewId end : {1615, 1616}) {
            // One flag decides for both ends: without the lamp post each sends the player to 1618,
            // with it the view stays.
            state_.set(installedLampPost, hasArm);
            state_.viewSet(end);
            yard_.views().at(end).hook.run(state_, [](const Effect&) {});
            EXPECT_EQ(state_.viewGet(), hasArm ? end : 1618);
        }
    }
}

TEST_F(PaintYard, TheForkliftMovesTheCarTwiceFromEitherSide) {
    // With no work ready for it, the forklift's link just leads on to the next view, even with the
    // keys in hand.
    play({
        {1631, 5176, keysTractorTruck, 0, 0, 1632},
        {1668, 5188, keysTractorTruck, 0, 0, 1636},
    });
    state_.set(phaseReadyForPaint);
    state_.set(paintedDetails);
    // The painting is done, but the keys still get 3485 until the photographs are taken.
    play({{1631, 5176, keysTractorTruck, 3485}});
    state_.set(takePictures3);
    play({
        {1631, 5176, hand, 3482},
        {1631, 5176, keysTractorTruck, 3286, 357},
        {1668, 5188, keysTractorTruck, 3275},
    });
    // The light bars count as soon as they are placed.
    for (const Flag done : {installedLED, installedTires, knockedDownTower, takePictures5})
        state_.set(done);
    // The car is moved from this side for the second time; after that the keys on the other side
    // only lead on, as at the start.
    play({
        {1668, 5188, keysTractorTruck, 3286, 379},
        {1631, 5176, keysTractorTruck, 0, 0, 1632},
    });
}

TEST_F(PaintYard, TheSprayLastsForTheShocksAndTheBrakes) {
    // The shocks are refused until the chassis is in place and secured. The spray is used after
    // the shocks and again after the calipers, and may be used up only then.
    play({
        {1637, 6006, shocksUnpainted, 3341},
        {1638, 6005, chassisComplete, 3323},
        {1638, 6005, impactWrench, 3286, 368},
        {1637, 6006, shocksUnpainted, 3337}, // the exhaust can wait
        {1637, 6006, wrench, 3286, 370},
        {1637, 6006, sprayDual, 3286, 371},
        {1637, 6006, rotors, 3340},
        {1637, 6006, wrench, 3286, 372},
        {1637, 6006, calipersUnpainted, 3343},
        {1637, 6006, drill, 3286, 373},
        {1637, 6006, sprayDual, 3286, 374},
    });
    EXPECT_FALSE(state_.carries(sprayDual));
}

TEST_F(Cabin, TheUsbStickServesTwiceWithTheRadioInBetween) {
    for (const Flag done :
         {installedNOSControllerSecured, installedGaugesSecured, installedGPSSecured, installedMountSecured})
        state_.set(done);
    // The stick is first used after the tablet, which lets the radio in: 3421 before, 3414 after.
    // The touchscreen waits for the radio to be secured, and the stick's second use comes after
    // the screen is fastened.
    play({
        {1606, 6060, tablet, 3286, 420},
        {1606, 6061, cbRadio, 3421},
        {1606, 6060, usbRadu, 3286, 421},
        {1606, 6060, dashTouchscreen, 3411},
        {1606, 6061, cbRadio, 3414},
        {1606, 6061, impactWrench, 3286, 422},
        {1606, 6060, dashTouchscreen, 3413},
        {1606, 6060, drill, 3286, 423},
        {1606, 6060, usbRadu, 3286, 424},
    });
    EXPECT_FALSE(state_.carries(usbRadu));
}

TEST_F(Cabin, ThePedalsAreTheLastJobOfBothWrenches) {
    state_.set(installedGearShiftSecured);
    // The new pedals get 3335 until the wrench has been used, and the impact wrench then fastens
    // them. Each wrench must be gone afterwards.
    play({
        {1607, 6047, pedalsRacing, 3335},
        {1607, 6047, wrench, 3384, 434},
        {1607, 6047, pedalsRacing, 3386},
        {1607, 6047, impactWrench, 3286, 435},
    });
    EXPECT_FALSE(state_.carries(wrench));
    EXPECT_FALSE(state_.carries(impactWrench));
}

TEST_F(Cabin, TheWheelStartsTheRaceOnlyWithFuelAndPhotos) {
    for (const Flag done : {installedSeatsSecured, removedWheel, installedWheelSecured, installedMoonshineFuel})
        state_.set(done);
    // The fuel is already in, so the missing photographs alone hold back the race.
    play({{1608, 6066, hand, 3511}});
    EXPECT_FALSE(state_.get(phaseGameOver));
    state_.set(takePictures8);
    // The wheel does not ask for an empty hand: with the photographs taken, a tap with the drill
    // ends the game too.
    play({{1608, 6066, drill, 3512, 439}});
    EXPECT_TRUE(state_.get(phaseGameOver));
}

} // namespace
} // namespace story
