/*
 * Composes the actions that answer taps on a puzzle. The builders gather a tool, flags and
 * answers, and orElse() or orSay() turns them into a Step; chain() then folds a list of steps into
 * nested branches. No game state changes here, as the changes are only described.
 */
#include "story/rules/steps.h"

#include <stdexcept>

namespace story {
namespace {

// Called while a rule is being built, so a tool with no remark here throws then and not at a tap.
MessageId askingFor(Item tool) {
    switch (tool) {
    case Item::drill: return remark::needsDrill;
    case Item::impactWrench: return remark::needsImpactWrench;
    case Item::wrench: return remark::needsWrench;
    case Item::mallet: return remark::needsMallet;
    default: throw std::logic_error(std::string(info(tool).key) + " secures no parts");
    }
}

} // namespace

Actions chain(const std::vector<Step>& steps, Actions whenAllDone) {
    Actions rest = std::move(whenAllDone);
    // Folding from the back puts the first step outermost: for steps A and B, A.done leads on to
    // B's branch, and otherwise A.attempt runs. An empty list gives `whenAllDone` alone.
    for (auto step = steps.rbegin(); step != steps.rend(); ++step)
        rest = Actions(Branch{step->done, std::move(rest), step->attempt});
    return rest;
}

Actions take(Item item, Flag gate, MessageId tooEarly) {
    // Found is tested before the gate, so an item already taken never gets the `tooEarly` answer.
    return when(found(item), say(remark::alreadyTaken)).orWhen(gate, pickUp(item)).otherwise(say(tooEarly));
}

Prerequisite needs(Condition condition) {
    return Prerequisite(std::move(condition));
}

ToolStep use(Item tool, Flag flag) {
    return {tool, flag};
}

ToolStep& ToolStep::usedUp() {
    return also(useUp(tool_));
}

ToolStep& ToolStep::untilFound(MessageId answer) {
    untilFound_ = say(answer);
    return *this;
}

// The flag is set ahead of whenDone(), because an objective needs its flag set before it is
// announced.
Step ToolStep::orElse(Actions refusal) const {
    // The sound comes first, while it is still the tool that is in hand.
    Cases attempt = when(held(tool_), {itemSound(), emptyHand(), set(flag_), whenDone()});
    if (!untilFound_.empty())
        attempt.orWhen(not found(tool_), untilFound_);
    return {flag_, attempt.otherwise(std::move(refusal))};
}

Step forklift(Flag phase, ObjectiveId id) {
    return use(Item::keysTractorTruck, phase).also(sound("forklift")).completes(id).orSay(remark::needsForkliftKeys);
}

PartStep fit(Item item, FittedPart part) {
    return {item, part};
}

PartStep& PartStep::securedWith(Item tool) {
    tool_ = tool;
    return *this;
}

PartStep& PartStep::placed(MessageId answer) {
    placed_ = say(answer);
    return *this;
}

Step PartStep::orElse(const Actions& refusal) const {
    const Actions secure =
        when(held(tool_), {set(part_.secured()), itemSound(), whenDone()}).otherwise(say(askingFor(tool_)));
    // Placing ends with the tool in hand, so the next tap meets the installed branch and can
    // secure the part at once.
    const Actions place =
        when(held(item_), {itemSound(), useUp(item_), set(part_.installed()), hold(tool_), placed_}).otherwise(refusal);
    return {part_.secured(), when(part_.installed(), secure).orWhen(found(item_), place).otherwise(refusal)};
}

} // namespace story
