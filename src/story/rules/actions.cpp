/*
 * Runs and inspects lists of actions. `run` applies changes to the state itself, hands effects to
 * the caller's function and descends into one side of each branch, all in list order.
 */
#include "story/rules/actions.h"

#include "story/overloaded.h"

namespace story {
namespace {

void apply(const Change& what, GameState& state) {
    std::visit(Overloaded{
                   [&](change::GoTo go) { state.viewSet(go.view); },
                   [&](change::Hold hold) { state.itemEquipedSet(hold.item); },
                   [&](change::Set set) { state.set(set.flag, set.value); },
                   [&](change::UseUp useUp) { state.setPresentInInventory(useUp.item, false); },
               },
               what);
}

} // namespace

std::string effect::Sound::path() const {
    return std::string("gameaudio/").append(name).append(".mp3");
}

// These are defaulted here and not in the class, because `list_` holds Branch by way of Action,
// and Branch is still incomplete where the class is defined.
Actions::Actions() = default;
Actions::Actions(const Actions&) = default;
Actions::Actions(Actions&&) noexcept = default;
Actions& Actions::operator=(const Actions&) = default;
Actions& Actions::operator=(Actions&&) noexcept = default;
Actions::~Actions() = default;

Actions::Actions(Action action) {
    list_.push_back(std::move(action));
}

Actions::Actions(std::initializer_list<Actions> parts) {
    // Parts are flattened into one list, so nested braces add no level and an empty part adds
    // nothing.
    for (const Actions& part : parts)
        list_.insert(list_.end(), part.list_.begin(), part.list_.end());
}

void Actions::run(GameState& state, const std::function<void(const Effect&)>& perform) const {
    for (const Action& action : list_) {
        // The condition is tested once, on arrival; changes made by the chosen side do not switch
        // to the other.
        if (const auto* branch = std::get_if<Branch>(&action))
            (branch->condition.holds(state) ? branch->then : branch->otherwise).run(state, perform);
        else if (const auto* what = std::get_if<Change>(&action))
            apply(*what, state);
        else
            perform(std::get<Effect>(action));
    }
}

void Actions::walk(const std::function<void(const Action&)>& visitor) const {
    for (const Action& action : list_) {
        visitor(action);
        if (const auto* branch = std::get_if<Branch>(&action)) {
            branch->then.walk(visitor);
            branch->otherwise.walk(visitor);
        }
    }
}

bool Actions::empty() const {
    return list_.empty();
}

} // namespace story
