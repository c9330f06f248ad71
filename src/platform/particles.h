#pragma once

#include "platform/emitter.h"

namespace platform {

class Log;

/// The particle library: types, emitters and winds, each under a name of its own. It asks for frames only while an
/// emitter runs. What it refuses, it logs.
class Particles {
public:
    Particles(Stage& stage, Device& dice, Log& log) : stage_(stage), dice_(dice), log_(log) {}

    void defineType(const std::string& name, const ParticleType& type);
    /// A new emitter is stopped, and lives until `removeAll`. Null when the name is taken.
    Emitter* createEmitter(const std::string& name, EmitterPose pose);
    void attach(Emitter& emitter, const std::string& typeName, Emission emission);
    /// It blows at the particles of every emitter.
    void createWind(const std::string& name, WindField wind);
    void removeAll();

    void start(Emitter& emitter);
    /// Its particles vanish at once.
    void stop(Emitter& emitter);

private:
    void refuseName(std::string_view kind, const std::string& name);
    void askForFramesIfNeeded();
    void update(Milliseconds elapsed);

    Stage& stage_;
    Device& dice_;
    Log& log_;
    std::map<std::string, ParticleType> types_;
    std::map<std::string, WindField> winds_;
    std::map<std::string, Emitter> emitters_;
    Timer frames_;
};

} // namespace platform
