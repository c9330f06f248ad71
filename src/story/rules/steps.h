#pragma once

#include "story/rules/remarks.h"
#include "story/rules/words.h"

// The recurring shapes of a puzzle, each written once.
namespace story {

/// One stage of the work at a spot. Until `done` holds, a tap there makes the `attempt`.
struct Step {
    Condition done;
    Actions attempt;
};

/// A tap goes to the first of `steps` that is not done, and to `whenAllDone` when there is none.
[[nodiscard]] Actions chain(const std::vector<Step>& steps, Actions whenAllDone = say(remark::done));

/// An item that lies in the yard and can be taken from `gate` on.
[[nodiscard]] Actions take(Item item, Flag gate, MessageId tooEarly = remark::notYet);

/// Something that has to be done elsewhere first: `needs(fixedDoor).orSay(4086)`.
class Prerequisite {
public:
    explicit Prerequisite(Condition condition) : condition_(std::move(condition)) {}

    [[nodiscard]] Step orSay(MessageId refusal) const { return orElse(say(refusal)); }
    [[nodiscard]] Step orElse(Actions refusal) const { return {condition_, std::move(refusal)}; }

private:
    Condition condition_;
};

[[nodiscard]] Prerequisite needs(Condition condition);

/// One use of a tool: `use(wrench, fixedHood).completes(335).missing(3291).orSay(3292)`.
/// With the tool in hand it sounds, is put away, the flag is set and the objective announced.
class ToolStep {
public:
    ToolStep(Item tool, Flag flag) : tool_(tool), flag_(flag) {}

    ToolStep& completes(ObjectiveId id);
    ToolStep& usedUp();
    /// More that happens when the flag is set, ahead of the objective.
    ToolStep& also(const Actions& extras);
    /// What is said and done after the objective, in place of the usual "done".
    ToolStep& closing(Actions answer);
    /// The answer while the tool has not been found. Without one, the refusal serves for that too.
    ToolStep& missing(MessageId answer);

    /// The refusal of any other item, and of the empty hand.
    [[nodiscard]] Step orSay(MessageId refusal) const { return orElse(say(refusal)); }
    [[nodiscard]] Step orElse(Actions refusal) const;

private:
    Item tool_;
    Flag flag_;
    Actions extras_;
    Actions objective_;
    Actions closing_ = say(remark::done);
    Actions missing_;
};

[[nodiscard]] ToolStep use(Item tool, Flag flag);

/// The forklift carries the car into the next phase, for whoever holds its keys.
[[nodiscard]] Step forklift(Flag phase, ObjectiveId id);

/// A part that takes two taps: `fit(rotors, installedRotors).securedWith(wrench).completes(372).placed(3340)
/// .missing(3339)`. The first places the part and hands over the tool, the second secures it.
class PartStep {
public:
    PartStep(Item item, FittedPart part) : item_(item), part_(part) {}

    PartStep& securedWith(Item tool);
    PartStep& completes(ObjectiveId id);
    /// More that happens when the part is secured, ahead of the objective.
    PartStep& also(const Actions& extras);
    /// What is said and done after the objective, in place of the usual "done".
    PartStep& closing(Actions answer);
    /// The answer when the part is in place.
    PartStep& placed(MessageId answer);

    /// The answer while the part is not in hand.
    [[nodiscard]] Step missing(MessageId answer) const;

private:
    Item item_;
    FittedPart part_;
    Item tool_ = Item::wrench;
    Actions extras_;
    Actions objective_;
    Actions closing_ = say(remark::done);
    Actions placed_;
};

[[nodiscard]] PartStep fit(Item item, FittedPart part);

} // namespace story
