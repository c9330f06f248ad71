#pragma once

#include "games/games.h"

#include <cstdint>

namespace painter {

/// Some of a view's overlays: bit n stands for the nth from the bottom.
using OverlaySet = std::uint64_t;

constexpr OverlaySet only(std::size_t overlay) {
    return OverlaySet{1} << overlay;
}
OverlaySet shownIn(const story::View&, const story::GameState&);
/// The view's overlays, gathered by their condition, from the bottom up.
std::vector<OverlaySet> conditionGroups(const story::View&);
bool asksAboutItem(const story::Condition&);
/// Their picture numbers, for a message.
std::string pictureNumbers(const story::View&, OverlaySet);

/// One way that a view can look.
struct Look {
    enum class Met { Usually, InOddOrder, Never };

    OverlaySet shown = 0;
    /// What its stage is told of the game.
    story::GameState state;
    Met met = Met::Usually;
};

/// A tap that got a player further.
struct Deed {
    story::LinkId link;
    story::GameState before;
    OverlaySet shownBefore, shownAfter;
};

/// What playthroughs have seen: the painter's only source of states.
class History {
public:
    explicit History(const story::Yard&);

    /// The looks of one thorough game in their order, then enough others to have every two overlays in every way
    /// that they occur together, then made-up ones for overlays that no game shows both with and without.
    std::vector<Look> looks(const story::View&) const;
    std::vector<Deed> deeds(const story::View&) const;
    /// Every state of the games in which a player can walk to the view, game by game and in the order played.
    std::vector<const story::GameState*> statesSeeing(const story::View&) const;
    /// All that must have happened by the time a flag is set.
    const story::GameState& stateAt(story::Flag flag) const { return implied_[static_cast<std::size_t>(flag)]; }
    const Game& thoroughGame() const { return games_.front(); }

private:
    std::vector<Look> reachedLooks(const story::View&) const;

    std::vector<Game> games_;
    std::vector<story::GameState> implied_;
};

/// Adds what has happened in `other` to `state`.
void catchUp(story::GameState& state, const story::GameState& other);

} // namespace painter
