#include "core/ambience.h"

namespace core {
namespace {

constexpr std::string_view birds = "gameaudio/forestambiencebirds.mp3";
constexpr std::string_view vent = "gameaudio/vent3.mp3";
constexpr std::string_view guitar = "gameaudio/countryguitar.mp3";

// Inside the car and at the end of the game it is quiet.
constexpr auto rows = std::to_array<AmbienceRow>({
    {1504, 1505, vent, 0.2F},    // the hazard shed
    {1509, 1509, guitar, 1},     // where the bus's music comes from
    {1507, 1511, guitar, 0.6F},  // the rear of the bus
    {1518, 1523, guitar, 0.3F},  // its front
    {1524, 1528, guitar, 0.45F}, // its middle
    {1702, 1717, guitar, 0.2F},  // the trailer
    {1542, 1542, birds, 0.1F},   // the crane's cab
    {1500, 1602, birds, 0.3F},
    {1610, 1749, birds, 0.3F},
});

constexpr platform::Milliseconds fadeTime{200};

} // namespace

std::span<const AmbienceRow> envSoundsConfigs() {
    return rows;
}

void Ambience::soundPlayEnvironmental() {
    if (cutScenes_.cutScenesIsPlaying())
        return;
    const story::ViewId view = state_.viewGet();
    for (const AmbienceRow& row : envSoundsConfigs())
        if (view >= row.firstView && view <= row.lastView)
            return sound_.soundBackgroundMusic(row.soundFile, row.volume);
    sound_.soundBackgroundMusicFadeOut(fadeTime);
}

} // namespace core
