/*
 * Evaluates and combines conditions, kept as an "or" of clauses that are each an "and" of atoms.
 * Every operator yields a new condition in that same flat form, so `holds` needs just two nested
 * loops.
 */
#include "story/rules/condition.h"

#include "story/overloaded.h"
#include "story/rabbits.h"

#include <algorithm>

namespace story {
namespace {

Condition only(const Condition::Atom& atom) {
    return Condition(std::vector<Condition::Clause>(1, {atom}));
}

} // namespace

bool Condition::Atom::holds(const GameState& state) const {
    return wanted == std::visit(Overloaded{
                                    [&](Flag flag) { return state.get(flag); },
                                    [&](Found what) { return state.found(what.item); },
                                    [&](Held what) { return state.itemEquipedGet() == what.item; },
                                    [&](AllCollectiblesFound) { return rabbits::areAllFound(state); },
                                },
                                subject);
}

Condition::Condition(Flag flag) : Condition(only({flag})) {}

bool Condition::holds(const GameState& state) const {
    return std::ranges::any_of(clauses_, [&](const Clause& clause) {
        return std::ranges::all_of(clause, [&](const Atom& atom) { return atom.holds(state); });
    });
}

Condition always() {
    // One clause without atoms: nothing in it can fail, so it holds. `never` has no clause at all,
    // so nothing can hold.
    return Condition(std::vector<Condition::Clause>(1));
}
Condition never() {
    return Condition(std::vector<Condition::Clause>());
}
Condition found(Item item) {
    return only({Condition::Found{item}});
}
Condition held(Item item) {
    return only({Condition::Held{item}});
}
Condition allCollectiblesFound() {
    return only({Condition::AllCollectiblesFound{}});
}
Condition between(Flag from, Flag until) {
    return from && !until;
}

// By De Morgan, every clause must have a failing atom. `not (a and b)` goes from one clause of two
// atoms to two clauses, `not a` or `not b`. Sizes multiply: clauses of 2 and 3 atoms give 6.
Condition operator!(const Condition& condition) {
    Condition noClauseHolds = always();
    for (const Condition::Clause& clause : condition.clauses()) {
        Condition someAtomFails = never();
        for (const Condition::Atom& atom : clause)
            someAtomFails = someAtomFails || only({atom.subject, !atom.wanted});
        noClauseHolds = noClauseHolds && someAtomFails;
    }
    return noClauseHolds;
}

// Pairs every clause of one side with every clause of the other: `(a or b) and c` becomes `(a and
// c) or (b and c)`. If either side is `never`, no pair arises and the result is `never` too.
Condition operator&&(const Condition& left, const Condition& right) {
    std::vector<Condition::Clause> clauses;
    for (const Condition::Clause& first : left.clauses()) {
        for (const Condition::Clause& second : right.clauses()) {
            // This refers into the vector and is good only until the next emplace_back.
            Condition::Clause& both = clauses.emplace_back(first);
            both.insert(both.end(), second.begin(), second.end());
        }
    }
    return Condition(std::move(clauses));
}

Condition operator||(const Condition& left, const Condition& right) {
    std::vector<Condition::Clause> clauses = left.clauses();
    clauses.insert(clauses.end(), right.clauses().begin(), right.clauses().end());
    return Condition(std::move(clauses));
}

Condition operator!(Flag flag) {
    return !Condition(flag);
}
Condition operator&&(Flag left, Flag right) {
    return Condition(left) && Condition(right);
}
Condition operator||(Flag left, Flag right) {
    return Condition(left) || Condition(right);
}

} // namespace story
