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

/// What the two kinds of work below share: what follows when the work is done, and how a tap that cannot do it is
/// answered. `Work` is the kind itself, so that each setter hands back the kind that it was called on.
template <typename Work>
class Outcome {
public:
    /// Announces the objective once the work is done.
    Work& completes(ObjectiveId id) {
        objective_ = objective(id);
        return self();
    }
    /// More that happens when the work is done, ahead of the objective.
    Work& also(const Actions& extras) {
        extras_ = {extras_, extras};
        return self();
    }
    /// What is said and done after the objective, in place of the usual "done".
    Work& closing(Actions answer) {
        closing_ = std::move(answer);
        return self();
    }

    /// Ends the step with the answer to a tap that cannot do the work.
    [[nodiscard]] Step orSay(MessageId refusal) const { return static_cast<const Work&>(*this).orElse(say(refusal)); }

protected:
    /// The extras, the objective and the closing answer, in that order.
    [[nodiscard]] Actions whenDone() const { return {extras_, objective_, closing_}; }

private:
    Work& self() { return static_cast<Work&>(*this); }

    Actions extras_;
    Actions objective_;
    Actions closing_ = say(remark::done);
};

/// One use of a tool: `use(wrench, fixedHood).completes(335).untilFound(3291).orSay(3292)`.
/// With the tool in hand it sounds, is put away, the flag is set and the objective announced.
class ToolStep : public Outcome<ToolStep> {
public:
    ToolStep(Item tool, Flag flag) : tool_(tool), flag_(flag) {}

    ToolStep& usedUp();
    /// The answer while the tool has not been found. Without one, the refusal serves for that too.
    ToolStep& untilFound(MessageId answer);

    /// The refusal goes to any other item, and to the empty hand.
    [[nodiscard]] Step orElse(Actions refusal) const;

private:
    Item tool_;
    Flag flag_;
    Actions untilFound_;
};

[[nodiscard]] ToolStep use(Item tool, Flag flag);

/// The forklift carries the car into the next phase, for whoever holds its keys.
[[nodiscard]] Step forklift(Flag phase, ObjectiveId id);

/// A part that takes two taps: `fit(rotors, installedRotors).securedWith(wrench).completes(372).placed(3340)
/// .orSay(3339)`. The first places the part and hands over the tool, the second secures it.
class PartStep : public Outcome<PartStep> {
public:
    PartStep(Item item, FittedPart part) : item_(item), part_(part) {}

    PartStep& securedWith(Item tool);
    /// The answer when the part is in place.
    PartStep& placed(MessageId answer);

    /// The refusal goes to whatever is held while the part is not, until it is in place.
    [[nodiscard]] Step orElse(const Actions& refusal) const;

private:
    Item item_;
    FittedPart part_;
    Item tool_ = Item::wrench;
    Actions placed_;
};

[[nodiscard]] PartStep fit(Item item, FittedPart part);

} // namespace story
