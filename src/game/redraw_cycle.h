#pragma once

#include "core/cut_scenes.h"
#include "core/developer_texts.h"
#include "core/saved_game.h"
#include "scenes/display_rules.h"

namespace game {

/// The one redraw. A new view picture covers the whole stage, what must stay in sight is raised above it again, and
/// the game is saved. Features ask for it through core::Redraw.
struct RedrawCycle {
    /// Puts one thing back above the view.
    struct Layer {
        std::function<void()> raise;
        /// Left out while the interface is hidden.
        bool isInterface = false;
    };

    void drawEverything() const;

    const story::GameState& state;
    const core::Redraw& redraw;
    core::CutScenes& cutScenes;
    const scenes::DisplayRules& displayRules;
    /// From the bottom up.
    std::vector<Layer> layers;
    core::SavedGame& savedGame;
    core::DeveloperTexts& developerTexts;
};

} // namespace game
