#pragma once

#include "model/model.h"
#include "story/game_state.h"

#include <span>

namespace painter {

/// Something that the story changes and that several views see, such as the catapult or a gate. Every view that shows
/// it must show it as it is at that point of the game.
struct StoryThing {
    std::string_view name;
    /// How it looks at a point of the game, in a few words. Two states that look alike give the same words.
    std::string (*lookIn)(const story::GameState&);
    /// The flags that change its look.
    std::vector<story::Flag> follows;
};

namespace things {
extern const StoryThing car, catapult, tower, paintYardGate, clearingGate;
}

std::span<const StoryThing* const> storyThings();
const StoryThing& storyThingNamed(std::string_view name);

/// The model, marked as showing the thing as it looks in `drawn`, so that the proofs know it wherever it is seen.
Model depicting(const StoryThing&, const story::GameState& drawn, const Model&);
Model depicting(const StoryThing&, std::string look, const Model&);

bool isDepiction(const std::string& name);
/// The thing and its look that a part's name tells, if it is such a mark.
std::optional<std::pair<const StoryThing*, std::string>> depictionIn(const std::string& name);

} // namespace painter
