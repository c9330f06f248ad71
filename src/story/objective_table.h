#pragma once

#include "story/rules/condition.h"

#include <span>

namespace story {

enum class ObjectiveState { unavailable, available, completed };

/// One line of the checklist.
struct Objective {
    ObjectiveId id;
    MessageId descriptionLanguageID;
    Condition isCompleted;
    Condition isAvailable;
    /// A page for each. The odd pages name a part of the yard, the even ones the spot there.
    std::vector<HintId> hints;
    /// Announcing such an objective reports the end of the game and shows no popup.
    bool endsFullGame = false;

    /// Completion wins: what was done out of turn is done all the same.
    [[nodiscard]] ObjectiveState state(const GameState& game) const;
};

constexpr ObjectiveId allRabbitsObjective = 746;

/// In the order of the checklist.
[[nodiscard]] std::span<const Objective> objectives();
/// Throws std::out_of_range for an id that the table lacks.
[[nodiscard]] const Objective& objectiveWithId(ObjectiveId id);

} // namespace story
