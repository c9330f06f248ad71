#pragma once

#include "core/messages.h"
#include "core/redraw.h"
#include "core/sound.h"
#include "platform/scene_manager.h"

#include <optional>

namespace aids {

/// What the mini-game's scenes are given to work with.
struct FuelRacerConfigs {
    std::string rootFolderOfGame = "quarnel/fuelracer/";
    std::string imgOfVehicule = "quarnelflexibles/fuelracer.vehicule.png";
    std::string imgOfEndingBackDrop = "quarnelflexibles/fuelracer.backdropend.jpg";
    float gasInitial = 1;
    std::map<std::string, std::string> langForGame;
    std::map<std::string, platform::AudioClipPointer> sounds;
};

/// The hooks for a fuel-race mini-game. Its scenes are not part of this game, which ships with `useFuelRacer` off.
class FuelRacer {
public:
    FuelRacer(platform::Stage& stage, platform::Log& log, const quarnel::BuildSettings& settings,
              story::GameState& state, core::Messages& messages, core::Sound& sound, core::Redraw& redraw);

    void performInitialSetup();
    void fuelRacerStart();

    // For the mini-game's scenes.

    [[nodiscard]] platform::SceneManager& scenes() { return scenes_.value(); }
    [[nodiscard]] const FuelRacerConfigs& fuelRacerConfigs() const { return configs_; }
    void playSound(const std::string& key) { sound_.playLoadedFile(configs_.sounds.at(key)); }
    /// Keeps the best score: one that is missing, 0 or below the best leaves it as it is.
    void highScoreSet(std::optional<std::int64_t> score);
    [[nodiscard]] std::int64_t highScoreGet() const { return state_.get(story::NumberFlag::_fuelRacerHighScore); }
    void dealWithRaceOver();

private:
    platform::Stage& stage_;
    platform::Log& log_;
    const quarnel::BuildSettings& settings_;
    story::GameState& state_;
    core::Messages& messages_;
    core::Sound& sound_;
    core::Redraw& redraw_;

    std::optional<platform::SceneManager> scenes_;
    FuelRacerConfigs configs_;
    bool doInitialLoadScene_ = false;
};

} // namespace aids
