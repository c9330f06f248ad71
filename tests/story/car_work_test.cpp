/*
 * Plays the work on the car as tables of taps, run in order on one state. A row names the view,
 * the link and the item in hand, then the numbers expected in answer and, where the tap moves the
 * player, the view it leads to. What one row changes is still there for the next, so the order of
 * the rows is part of each test. Flags set beforehand stand for work done earlier, and the last
 * test runs the view hooks directly.
 */
#include "support/tap_script.h"

namespace story {
namespace {

using enum Flag;
using enum Item;

using CarWork = TapScript;

TEST_F(CarWork, TheLiftHoldsTheCarUntilTheAntennaIsOffToo) {
    state_.set(phaseCarFixed);
    state_.set(takePictures2);
    // The mallet gets 3307 until the impact wrench has done its part, then 3286. In the same way
    // the truck's keys get 3483 at view 1684 and work only after the drill was used at 1683.
    play({
        {1686, 5990, mallet, 3307},
        {1686, 5990, impactWrench, 3286, 345},
        {1686, 5990, impactWrench, 3311},
        {1686, 5990, mallet, 3286, 346},
        {1686, 5990, wrench, 3286, 347},
        {1686, 5990, hand, 0, 0, 1685},
        {1685, 5991, torchCutter, 3286, 348},
        {1685, 5991, torchCutter, 3286, 349},
        {1684, 5996, keysTractorTruck, 3483},
        {1683, 5992, drill, 3286, 344},
        {1684, 5996, hand, 3482},
        {1684, 5996, keysTractorTruck, 3286, 351},
    });
    EXPECT_FALSE(state_.carries(torchCutter));
}

TEST_F(CarWork, TheOldBeltComesOffWithTheEmptyHandOnly) {
    // The new belt gets 3453 while the old one is on. After the empty hand has taken that off, the
    // answer changes to 3455, so the new belt is still not fitted.
    play({
        {1736, 6092, radiator, 0, 0, 1735},
        {1735, 6089, engineBelt, 3453},
        {1735, 6089, hand, 3286, 392},
        {1735, 6089, engineBelt, 3455},
    });
}

TEST_F(CarWork, TheEngineIsHoistedAtTheStandAndSecuredUnderTheHood) {
    for (const Flag done :
         {installedRadiatorPipeSecured, installedRadiatorSecured, installedOilCoolerSecured,
          installedTurboIntakesSecured, installedTurboCoolerSecured, installedMAFSecured, installedBlowerSecured})
        state_.set(done);
    play({
        {1739, 6105, chainAndHook, 3474},
        {1736, 6092, impactWrench, 3470},
        {1736, 6092, chainAndHook, 3495},
    });
    // The hoisting used up the chain, which was in hand, and the impact wrench from the row before
    // is in hand again.
    EXPECT_EQ(state_.itemEquipedGet(), impactWrench);
    EXPECT_FALSE(state_.carries(chainAndHook));
    // At the stand the impact wrench only repeats 3495; the engine is secured under the hood at
    // view 1739, where the drill is turned down.
    play({
        {1736, 6092, impactWrench, 3495},
        {1737, 6101, nos, 3474},
        {1739, 6105, drill, 3324},
        {1739, 6105, impactWrench, 3286, 401},
    });
}

TEST_F(CarWork, TheHoodKeepsItsOrderAndSendsThePlayerToEitherSide) {
    state_.set(installedEngineSecured);
    // The injectors must wait for the spark plugs. The transmission fluid sends the player to view
    // 1737 until the wrench has been used there, and the synthetic oil does the same with view
    // 1738.
    play({
        {1739, 6105, fuelInjectors8, 3497},
        {1739, 6105, sparkPlugs, 3286, 402},
        {1739, 6105, fuelInjectors8, 3286, 403},
        {1739, 6105, transmissionFluid, 0, 0, 1737},
        {1737, 6101, nos, 3478},
        {1737, 6101, wrench, 3286, 404},
        {1739, 6105, transmissionFluid, 3286, 405},
        {1739, 6105, fluidContainer, 3505},
        {1739, 6105, drill, 3286, 406},
        {1738, 6100, battery, 3479},
        {1739, 6105, fluidRadiator, 3286, 407},
        {1739, 6105, washerFluidYellow, 3286, 408},
        {1739, 6105, fluidOilSynthetic, 0, 0, 1738},
        {1738, 6100, battery, 3476},
        {1738, 6100, wrench, 3286, 409},
        {1739, 6105, fluidOilSynthetic, 3286, 410},
        {1739, 6105, hand, 3486},
    });
    // The same tap with the empty hand gave 3486 just before; only this flag has changed.
    state_.set(takePictures7);
    play({{1739, 6105, hand, 3507}});
}

TEST_F(CarWork, TheDoorStaysShutFromTheAntennaUntilTheTankIsFull) {
    state_.set(phaseEndGame);
    state_.set(installedPedalsSecured);
    play({
        {1691, 6082, moonshine, 0, 0, 1603},
        {1692, 4420, antenna, 3439},
        {1692, 4420, drill, 3286, 436},
    });
    EXPECT_FALSE(state_.carries(drill));
    // The drill has left the inventory but stays in hand after its last job.
    EXPECT_EQ(state_.itemEquipedGet(), drill);
    // Link 6082 shows the three stages: it led to 1603 before the antenna was on, answers 3510
    // while the tank is empty, and leads to 1608 once it is filled.
    play({
        {1691, 6082, hand, 3510},
        {1691, 4426, moonshine, 3286, 437},
        {1691, 6082, hand, 0, 0, 1608},
        {1691, 4426, hand, 0, 0, 1693},
    });
}

TEST_F(CarWork, RoofAndTrunkSendThePlayerBackUntilTheCarIsAtTheStart) {
    for (const bool carIsThere : {false, true}) {
        for (const ViewId view : {1692, 1693}) {
            state_.set(phaseEndGame, carIsThere);
            state_.viewSet(view);
            // The hook runs without a redraw and its effects are dropped, since only the view it
            // leaves behind matters here.
            yard_.views().at(view).hook.run(state_, [](const Effect&) {});
            EXPECT_EQ(state_.viewGet(), carIsThere ? view : 1691);
        }
    }
}

} // namespace
} // namespace story
