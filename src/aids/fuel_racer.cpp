/*
 * Prepares the texts, sounds and scene manager for a race, switches between its scenes and the
 * view, and keeps the best score. performInitialSetup has to come first: it creates the scene
 * manager only if the feature is on, and without one fuelRacerStart does nothing.
 */
#include "aids/fuel_racer.h"

namespace aids {
namespace {

constexpr std::pair<const char*, story::MessageId> texts[]{
    {"miles", 146}, {"continue", 147}, {"recordend", 148}, {"normalend", 149}};

constexpr std::pair<const char*, const char*> soundFiles[]{
    {"over", "fail"},       {"tires", "tires"},  {"select", "select2"}, {"startup", "startup"}, {"fuelup", "fuelup"},
    {"turn", "turnsignal"}, {"fx1", "backfire"}, {"fx2", "driveby"},    {"fx3", "honk"},        {"fx4", "rev"},
};

/// So that a developer sees the end of a race soon.
constexpr float developerGas = 0.25F;

} // namespace

FuelRacer::FuelRacer(platform::Stage& stage, platform::Log& log, const quarnel::BuildSettings& settings,
                     story::GameState& state, core::Messages& messages, core::Sound& sound, core::Redraw& redraw)
    : stage_(stage), log_(log), settings_(settings), state_(state), messages_(messages), sound_(sound),
      redraw_(redraw) {}

void FuelRacer::performInitialSetup() {
    if (!settings_.features.useFuelRacer)
        return;
    log_.print("FUEL RACER: loading files.");
    scenes_.emplace(stage_);
    if (settings_.devMode)
        configs_.gasInitial = developerGas;
    for (const auto& [key, message] : texts)
        configs_.langForGame[key] = messages_.messageGet(message);
    // The key "select", for instance, loads quarnel/fuelracer/sounds/select2.mp3. playSound looks
    // keys up with at(), so a key missing from the table throws.
    for (const auto& [key, name] : soundFiles)
        configs_.sounds[key] = sound_.soundLoad(configs_.rootFolderOfGame + "sounds/" + name + ".mp3");
}

void FuelRacer::fuelRacerStart() {
    if (!scenes_)
        return;
    redraw_.disableNextDisplayImages = true;
    // The first start goes through the loading scene, and later ones go straight to the game.
    if (std::exchange(doInitialLoadScene_, true))
        scenes_->gotoScene("quarnel.fuelracer.loading");
    else
        scenes_->gotoScene("quarnel.fuelracer.game", platform::Milliseconds{1});
    scenes_->group().setAlpha(1);
    scenes_->group().toFront();
}

void FuelRacer::highScoreSet(std::optional<std::int64_t> score) {
    // With a best of 120, a score of 90 is dropped and 150 is stored.
    if (score && *score != 0 && *score >= highScoreGet())
        state_.set(story::NumberFlag::_fuelRacerHighScore, *score);
}

// Needs the scene manager, since scenes() throws without one. The scenes are put behind and made
// transparent before the view is drawn again.
void FuelRacer::dealWithRaceOver() {
    log_.print("FUEL RACER: Racer over, now what?");
    scenes().group().toBack();
    scenes().group().setAlpha(0);
    redraw_.displayImagesRegardless();
}

} // namespace aids
