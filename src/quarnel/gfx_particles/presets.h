#pragma once

#include "platform/particles.h"

namespace quarnel {

/// A ready-made effect: one looping emitter with its types of particle, and perhaps a sound and a wind.
struct Preset {
    struct Stream {
        std::string type;
        platform::Emission emission;
    };

    /// Where its particles are drawn: in a group of the effect's own, in one group for all effects of this preset, or
    /// each on top of the stage as it is born.
    enum class Home { group, sharedGroup, stage };

    /// "fx_" or "weather_", and the name by which an effect row or the weather flag knows it.
    std::string_view name;
    platform::EmitterPose pose;
    std::vector<Stream> streams;
    std::string_view sound;
    Home home = Home::group;
    std::optional<platform::WindField> wind;

    /// Makes a stopped emitter, and its wind, under that name. Null when the name is taken.
    platform::Emitter* create(platform::Particles& particles, const std::string& emitterName,
                              platform::DisplayObject& group) const;
};

[[nodiscard]] const std::vector<Preset>& presets();
[[nodiscard]] const Preset* findPreset(std::string_view name);

} // namespace quarnel
