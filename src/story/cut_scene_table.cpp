/*
 * Holds the cut scenes in one table, built on the first call of cutScenes, and finds a row in it
 * by number. What both functions hand out points into that table, so callers own nothing and it
 * stays valid while the program runs.
 */
#include "story/cut_scene_table.h"

#include <algorithm>

namespace story {

std::span<const CutScene> cutScenes() {
    constexpr std::string_view drums = "gameaudio/music_looped_fastdrums.mp3";
    constexpr std::string_view transitions = "gameaudio/music_transitions.mp3";
    constexpr std::string_view finale = "gameaudio/music_looped_electriccountry.mp3";
    // Static because the returned span only refers to the rows and would dangle with a local
    // vector.
    static const std::vector<CutScene> table{
        {1,
         drums,
         {{4100, "1_1"}, {4101, "1_2"}, {4102, "1_3"}, {4103, "1_4"}, {4104, "1_5"}, {4105, "1_6"}, {4106, "1_7"}}},
        {2, transitions, {{4107, "2_1"}, {4108, "2_2"}, {4109, "2_3"}, {4110, "2_4"}}},
        {3, transitions, {{4111, "3_1"}, {4112, "2_4"}, {4113, "3_2"}}},
        {4, transitions, {{4114, "4_1"}, {4115, "4_1"}, {4116, "4_2"}, {4117, "4_3"}}},
        {5, transitions, {{4118, "5_1"}, {4119, "5_2"}}},
        {6, transitions, {{4120, "6_1"}, {4121, "6_2"}, {4122, "6_3"}}},
        {7, transitions, {{4123, "7_1"}, {4124, "7_2"}, {4125, "7_3"}, {4126, "7_4"}, {4127, "7_5"}, {4128, "7_1"}}},
        {8, transitions, {{4129, "8_1"}, {4130, "8_2"}}},
        {9, transitions, {{4131, "9_1"}, {4132, "9_2"}, {4133, "1_3"}, {4134, "9_3"}, {4135, "9_4"}}},
        {10, finale, {{4136, "10_1"}, {4137, "10_2"}, {4138, "10_3"}, {4139, "10_4"}, {4140, "10_5"}}},
        {11, drums, {{4141, "11_1"}, {4142, "11_2"}, {4143, "11_3"}}},
    };
    return table;
}

const CutScene* findCutScene(int number) {
    const auto table = cutScenes();
    // Compares the number field, not the index: scene 1 sits at index 0. A number without a row,
    // such as 0 or 12, gives nullptr.
    const auto row = std::ranges::find(table, number, &CutScene::number);
    return row == table.end() ? nullptr : &*row;
}

} // namespace story
