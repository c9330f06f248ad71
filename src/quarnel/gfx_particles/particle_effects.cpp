/*
 * Keeps the particle effects and their sounds in step with the current view, the story flags and
 * the weather. Drawing a view first builds the instances that its rows still lack, then starts or
 * stops the emitters of the rows that have some. Instances stay in their rows, so a return to a
 * view restarts what exists. A plain effect's sound changes only when its emitter does, while
 * weather sound is checked at each pass, since muting can change with the emitter still running.
 */
#include "quarnel/gfx_particles/particle_effects.h"

#include "platform/log.h"
#include "platform/stage.h"
#include "quarnel/build_settings.h"
#include "quarnel/gfx_particles/particles_creator.h"
#include "quarnel/gfx_particles/presets.h"
#include "quarnel/gfx_particles/weather.h"
#include "quarnel/host.h"
#include "story/game_state.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

namespace quarnel {
namespace {

constexpr platform::Milliseconds soundFadeTime{500};

bool supportTableHasView(story::ViewId view, const std::vector<story::ViewId>& list) {
    return std::ranges::find(list, view) != list.end();
}

bool isWeather(const EffectRow& row) {
    return row.type == masterWeather;
}

} // namespace

ParticleEffects::ParticleEffects(const Features& features, const platform::Platform& platform,
                                 const story::GameState& state, Sounds& sounds, const Weather& weather,
                                 std::vector<EffectRow> rows)
    : features_(features), log_(platform.log), stage_(platform.stage), audio_(platform.audio), state_(state),
      sounds_(sounds), weather_(weather),
      particles_(std::make_unique<platform::Particles>(platform.stage, platform.device, platform.log)) {
    if (!features_.useParticleEffects)
        return;
    // The particle types are defined up front, so they are there when createInstance first asks a
    // preset for an emitter.
    createAllParticles(*particles_, platform::contentSize);
    for (EffectRow& row : rows)
        rows_.push_back({std::move(row)});
}

// Defined here because the header only declares platform::Particles, and the unique_ptr needs the
// whole type to delete it.
ParticleEffects::~ParticleEffects() = default;

void ParticleEffects::loadAndDisplay() {
    if (!features_.useParticleEffects)
        return;
    if (!effectLayer_) {
        effectLayer_ = stage_.group();
        weatherLayer_ = stage_.group();
    }

    for (std::size_t index = 0; index < rows_.size(); ++index) {
        Row& row = rows_[index];
        if (!belongsOnScreen(row.config))
            continue;
        // The row's number keeps two rows of one type apart: the first row, if electric, is
        // "fx_KEY1_TYPEelectric". A weather key has no number, so one weather gets a single
        // instance among all rows.
        const std::string key =
            isWeather(row.config) ? weatherKey() : fmt::format("fx_KEY{}_TYPE{}", index + 1, row.config.type);
        if (std::ranges::none_of(rows_, [&](const Row& any) { return any.instances.contains(key); }))
            createInstance(row, key);
    }
    stopAndStartEmittersConditionally();
}

bool ParticleEffects::belongsOnScreen(const EffectRow& row) const {
    const bool isOpen = isWeather(row) ? weather_.weatherIsOn() : state_.get(row.playIfThisFlagTrue);
    return isOpen && supportTableHasView(state_.viewGet(), row.viewList);
}

std::string ParticleEffects::weatherKey() const {
    return "weather_TYPE" + weather_.weatherCurrent();
}

void ParticleEffects::createInstance(Row& row, const std::string& key) {
    const EffectRow& config = row.config;
    const std::string kind = isWeather(config) ? "weather" : "fx";
    const Preset* preset =
        findPreset(kind + '_' + (isWeather(config) ? weather_.weatherCurrent() : std::string(config.type)));
    // An unknown preset leaves the row without an instance, and the next drawing tries again.
    if (!preset)
        return;

    log_.print(fmt::format("PARTICLES: Creating new instance of {} ({})", key, kind));
    // A shared group is made with the first effect of its preset, and the opacity of the latest effect's row holds
    // for all of them.
    platform::DisplayObject ownGroup;
    // For a shared preset the reference points into the map, where a new entry starts empty and is
    // filled below; ownGroup then stays empty, and nothing is handed over at the end.
    platform::DisplayObject& group = preset->home == Preset::Home::sharedGroup ? sharedGroups_[preset->name] : ownGroup;
    if (!group)
        group = stage_.group();
    Instance& instance = row.instances[key] = {preset->create(*particles_, key, group)};
    platform::EmitterPose& pose = instance.emitter->pose;
    pose.scale = config.scale;
    pose.direction = config.rotation.value_or(pose.direction);

    if (isWeather(config)) {
        weatherLayer_.insert(group);
        if (!preset->sound.empty())
            instance.sound = sounds_.soundStream(preset->sound);
    } else {
        pose.position = config.position.value_or(pose.position);
        group.setAlpha(config.alpha);
        effectLayer_.insert(group);
        if (!preset->sound.empty() && !config.muted)
            instance.sound = sounds_.soundLoad(preset->sound);
    }
    // Comes last because group refers to ownGroup, which is moved from here.
    if (ownGroup)
        (isWeather(config) ? weatherLayer_ : effectLayer_).adopt(std::move(ownGroup));
}

void ParticleEffects::stopAndStartEmittersConditionally(StopAll stopAll) {
    for (Row& row : rows_) {
        if (row.instances.empty())
            continue;
        const bool shouldRun = stopAll == StopAll::no && belongsOnScreen(row.config);
        if (isWeather(row.config))
            updateWeather(row, shouldRun);
        else
            updateEffect(row, shouldRun);
    }
    // The layer raised last lies on top, so weather covers the effects.
    effectLayer_.toFront();
    weatherLayer_.toFront();
}

void ParticleEffects::updateEffect(Row& row, bool shouldRun) {
    const auto& [key, instance] = *row.instances.begin();
    // Leaving when nothing changed keeps a redraw of the same view from starting the loop a second
    // time.
    if (!setRunning(key, *instance.emitter, shouldRun))
        return;
    if (shouldRun && instance.sound)
        row.soundChannel = sounds_.playLoadedFile(instance.sound, platform::Repeat::forever);
    else if (const auto channel = std::exchange(row.soundChannel, std::nullopt))
        audio_.fadeOut(*channel, soundFadeTime);
}

void ParticleEffects::updateWeather(Row& row, bool shouldRun) {
    if (shouldRun && !sounds_.soundIsMuted()) {
        startWeatherSound(row);
    } else {
        log_.print("TURNING WEATHER AUDIO OFF");
        stopWeatherSound(row);
    }
    // After a change of weather the row still holds the old instance; comparing keys stops it and
    // runs just the current one.
    for (const auto& [key, instance] : row.instances)
        setRunning(key, *instance.emitter, shouldRun && key == weatherKey());
}

void ParticleEffects::startWeatherSound(Row& row) {
    log_.print("LOOKING FOR WEATHER ON IS POSSIBLE ");
    const std::string key = weatherKey();
    if (row.soundingKey != key)
        stopWeatherSound(row);
    const auto current = row.instances.find(key);
    if (current == row.instances.end())
        return;

    log_.print("THIS SHOULD BE ON isCurrentWeather " + key);
    // The key marks the loop that is already playing, so repeated passes do not start it over.
    if (current->second.sound && row.soundingKey != key) {
        row.soundChannel = sounds_.playLoadedFile(current->second.sound, platform::Repeat::forever);
        row.soundingKey = key;
    }
}

void ParticleEffects::stopWeatherSound(Row& row) {
    if (const auto channel = std::exchange(row.soundChannel, std::nullopt))
        audio_.stop(*channel);
    // Without this the same weather would count as still sounding after a mute and would stay
    // silent.
    row.soundingKey.clear();
}

bool ParticleEffects::setRunning(const std::string& key, platform::Emitter& emitter, bool shouldRun) {
    if (emitter.isRunning() == shouldRun)
        return false;
    if (shouldRun)
        particles_->start(emitter);
    else
        particles_->stop(emitter);
    log_.print(fmt::format("PARTICLES: {} .. {}", shouldRun ? "Starting" : "Stopping", key));
    return true;
}

} // namespace quarnel
