#pragma once

#include "core/messages.h"
#include "core/sound.h"
#include "story/rabbits.h"

namespace aids {

/// The 35 runaway rabbits. Progress is one text flag, so it is saved with the rest.
class Collectibles {
public:
    /// What a touch did. The one that finds the last rabbit completes its objective.
    enum class Touch { refused, foundBefore, found, foundTheLast };

    Collectibles(story::GameState& state, core::Messages& messages, core::Sound& sound, core::ErrorReporter& errors)
        : state_(state), messages_(messages), sound_(sound), errors_(errors) {}

    /// Marks a rabbit found. The objective that the last one completes is announced before the answer.
    Touch cupsTouch(int number);
    /// Answers a touch with the count, also when the rabbit was found before.
    void cupsAnswer(Touch touch);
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
};

} // namespace aids
