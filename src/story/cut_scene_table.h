/*
 * Describes a cut scene as a numbered run of frames over one piece of music, and declares the
 * lookup by number.
 */
#pragma once

#include "story/ids.h"

#include <span>
#include <string>
#include <vector>

namespace story {

struct CutSceneFrame {
    MessageId message;
    /// "2_4" is the fourth picture made for scene 2. Some serve twice.
    std::string_view picture;
    bool twoLinesNeeded = true;

    // The picture "2_4" gives "gamescenes/CUTSCENE_2_4.jpg".
    [[nodiscard]] std::string picturePath() const { return "gamescenes/CUTSCENE_" + std::string(picture) + ".jpg"; }
};

struct CutScene {
    int number;
    std::string_view musicToPlay;
    std::vector<CutSceneFrame> frames;
};

constexpr int introCutScene = 1;

[[nodiscard]] std::span<const CutScene> cutScenes();
[[nodiscard]] const CutScene* findCutScene(int number);

} // namespace story
