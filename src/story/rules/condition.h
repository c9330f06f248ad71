#pragma once

#include "story/game_state.h"

#include <variant>
#include <vector>

namespace story {

/// A question put to the game state, written as one would say it: `fixedHood and not found(drill)`.
/// It is a value that can be taken apart again, which is how the painter learns what a picture depends on.
class Condition {
public:
    struct Found {
        Item item;
    };
    struct Held {
        Item item;
    };
    struct AllCollectiblesFound {};

    struct Atom {
        std::variant<Flag, Found, Held, AllCollectiblesFound> subject;
        bool wanted = true;

        [[nodiscard]] bool holds(const GameState& state) const;
    };

    /// Atoms that must all hold.
    using Clause = std::vector<Atom>;

    Condition(Flag flag);
    explicit Condition(std::vector<Clause> clauses) : clauses_(std::move(clauses)) {}

    [[nodiscard]] bool holds(const GameState& state) const;

    /// The condition holds when one of these does.
    [[nodiscard]] const std::vector<Clause>& clauses() const { return clauses_; }

private:
    std::vector<Clause> clauses_;
};

[[nodiscard]] Condition always();
[[nodiscard]] Condition never();
[[nodiscard]] Condition found(Item item);
[[nodiscard]] Condition held(Item item);
[[nodiscard]] Condition allCollectiblesFound();

/// From the step that sets `from` until the step that sets `until`.
[[nodiscard]] Condition between(Flag from, Flag until);

[[nodiscard]] Condition operator!(const Condition& condition);
[[nodiscard]] Condition operator&&(const Condition& left, const Condition& right);
[[nodiscard]] Condition operator||(const Condition& left, const Condition& right);

// With flags alone as operands the language does not look for a conversion, so these spell it out.
[[nodiscard]] Condition operator!(Flag flag);
[[nodiscard]] Condition operator&&(Flag left, Flag right);
[[nodiscard]] Condition operator||(Flag left, Flag right);

} // namespace story
