/*
 * Rebuilds the story state that belongs to a point in the work on the car, by replaying one
 * ordered table of steps. `carAfter` starts from a fresh state and sets flags row by row until it
 * meets the one asked for; `carAt` turns a stage into its last step and leaves the rest to
 * `carAfter`. Flags are set here and never cleared, so a later state holds the removal of an old
 * part as well as the arrival of the new one.
 */
#include "car/project_car.h"

#include <stdexcept>

namespace painter {
namespace {

using enum story::Flag;

/// A step of the work, and the flag that secures it where it takes two taps.
struct Step {
    // Neither constructor is explicit, so that a bare flag or a braced pair can stand in the
    // table. A single flag fills both fields, which lets `carAfter` treat the two kinds of step
    // alike.
    constexpr Step(story::Flag only) : Step(only, only) {}
    constexpr Step(story::Flag first, story::Flag second) : placed(first), secured(second) {}

    story::Flag placed, secured;
};

// clang-format off
constexpr Step work[]{
    // The order is the rule here: whatever stands before a flag counts as done when that flag is
    // asked for. A flag listed twice would stop the replay at its first place.
    phaseStart, dropRadu, removedMirrors, fixedDoor, fixedHood, removedHeadlights, removedGrill, fixedTrunk,
    removedPlate, removedEngine,

    phaseCarFixed, removedAntenna, removedTires, removedBrakes, removedShocks, removedExhaust, removedChassis,

    phaseReadyForPaint, sandedCar, paintedCar, paintedDetails,

    phaseMidGame, {installedChassis, installedChassisSecured}, {installedExhaust, installedExhaustSecured},
    {installedShocks, installedShocksSecured}, paintedShocks, {installedRotors, installedRotorsSecured},
    {installedPads, installedPadsSecured}, paintedBrakes, {installedBrakeLines, installedBrakeLinesSecured},
    {installedTires, installedTiresSecured}, {installedLED, installedLEDSecured},

    phaseNewCarLowered, installedWindowTint, {installedHeadlights, installedHeadlightsSecured},
    {installedGrill, installedGrillSecured}, {installedNewHood, installedNewHoodSecured},
    {installedMirrors, installedMirrorsSecured}, {installedSpoiler, installedSpoilerSecured}, installedChromeDetailing,
    {installedFogLights, installedFogLightsSecured}, {installedBodyVents, installedBodyVentsSecured},
    {installedLicensePlate, installedLicensePlateSecured},

    {phaseEngineMods, phaseEngineModsSecured}, mountedEngine, removedBelt, {installedBelt, installedBeltSecured},
    {installedRadiatorPipe, installedRadiatorPipeSecured}, {installedRadiator, installedRadiatorSecured},
    {installedOilCooler, installedOilCoolerSecured}, {installedTurboIntakes, installedTurboIntakesSecured},
    {installedTurboCooler, installedTurboCoolerSecured}, {installedMAF, installedMAFSecured},
    {installedBlower, installedBlowerSecured}, {installedEngine, installedEngineSecured}, installedSparkPlugs,
    installedFuelInjectors, {installedNOS, installedNOSSecured}, installedTransmissionFluid,
    {installedCoolantContainer, installedCoolantContainerSecured}, installedCoolant, installedWindshieldFluid,
    {installedBattery, installedBatterySecured}, installedOil,

    phaseEndGame, {installedSeats, installedSeatsSecured}, removedWheel, {installedWheel, installedWheelSecured},
    {installedNOSController, installedNOSControllerSecured}, {installedGauges, installedGaugesSecured},
    {installedGPS, installedGPSSecured}, {installedMount, installedMountSecured}, installedTablet, tunedEngine,
    {installedRadio, installedRadioSecured}, {installedDashComputer, installedDashComputerSecured}, installedSoftware,
    {installedScanner, installedScannerSecured}, {installedMp3Player, installedMp3PlayerSecured},
    {installedAmp, installedAmpSecured}, installedWiring, {installedSubWoofers, installedSubWoofersSecured},
    {installedSpeakersRear, installedSpeakersRearSecured}, {installedSpeakersSide, installedSpeakersSideSecured},
    {installedDomeLight, installedDomeLightSecured}, {installedGearShift, installedGearShiftSecured}, removedPedals,
    {installedPedals, installedPedalsSecured}, {installedAntenna, installedAntennaSecured}, installedMoonshineFuel,

    phaseGameOver,
};
// clang-format on

} // namespace

story::GameState carAfter(story::Flag flag) {
    story::GameState state;
    for (const Step& step : work) {
        state.set(step.placed);
        state.set(step.secured);
        // Tested after both flags are set, so the first half of a pair brings the second with it:
        // `installedChassis` and `installedChassisSecured` give the same state.
        if (step.placed == flag || step.secured == flag) {
            return state;
        }
    }
    throw std::runtime_error("that flag is no step of the work on the car");
}

story::GameState carAt(CarStage stage) {
    // One entry for each `CarStage`, in the order of the enum. Sanded is 3 and stops at
    // `sandedCar`, with `paintedCar` still unset; Finished is 8 and stops one step short of
    // `phaseGameOver`. `at` throws for a stage beyond the list.
    constexpr std::array lastSteps{dropRadu,        phaseCarFixed,  phaseReadyForPaint,
                                   sandedCar,       paintedDetails, phaseNewCarLowered,
                                   phaseEngineMods, phaseEndGame,   installedMoonshineFuel};
    return carAfter(lastSteps.at(static_cast<std::size_t>(stage)));
}

} // namespace painter
