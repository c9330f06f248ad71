#pragma once

#include "aids/objectives.h"
#include "story/rabbits.h"

namespace aids {

/// The 35 runaway rabbits. Progress is one text flag, so it is saved with the rest.
class Collectibles {
public:
    Collectibles(story::GameState& state, core::Messages& messages, core::Sound& sound, core::ErrorReporter& errors,
                 Objectives& objectives)
        : state_(state), messages_(messages), sound_(sound), errors_(errors), objectives_(objectives) {}

    /// Marks a rabbit found and answers with the count, also when it was found before.
    void cupsTouch(int number);
    /// Has Wren read out the reward for finding them all.
    void cupsDisplayCode();

    [[nodiscard]] int cupsCountFound() const { return story::rabbits::countFound(state_); }
    [[nodiscard]] static int cupsCountTotal() { return story::rabbits::total; }
    [[nodiscard]] bool cupsAreAllFound() const { return story::rabbits::areAllFound(state_); }

private:
    story::GameState& state_;
    core::Messages& messages_;
    core::Sound& sound_;
    core::ErrorReporter& errors_;
    Objectives& objectives_;
};

} // namespace aids
