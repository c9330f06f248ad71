#pragma once

#include "platform/audio.h"
#include "platform/display_object.h"
#include "platform/platform.h"
#include "quarnel/gfx_particles/effect_rows.h"

#include <map>

namespace platform {
class Emitter;
class Particles;
} // namespace platform

namespace story {
class GameState;
}

namespace quarnel {

class Sounds;
class Weather;
struct Features;

enum class StopAll { no, yes };

/// Runs the effects that belong on the current view, with their sounds. An effect is built when it is first needed and
/// kept from then on.
class ParticleEffects {
public:
    ParticleEffects(const Features& features, const platform::Platform& platform, const story::GameState& state,
                    Sounds& sounds, const Weather& weather, std::vector<EffectRow> rows = particleFXConfigs());
    ~ParticleEffects();

    /// Called at every drawing of a view, after its overlays and before its arrows.
    void loadAndDisplay();
    /// Starts what belongs on the current view, stops all else, and raises the effects above the view.
    void stopAndStartEmittersConditionally(StopAll stopAll = StopAll::no);

private:
    struct Instance {
        platform::Emitter* emitter;
        platform::AudioClipPointer sound;
    };

    struct Row {
        EffectRow config;
        /// By key. An effect row has one at most, a weather row one for each weather that it has shown.
        std::map<std::string, Instance> instances;
        std::optional<int> soundChannel;
        /// The instance whose weather sound is on that channel.
        std::string soundingKey;
    };

    [[nodiscard]] bool belongsOnScreen(const EffectRow& row) const;
    [[nodiscard]] std::string weatherKey() const;
    void createInstance(Row& row, const std::string& key);
    void updateEffect(Row& row, bool shouldRun);
    void updateWeather(Row& row, bool shouldRun);
    void startWeatherSound(Row& row);
    void stopWeatherSound(Row& row);
    /// Returns whether that changed anything.
    bool setRunning(const std::string& key, platform::Emitter& emitter, bool shouldRun);

    const Features& features_;
    platform::Log& log_;
    platform::Stage& stage_;
    platform::Audio& audio_;
    const story::GameState& state_;
    Sounds& sounds_;
    const Weather& weather_;
    platform::DisplayObject effectLayer_;
    platform::DisplayObject weatherLayer_;
    /// The one group of each preset whose effects all share it, by the preset's name.
    std::map<std::string_view, platform::DisplayObject> sharedGroups_;
    std::unique_ptr<platform::Particles> particles_;
    std::vector<Row> rows_;
};

} // namespace quarnel
