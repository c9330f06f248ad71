/*
 * Holds the table of ready-made effects, looks one up by name and turns it into a stopped emitter
 * on the stage. The table is built on the first call of presets() and stays until the program
 * ends, so a pointer from findPreset() remains good for as long as the game runs.
 */
#include "quarnel/gfx_particles/presets.h"

#include <algorithm>

namespace quarnel {

using namespace std::chrono_literals;
using platform::contentArea;

const std::vector<Preset>& presets() {
    // Rows without field names follow the order of Preset: name, pose, streams, sound, home, wind.
    // The {} before a home stands for an empty sound, because the home comes after it.
    static const std::vector<Preset> all{
        {"fx_dust", {{0, 0}, 90}, {{"DesertDust", {2}}, {"RotorDust", {10}}, {"Dirt", {15}}}},
        {"fx_electric", {{0, 0}, 0}, {{"Arcs", {7}}}, "quarnel/gfx_particles/electric/electric_arc.mp3"},
        {"fx_fire", {{0, 0}, 0}, {{"Flame", {5}}, {"FlameSmoke", {6}}}},
        {"fx_rain", {{0, -30}, 170}, {{"Rain", {20}}, {"RainDistance", {10}}}},
        {"fx_rainysplats", {{0, -30}, 170}, {{"ScreenDrops", {5}}}, {}, Preset::Home::sharedGroup},
        {"fx_shortage", {{0, 0}, 0}, {{"WireShortSpark", {5, 200ms}}}},
        // There is no waterfall particle, so this one shows nothing. The shower in the bus is "fx_showerhead".
        {"fx_shower", {{0, -30}, 0}, {{"Waterfall", {35}}}, {}, Preset::Home::stage},
        {"fx_showerhead", {{0, 0}, 180}, {{"Fountain", {25}}, {"Fountain2", {10}}}},
        {"fx_showersteam", {{0, 0}, 0}, {{"Steam", {1}}}},
        {"fx_smoke", {{30, 50}, 340}, {{"Smoke", {4, 8000ms, 50ms}}}},
        {"fx_sparks", {{0, 0}, 305}, {{"SparkParticles", {50, 200ms}}}},
        {"fx_splashes", {{0, -30}, 0}, {{"Splats", {25}}}, {}, Preset::Home::stage},
        {"fx_ventsmoke", {{0, 0}, 90}, {{"Smoke", {5}}}},
        {.name = "weather_raining",
         .pose = {{450, -100}, 170},
         .streams = {{"Rain", {30}}, {"RainDistance", {10}}},
         .sound = "quarnel/gfx_particles/rain/rain.mp3"},
        {.name = "weather_snowing",
         .pose = {{contentArea.center().x, 0}, 180},
         .streams = {{"Snow", {25}}, {"Smoke", {5}}},
         .sound = "quarnel/gfx_particles/snow/windsnow.mp3",
         .wind = platform::WindField{.centre = contentArea.center(), .radius = 400, .strength = 7, .direction = 125}},
    };
    return all;
}

// The whole name must match, prefix included: "fx_rain" is found, while "rain" gives null.
const Preset* findPreset(std::string_view name) {
    const auto preset = std::ranges::find(presets(), name, &Preset::name);
    return preset == presets().end() ? nullptr : &*preset;
}

platform::Emitter* Preset::create(platform::Particles& particles, const std::string& emitterName,
                                  platform::DisplayObject& group) const {
    platform::Emitter* emitter = particles.createEmitter(emitterName, pose);
    // Leaving here, before any stream or wind is made, means a refused name adds nothing to the
    // emitter that already holds it.
    if (!emitter)
        return nullptr;
    // For Home::stage the group argument goes unused. The two group homes are treated alike, so it
    // is the caller's choice of group that makes it shared or not.
    if (home != Home::stage)
        emitter->placeIn(group);
    for (const Stream& stream : streams)
        particles.attach(*emitter, stream.type, stream.emission);
    // The wind takes the emitter's name, so one name stands for both.
    if (wind)
        particles.createWind(emitterName, *wind);
    return emitter;
}

} // namespace quarnel
