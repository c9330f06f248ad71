/*
 * Keeps types, emitters and winds by name and drives the emitters from one shared frame timer.
 * start and stop change an emitter and then check whether the timer is needed, and update hands
 * the emitters that want frames the elapsed time and the winds.
 */
#include "platform/particles.h"

#include "platform/log.h"
#include "platform/stage.h"

#include <fmt/core.h>

#include <algorithm>

namespace platform {
namespace {

/// After a stall, effects go on from where they were instead of making up for it in one burst.
constexpr Milliseconds longestStep{100};

} // namespace

void Particles::defineType(const std::string& name, const ParticleType& type) {
    // try_emplace leaves an existing entry untouched, so the first definition of a name stays in
    // force.
    if (!types_.try_emplace(name, type).second)
        refuseName("a particle type", name);
}

Emitter* Particles::createEmitter(const std::string& name, EmitterPose pose) {
    const auto [entry, isNew] = emitters_.try_emplace(name, stage_, dice_, pose);
    // A std::map does not move its entries, so this pointer survives the creation of further
    // emitters.
    if (isNew)
        return &entry->second;
    refuseName("an emitter", name);
    return nullptr;
}

void Particles::attach(Emitter& emitter, const std::string& typeName, Emission emission) {
    if (const auto type = types_.find(typeName); type != types_.end())
        emitter.attach(type->second, emission);
    else
        log_.print(fmt::format("PARTICLES: Cannot attach {}: there is no such particle type.", typeName));
}

void Particles::createWind(const std::string& name, WindField wind) {
    if (!winds_.try_emplace(name, wind).second)
        refuseName("a force field", name);
}

void Particles::removeAll() {
    // Particles keep a pointer to their type, so the types go last.
    frames_.cancel();
    emitters_.clear();
    winds_.clear();
    types_.clear();
}

void Particles::start(Emitter& emitter) {
    emitter.start();
    askForFramesIfNeeded();
}

void Particles::stop(Emitter& emitter) {
    emitter.stopAndClear();
    askForFramesIfNeeded();
}

void Particles::refuseName(std::string_view kind, const std::string& name) {
    log_.print(fmt::format("PARTICLES: There already is {} named {}.", kind, name));
}

void Particles::askForFramesIfNeeded() {
    // A timer that is already pending is kept, so starting a second emitter does not restart it.
    if (std::ranges::none_of(emitters_, [](const auto& entry) { return entry.second.needsFrames(); }))
        frames_.cancel();
    else if (!frames_.isPending())
        frames_ = stage_.timers().everyFrame([this](Milliseconds elapsed) { update(elapsed); });
}

void Particles::update(Milliseconds elapsed) {
    for (auto& [name, emitter] : emitters_) {
        if (emitter.needsFrames())
            emitter.update(std::min(elapsed, longestStep), winds_);
    }
}

} // namespace platform
