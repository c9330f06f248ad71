#pragma once

#include "story/yard.h"

/// Plays the game by its rules alone, with no screen. The tests repeat its moves with real touches, and the painter
/// learns from it which states a view is ever seen in.
namespace walkthrough {

struct TakePhoto {};

/// A tap on an arrow or a link, or a use of the camera.
using Input = std::variant<story::Arrow, story::LinkId, TakePhoto>;

/// Something that gets the player further: a flag set, an item taken, a rabbit found.
struct Move {
    /// The taps that lead from where the player stands to `view`. They change nothing else.
    std::vector<Input> route;
    story::ViewId view = 0;
    /// What must be in hand, where that matters.
    std::optional<story::Item> holding;
    Input input;
    story::GameState after;
};

/// What a player can do in one state.
struct Prospects {
    /// The views that can be walked to, in ascending order.
    std::vector<story::ViewId> views;
    std::vector<Move> moves;
};

[[nodiscard]] Prospects survey(const story::Yard& yard, const story::GameState& state);

/// One step of a playthrough.
struct Moment {
    story::GameState state;
    std::vector<story::ViewId> views;
    /// Nothing at the end of the game, or where the player is stuck.
    std::optional<Move> move;
};

enum class Manner {
    /// Secures each part at once and does all there is to do before the next phase, so nothing is left behind.
    thorough,
    /// Does whatever is possible, in any order.
    careless,
};

/// A new game, played until it is over. The same seed gives the same game.
[[nodiscard]] std::vector<Moment> play(const story::Yard& yard, unsigned seed, Manner manner);

/// Does to `state` what the game does when it runs `actions`, milestones included.
void simulate(const story::Actions& actions, story::GameState& state);

} // namespace walkthrough
