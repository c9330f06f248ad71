/*
 * Supplies the vocabulary of the rules: nearly every function wraps a single change or effect in
 * an Actions list, and a few join two such lists. Calling a word does nothing to the game; it
 * returns a description that can be nested in other actions. Cases collects conditions with their
 * actions, and otherwise() turns them into nested branches.
 */
#include "story/rules/words.h"

namespace story {
namespace {

// The two overloads let a word pass a bare change or effect; the one that it converts to picks the
// overload.
Actions one(Change what) {
    return Actions(Action(what));
}
Actions one(Effect what) {
    return Actions(Action(what));
}

} // namespace

Actions say(MessageId message) {
    return one(effect::Message{message});
}
// The parameter is not named `sound`, since that would hide the function called in the body.
Actions say(MessageId message, std::string_view soundName) {
    return {say(message), sound(soundName)};
}
Actions go(ViewId view) {
    return one(change::GoTo{view});
}
Actions go(ViewId view, std::string_view soundName) {
    return {go(view), sound(soundName)};
}
Actions sound(std::string_view name) {
    return one(effect::Sound{name});
}
Actions itemSound() {
    return one(effect::ItemSound{});
}
Actions hold(Item item) {
    return one(change::Hold{item});
}
// The empty hand is itself an Item, so putting something away is the same change as holding
// something.
Actions emptyHand() {
    return hold(Item::hand);
}
Actions set(Flag flag) {
    return one(change::Set{flag, true});
}
Actions clear(Flag flag) {
    return one(change::Set{flag, false});
}
Actions objective(ObjectiveId id) {
    return one(effect::Objective{id});
}
Actions pickUp(Item item) {
    return one(effect::PickUp{item});
}
Actions useUp(Item item) {
    return one(change::UseUp{item});
}
Actions collectible(int number) {
    return one(effect::Collectible{number});
}
Actions achievement(int number) {
    return one(effect::Achievement{number});
}
Actions otherGame(std::string_view shortcode) {
    return one(effect::OtherGame{shortcode});
}
Actions rewardCode() {
    return one(effect::RewardCode{});
}
Actions cutScene(int number) {
    return one(effect::CutScene{number});
}
Actions milestone(int number) {
    return one(effect::Milestone{number});
}
Actions endOfGameReport() {
    return one(effect::EndOfGameReport{});
}
Actions ratingSuggestion() {
    return one(effect::RatingSuggestion{});
}
Actions save() {
    return one(effect::Save{});
}
// The move stands before the redraw, so that the redraw finds the new view already current.
Actions redirect(ViewId view) {
    return {go(view), one(effect::Redraw{})};
}
Actions endScreen() {
    return one(effect::EndScreen{});
}

Actions note(int dx, int dy, MessageId message, Vertical vertical, Horizontal horizontal) {
    return one(effect::Note{dx, dy, message, vertical, horizontal});
}

Cases::Cases(Condition condition, Actions then) {
    orWhen(std::move(condition), std::move(then));
}

Cases& Cases::orWhen(Condition condition, Actions then) {
    cases_.emplace_back(std::move(condition), std::move(then));
    return *this;
}

// Wraps from the last case to the first, so that the first becomes the outermost test: when(a,
// x).orWhen(b, y).otherwise(z) tests a, then b, and ends in z. The stored cases are copied and not
// moved, which leaves the object usable for another call. The conversion to Actions passes an
// empty list, so nothing happens when no case holds.
Actions Cases::otherwise(Actions last) const {
    for (auto next = cases_.rbegin(); next != cases_.rend(); ++next)
        last = Actions(Branch{next->first, next->second, std::move(last)});
    return last;
}

Cases when(Condition condition, Actions then) {
    return {std::move(condition), std::move(then)};
}

} // namespace story
