#pragma once

#include "aids/camera.h"
#include "aids/checklist.h"
#include "aids/map.h"
#include "aids/privacy.h"
#include "core/corner_icons.h"
#include "core/developer_texts.h"
#include "core/message_box.h"
#include "scenes/display_rules.h"

namespace game {

/// The one redraw. A new view picture covers the whole stage, what must stay in sight is raised above it again, and
/// the game is saved. Features ask for it through core::Redraw.
struct RedrawCycle {
    void drawEverything() const;

    const story::GameState& state;
    const core::Redraw& redraw;
    const scenes::DisplayRules& displayRules;
    core::Display& display;
    core::CutScenes& cutScenes;
    core::CornerIcons& icons;
    core::Arrows& arrows;
    const core::Messages& messages;
    core::MessageBox& messageBox;
    core::SavedGame& savedGame;
    core::DeveloperTexts& developerTexts;
    aids::Map& map;
    aids::Notes& notes;
    aids::Checklist& checklist;
    aids::ObjectivePopup& popup;
    aids::Camera& camera;
    aids::Privacy& privacy;

private:
    void raiseInterface() const;
};

} // namespace game
