#pragma once

#include "story/game_state.h"

/// The runaway rabbits, as the flag `rabbitsFound` keeps them: empty at first, then "|cp0=0|cp1=1|...|cp34=0".
namespace story::rabbits {

constexpr int total = 35;

[[nodiscard]] int countFound(const GameState& state);
[[nodiscard]] bool areAllFound(const GameState& state);

/// Marks rabbit `number` found, and tells whether that is news.
bool markFound(GameState& state, int number);

/// Whether `progress` is a text that this game could have written.
[[nodiscard]] bool isWellFormed(std::string_view progress);

} // namespace story::rabbits
