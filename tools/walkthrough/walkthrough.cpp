/*
 * Explores the game from a given state by trying inputs on copies of it. A playthrough surveys its
 * state, picks one of the moves found with a seeded generator and goes on from that move's
 * outcome, until a survey finds none. The survey spreads outwards from the player's view and sorts
 * outcomes: those that change progress become moves, and those that only lead to a new view extend
 * the walk. Taps and redraws both go through simulate.
 */
#include "walkthrough/walkthrough.h"

#include "story/milestones.h"
#include "story/overloaded.h"
#include "story/photos.h"
#include "story/rabbits.h"

#include <algorithm>
#include <deque>
#include <random>
#include <set>

namespace walkthrough {

using namespace story;

namespace {

/// Whether two states differ in more than where the player stands and what is in hand.
bool differInProgress(const GameState& before, GameState after) {
    // What may differ is copied over from the earlier state, so that the plain comparison sees
    // only the rest.
    after.set(NumberFlag::_view, before.viewGet());
    after.viewSetLast(before.viewGetLast());
    after.set(TextFlag::_handHolding, before.get(TextFlag::_handHolding));
    return after != before;
}

/// The state after the redraw that ends a tap.
GameState drawn(const Yard& yard, GameState state) {
    if (const View* view = yard.find(state.viewGet()))
        simulate(view->hook, state);
    return state;
}

/// The items of the inventory that `link` asks for.
std::set<Item> toolsFor(const Link& link, const GameState& state) {
    std::set<Item> tools;
    link.actions.walk([&](const Action& action) {
        if (const auto* branch = std::get_if<Branch>(&action))
            for (const Condition::Clause& clause : branch->condition.clauses())
                for (const Condition::Atom& atom : clause)
                    if (const auto* held = std::get_if<Condition::Held>(&atom.subject);
                        held && state.carries(held->item))
                        tools.insert(held->item);
    });
    return tools;
}

/// Walks the yard breadth first and tries everything on the way.
class Surveyor {
public:
    Surveyor(const Yard& yard, const GameState& state) : yard_(yard), start_(state) {}

    Prospects run() {
        reach(start_.viewGet(), {});
        // The view in hand is popped only after its look around, which may append more views
        // behind it.
        for (; !frontier_.empty(); frontier_.pop_front())
            if (const View* view = yard_.find(frontier_.front()))
                lookAround(*view);
        for (const auto& [view, route] : routes_)
            prospects_.views.push_back(view);
        // The result is moved out, so a Surveyor runs once.
        return std::move(prospects_);
    }

private:
    void reach(ViewId view, const std::vector<Input>& route) {
        // The first route to a view stays. As views are taken in order of distance, it is also one
        // with the fewest taps.
        if (routes_.try_emplace(view, route).second)
            frontier_.push_back(view);
    }

    void lookAround(const View& view) {
        GameState here = start_;
        here.viewSet(view.id);
        for (const Exit& exit : view.exits) {
            GameState after = here;
            after.viewSet(exit.target);
            consider(view.id, exit.arrow, std::nullopt, std::move(after));
        }
        for (const Link& link : view.links)
            if (link.isOpen(here))
                tryLink(link, here);
        if (const PhotoWindow* photo = wantedPhoto(here)) {
            // The exits and links have had their copies by now, so this state can be changed in
            // place.
            here.itemEquipedSet(Item::camera);
            here.set(photo->taken);
            consider(view.id, TakePhoto{}, std::nullopt, here);
        }
    }

    void tryLink(const Link& link, const GameState& here) {
        const auto tryWith = [&](std::optional<Item> tool) {
            GameState after = here;
            if (tool)
                after.itemEquipedSet(*tool);
            simulate(link.actions, after);
            return consider(here.viewGet(), link.id, tool, std::move(after));
        };
        // A link that brings progress with the hand as it is gives one move. Otherwise each tool
        // that brings progress gives a move of its own.
        if (tryWith(std::nullopt))
            return;
        for (const Item tool : toolsFor(link, here))
            tryWith(tool);
    }

    /// Files the outcome of an input as a move or as a way on, and tells whether it was a move.
    bool consider(ViewId view, Input input, std::optional<Item> holding, GameState outcome) {
        // The redraw comes before the comparison, so progress made by the view's hook counts as
        // well.
        GameState after = drawn(yard_, std::move(outcome));
        // The shower is the one thing that can be undone, and a playthrough has to end.
        if (start_.get(Flag::showerOn) && !after.get(Flag::showerOn))
            return false;
        if (differInProgress(start_, after)) {
            prospects_.moves.push_back({routes_.at(view), view, holding, input, std::move(after)});
            return true;
        }
        // A route records inputs but not what to hold, so a view reached only with a tool in hand
        // is no way on.
        if (!holding && !routes_.contains(after.viewGet())) {
            std::vector<Input> route = routes_.at(view);
            route.push_back(input);
            reach(after.viewGet(), route);
        }
        return false;
    }

    const Yard& yard_;
    // Held by reference: the state must outlive the Surveyor.
    const GameState& start_;
    std::map<ViewId, std::vector<Input>> routes_;
    std::deque<ViewId> frontier_;
    Prospects prospects_;
};

// The order matters: keepMostUrgent takes the smallest value as the most urgent.
enum class Urgency { atOnce, anyTime, last };

Urgency urgencyOf(const Move& move, const GameState& before) {
    Urgency urgency = Urgency::anyTime;
    for (const Flag flag : allFlags) {
        if (before.get(flag) == move.after.get(flag))
            continue;
        // This returns at once, so a move that also sets a Secured flag still counts as last.
        if (info(flag).name.starts_with("phase") || flag == Flag::knockedDownTower)
            return Urgency::last;
        if (info(flag).name.ends_with("Secured"))
            urgency = Urgency::atOnce;
    }
    return urgency;
}

void keepMostUrgent(std::vector<Move>& moves, const GameState& state) {
    Urgency most = Urgency::last;
    for (const Move& move : moves)
        most = std::min(most, urgencyOf(move, state));
    // At least one move stays if there were any: of last, anyTime and last, the middle one is
    // kept, while three times last keeps all three.
    std::erase_if(moves, [&](const Move& move) { return urgencyOf(move, state) != most; });
}

} // namespace

void simulate(const Actions& actions, GameState& state) {
    actions.run(state, [&](const Effect& what) {
        std::visit(Overloaded{
                       [&](effect::PickUp pickUp) { state.acquire(pickUp.item); },
                       [&](effect::Collectible rabbit) { rabbits::markFound(state, rabbit.number); },
                       [&](effect::Objective) { simulate(storyMilestones(), state); },
                       [](const auto&) {},
                   },
                   what);
    });
}

Prospects survey(const Yard& yard, const GameState& state) {
    return Surveyor(yard, state).run();
}

std::vector<Moment> play(const Yard& yard, unsigned seed, Manner manner) {
    std::mt19937 dice(seed);
    std::vector<Moment> moments;
    // The move is there whenever the loop comes round, since a survey without moves has returned.
    for (GameState state;; state = moments.back().move->after) {
        Prospects prospects = survey(yard, state);
        Moment& moment = moments.emplace_back(Moment{state, std::move(prospects.views), std::nullopt});
        if (prospects.moves.empty())
            return moments;
        if (manner == Manner::thorough)
            keepMostUrgent(prospects.moves, state);
        // The generator's numbers are fixed by the standard, unlike those of the library's
        // distributions, so a seed repeats everywhere. With 5 moves, a draw of 12 picks index 2.
        moment.move = std::move(prospects.moves[dice() % prospects.moves.size()]);
    }
}

} // namespace walkthrough
