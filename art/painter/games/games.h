#pragma once

#include "story/yard.h"

#include <filesystem>

// The painter learns its states from playthroughs. Playing them takes longer than a preview does, so the build plays
// them once, whenever the rules have changed, and leaves them in a file.
namespace painter {

/// One step of a playthrough.
struct Moment {
    /// Its flags, which items are found, and whether all rabbits are.
    story::GameState state;
    /// The views that can be walked to, in ascending order.
    std::vector<story::ViewId> views;
    /// The link whose tap leads to the next moment; 0 if something else does.
    story::LinkId link = 0;
};

using Game = std::vector<Moment>;

/// The first games leave nothing undone; the others take the steps in any order.
constexpr int thoroughGames = 3;
constexpr int carelessGames = 12;

void recordGames(const std::filesystem::path&);
std::vector<Game> readGames(const story::Yard&, const std::filesystem::path&);

void setAllRabbitsFound(story::GameState&, bool found);

} // namespace painter
