#pragma once

#include "core/cut_scenes.h"
#include "core/sound.h"

#include <span>

namespace core {

/// The views from the first to the last play the sound.
struct AmbienceRow {
    story::ViewId firstView;
    story::ViewId lastView;
    std::string_view soundFile;
    float volume;
};

/// The first row that holds a view counts. A view that no row holds is quiet.
[[nodiscard]] std::span<const AmbienceRow> envSoundsConfigs();

/// The loop that is heard in each view.
class Ambience {
public:
    Ambience(const story::GameState& state, Sound& sound, const CutScenes& cutScenes)
        : state_(state), sound_(sound), cutScenes_(cutScenes) {}

    /// Starts, keeps or fades out the loop to suit the current view.
    void soundPlayEnvironmental();

private:
    const story::GameState& state_;
    Sound& sound_;
    const CutScenes& cutScenes_;
};

} // namespace core
