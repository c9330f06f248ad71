/*
 * Turns recorded playthroughs into the looks a view can have, each with the game state to draw it
 * in. The constructor reads the games and works out, for each flag, what had happened by the time
 * it was set in all the games that set it; freezing a look relies on this. reachedLooks() gathers
 * what the games show of a view, and looks() adds made-up ones for overlays that these leave
 * undecided. Sets of overlays are bit masks throughout, and the list of views in a moment must be
 * sorted, since it is searched by bisection.
 */
#include "staging/history.h"

#include "story/overloaded.h"
#include "story/rabbits.h"

#include <algorithm>
#include <bit>
#include <set>

namespace painter {
namespace {

using story::Condition;
using story::Flag;
using story::GameState;

// Sets the subject of the atom so that the atom comes out as `holds`. A wanted flag that should
// hold becomes true, an unwanted one that should hold becomes false. Whether an item is held
// cannot be set this way and is left as it is.
void apply(const Condition::Atom& atom, bool holds, GameState& state) {
    const bool value = holds == atom.wanted;
    std::visit(story::Overloaded{
                   [&](Flag flag) { state.set(flag, value); },
                   [&](Condition::Found found) { state.setFound(found.item, value); },
                   [](Condition::Held) {},
                   [&](Condition::AllCollectiblesFound) { setAllRabbitsFound(state, value); },
               },
               atom.subject);
}

/// Leaves in `state` only what has also happened in `other`.
void keepCommon(GameState& state, const GameState& other) {
    for (const Flag flag : story::allFlags) {
        state.set(flag, state.get(flag) && other.get(flag));
    }
    for (const story::Item item : story::allItems) {
        state.setFound(item, state.found(item) && other.found(item));
    }
    if (!story::rabbits::areAllFound(other)) {
        setAllRabbitsFound(state, false);
    }
}

std::vector<Condition::Atom> atomsOf(const Condition& condition) {
    std::vector<Condition::Atom> atoms;
    for (const Condition::Clause& clause : condition.clauses()) {
        atoms.insert(atoms.end(), clause.begin(), clause.end());
    }
    return atoms;
}

std::string spelling(const Condition& condition) {
    std::string text;
    for (const Condition::Clause& clause : condition.clauses()) {
        for (const Condition::Atom& atom : clause) {
            text += atom.wanted ? " " : " not ";
            text +=
                std::visit(story::Overloaded{[](Flag flag) { return story::info(flag).name; },
                                             [](Condition::AllCollectiblesFound) { return std::string_view("all"); },
                                             [](auto about) { return story::info(about.item).key; }},
                           atom.subject);
        }
        text += ";";
    }
    return text;
}

// The state in which a player first comes to a view, with the flags and items of its overlays as they are in `known`.
// A flag brings along its phase of the story, and a fitted part its screws.
GameState frozen(const story::View& view, GameState state, const GameState& known, const History& history) {
    std::vector<Condition::Atom> named;
    for (const story::Overlay& overlay : view.overlays) {
        std::ranges::copy(atomsOf(overlay.condition), std::back_inserter(named));
    }
    // Takes the story up to where each set flag belongs: the phases that had begun whenever the
    // flag was first set bring their own flags along. Where a flag has a `Secured` partner, the
    // partner is set here in its place.
    for (const Condition::Atom& atom : named) {
        const Flag* flag = std::get_if<Flag>(&atom.subject);
        if (!flag || !known.get(*flag)) {
            continue;
        }
        for (const Flag phase : story::allFlags) {
            if (story::info(phase).name.starts_with("phase") && history.stateAt(*flag).get(phase)) {
                catchUp(state, history.stateAt(phase));
            }
        }
        state.set(story::flagNamed(std::string(story::info(*flag).name) + "Secured").value_or(*flag));
    }
    // Must come after the loop above, which may have set flags that `known` lacks; this puts the
    // flags and items that the overlays ask about back to how `known` has them.
    for (const Condition::Atom& atom : named) {
        apply(atom, atom.holds(known), state);
    }
    return state;
}

/// Notes how each two groups stand in a look, and tells whether any of that is news.
bool addsPairing(OverlaySet shown, const std::vector<OverlaySet>& groups,
                 std::set<std::pair<OverlaySet, OverlaySet>>& seen) {
    // With the groups 1 and 2, a look that shows only 1 notes (1, 1), (2, 0) and (3, 1). A later
    // look with both adds (2, 2) and (3, 3). Pairing a group with itself records whether it shows
    // at all.
    const std::size_t before = seen.size();
    for (const OverlaySet first : groups) {
        for (const OverlaySet second : groups) {
            seen.emplace(first | second, shown & (first | second));
        }
    }
    return seen.size() > before;
}

bool isAboutItem(const Condition::Atom& atom) {
    return std::holds_alternative<Condition::Found>(atom.subject);
}

Look flipped(Look look, OverlaySet group, const Condition& condition) {
    const bool show = (look.shown & group) == 0;
    for (const Condition::Clause& clause : condition.clauses()) {
        // Changes one atom of each clause, by choice the finding of an item, and leaves the others
        // as they are.
        const auto item = std::ranges::find_if(clause, isAboutItem);
        if (item != clause.end()) {
            apply(*item, show, look.state);
        } else if (!clause.empty()) {
            apply(clause.front(), show, look.state);
        }
    }
    return {look.shown ^ group, look.state, Look::Met::Never};
}

} // namespace

OverlaySet shownIn(const story::View& view, const GameState& state) {
    OverlaySet shown = 0;
    for (std::size_t index = 0; index < view.overlays.size(); ++index) {
        shown |= view.overlays[index].condition.holds(state) ? only(index) : 0;
    }
    return shown;
}

bool asksAboutItem(const Condition& condition) {
    return std::ranges::any_of(atomsOf(condition), isAboutItem);
}

std::vector<OverlaySet> conditionGroups(const story::View& view) {
    std::map<std::string, OverlaySet> byCondition;
    for (std::size_t index = 0; index < view.overlays.size(); ++index) {
        byCondition[spelling(view.overlays[index].condition)] |= only(index);
    }
    std::vector<OverlaySet> groups;
    for (const auto& [condition, group] : byCondition) {
        groups.push_back(group);
    }
    // The map is ordered by spelling. No two groups share a bit, so sorting the masks orders them
    // by their topmost overlay: overlay 1 alone (2) comes before overlays 0 and 2 together (5).
    std::ranges::sort(groups);
    return groups;
}

std::string pictureNumbers(const story::View& view, OverlaySet overlays) {
    std::string text;
    for (std::size_t index = 0; index < view.overlays.size(); ++index) {
        if (overlays & only(index)) {
            text += (text.empty() ? "" : " ") + std::to_string(view.overlays[index].picture);
        }
    }
    return text.empty() ? "bare" : text;
}

void catchUp(GameState& state, const GameState& other) {
    for (const Flag flag : story::allFlags) {
        state.set(flag, state.get(flag) || other.get(flag));
    }
}

History::History(const story::Yard& yard) : games_(readGames(yard, PAINTER_GAMES)) {
    // stateAt() uses the flag's value as an index, so `allFlags` must list the flags in the order
    // of their values.
    for (const Flag flag : story::allFlags) {
        std::optional<GameState> common;
        for (const auto& game : games_) {
            const auto moment = std::ranges::find_if(game, [&](const auto& each) { return each.state.get(flag); });
            if (moment != game.end()) {
                keepCommon(common ? *common : common.emplace(moment->state), moment->state);
            }
        }
        // A flag that no game sets implies nothing but itself.
        implied_.push_back(common.value_or(GameState()));
        implied_.back().set(flag);
    }
}

std::vector<Look> History::reachedLooks(const story::View& view) const {
    const std::vector<OverlaySet> groups = conditionGroups(view);
    std::set<std::pair<OverlaySet, OverlaySet>> pairings;
    std::vector<Look> looks;
    std::optional<GameState> arrival;
    for (std::size_t game = 0; game < games_.size(); ++game) {
        for (const Moment& moment : games_[game]) {
            if (!std::ranges::binary_search(moment.views, view.id)) {
                continue;
            }
            // `arrival` shrinks to what is true at every visit in every game, the base on which
            // each look is frozen at the end.
            keepCommon(arrival ? *arrival : arrival.emplace(moment.state), moment.state);
            const OverlaySet shown = shownIn(view, moment.state);
            // A look already listed only narrows its state to what its visits share. For a new one
            // addsPairing() is asked first, so that the pairings of game 0 are noted too, although
            // its looks are kept in any case.
            if (const auto known = std::ranges::find(looks, shown, &Look::shown); known != looks.end()) {
                keepCommon(known->state, moment.state);
            } else if (addsPairing(shown, groups, pairings) || game == 0) {
                looks.push_back(
                    {shown, moment.state, game < thoroughGames ? Look::Met::Usually : Look::Met::InOddOrder});
            }
        }
    }
    // A view that no game comes to is drawn as at the end of the thorough game.
    if (!arrival) {
        return {{shownIn(view, thoroughGame().back().state), thoroughGame().back().state}};
    }
    for (Look& look : looks) {
        look.state = frozen(view, *arrival, look.state, *this);
    }
    return looks;
}

std::vector<Look> History::looks(const story::View& view) const {
    std::vector<Look> looks = reachedLooks(view);
    const auto has = [&](OverlaySet shown) { return std::ranges::count(looks, shown, &Look::shown) > 0; };
    for (const OverlaySet group : conditionGroups(view)) {
        const Condition& condition = view.overlays[std::countr_zero(group)].condition;
        const auto shows = [&](const Look& look) { return (look.shown & group) != 0; };
        // `constant` means that the looks so far all show the group or all lack it. `seenAlone`
        // asks whether two looks differ in this group alone: with the looks 5 and 4, group 1 is
        // seen alone.
        const bool constant = std::ranges::all_of(looks, shows) || std::ranges::none_of(looks, shows);
        const bool seenAlone = std::ranges::any_of(looks, [&](const Look& look) { return has(look.shown ^ group); });
        if (constant || (!seenAlone && asksAboutItem(condition))) {
            const auto showing = std::ranges::find_if(looks, shows);
            looks.push_back(flipped(showing == looks.end() ? looks.front() : *showing, group, condition));
        }
    }
    return looks;
}

std::vector<Deed> History::deeds(const story::View& view) const {
    std::vector<Deed> deeds;
    for (const auto& game : games_) {
        // Each step's link leads to the next moment, so the last moment has no deed. Adding on the
        // left keeps the size of an empty game from wrapping around.
        for (std::size_t step = 0; step + 1 < game.size(); ++step) {
            const auto& [state, views, link] = game[step];
            if (std::ranges::count(view.links, link, &story::Link::id) > 0) {
                deeds.push_back({link, state, shownIn(view, state), shownIn(view, game[step + 1].state)});
            }
        }
    }
    return deeds;
}

// The pointers lead into `games_`, so they last no longer than this History.
std::vector<const GameState*> History::statesSeeing(const story::View& view) const {
    std::vector<const GameState*> states;
    for (const Game& game : games_) {
        for (const Moment& moment : game) {
            if (std::ranges::binary_search(moment.views, view.id)) {
                states.push_back(&moment.state);
            }
        }
    }
    return states;
}

} // namespace painter
