/*
 * Keeps the tally of found rabbits inside one text flag, unpacking it into bits for every question
 * and packing it again in `markFound`.
 */
#include "story/rabbits.h"

#include <fmt/core.h>

namespace story::rabbits {
namespace {

using Tally = std::bitset<total>;

Tally read(std::string_view progress) {
    Tally tally;
    std::size_t equals = progress.find('=');
    for (int number = 0; number < total && equals != std::string_view::npos; ++number) {
        // Entries count by position, not by the number after "cp", and missing ones stay unfound.
        tally[number] = progress.substr(equals).starts_with("=1");
        equals = progress.find('=', equals + 1);
    }
    return tally;
}

std::string write(const Tally& tally) {
    std::string progress;
    for (int number = 0; number < total; ++number)
        progress += fmt::format("|cp{}={}", number, tally[number] ? 1 : 0);
    return progress;
}

} // namespace

int countFound(const GameState& state) {
    return static_cast<int>(read(state.get(TextFlag::rabbitsFound)).count());
}

bool areAllFound(const GameState& state) {
    return countFound(state) == total;
}

bool markFound(GameState& state, int number) {
    Tally tally = read(state.get(TextFlag::rabbitsFound));
    // The range tests come first because indexing a bitset out of range is undefined.
    const bool isNew = number >= 0 && number < total && !tally[number];
    if (isNew)
        tally.set(number);
    state.set(TextFlag::rabbitsFound, write(tally));
    return isNew;
}

bool isWellFormed(std::string_view progress) {
    // `read` is lenient, so the round trip does the checking: "|cp0=1" alone comes back with 35
    // entries and is refused.
    return progress.empty() || progress == write(read(progress));
}

} // namespace story::rabbits
