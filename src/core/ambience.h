#pragma once

#include "core/cut_scenes.h"
#include "core/sound.h"

namespace core {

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
