#include "staging/hint_pictures.h"

#include "staging/studio.h"
#include "story/objective_table.h"

#include <algorithm>

namespace painter {
namespace {

/// Whether more than one objective shows the hint, as the establishing shots of the areas are.
bool isShared(const story::Hint& hint) {
    return std::ranges::count_if(story::objectives(),
                                 [&](const auto& each) { return std::ranges::count(each.hints, hint.id) > 0; }) > 1;
}

/// The index of the moment from which on the hint's objective is done.
std::size_t completion(const story::Hint& hint, const Game& game) {
    const auto objective = std::ranges::find_if(
        story::objectives(), [&](const auto& each) { return std::ranges::count(each.hints, hint.id) > 0; });
    return std::ranges::find_if(game,
                                [&](const Moment& moment) {
                                    return objective != story::objectives().end() &&
                                           objective->isCompleted.holds(moment.state);
                                }) -
           game.begin();
}

bool onlySecures(const story::GameState& before, const story::GameState& after) {
    return std::ranges::any_of(story::allFlags, [&](story::Flag flag) {
        return before.get(flag) != after.get(flag) && story::info(flag).name.ends_with("Secured");
    });
}

/// The item that a link hands over, if it is a pick-up.
std::optional<story::Item> itemAt(const story::Link& link) {
    const auto items = story::allOf<story::effect::PickUp>(link.actions);
    return items.empty() ? std::nullopt : std::optional(items.front().item);
}

} // namespace

Ring ringAround(Region spot) {
    const Vec2 centre = (spot.grown(20) & wholeScreen.grown(-14)).centre();
    const auto radius = [](int size, double middle, int screen) {
        return std::max(62.0, std::min({size * 0.6 + 16, middle - 4, screen - middle - 4}));
    };
    return {centre,
            {radius(spot.width(), centre.x, wholeScreen.right), radius(spot.height(), centre.y, wholeScreen.bottom)}};
}

// At the last tap on its spot that the objective takes, or else at the last visit before the objective is done, which
// for a photo is the moment it is taken. The establishing shot of an area, which several objectives share, shows the
// view as it is first met. An item that the spot hands over is still there to be seen, even where the player took it
// from another view.
const story::GameState& hintState(const story::Hint& hint, const story::View& view, const Game& game) {
    std::optional<std::size_t> tap;
    std::optional<std::size_t> visit;
    const auto spot = std::ranges::find(view.links, hint.spot.value_or(0), &story::Link::id);
    const auto item = spot != view.links.end() ? itemAt(*spot) : std::nullopt;
    const std::size_t done = hint.spot || !isShared(hint) ? completion(hint, game) : 0;
    for (std::size_t step = 0; step + 1 < game.size() && (step < done || !visit); ++step) {
        const bool stillThere = !item || !game[step].state.found(*item) || !visit;
        visit = std::ranges::binary_search(game[step].views, view.id) && stillThere ? step : visit;
        const auto tapped = std::ranges::find(view.links, game[step].link, &story::Link::id);
        if (spot != view.links.end() && tapped != view.links.end() && purposeOf(*tapped) == purposeOf(*spot) &&
            !(tap && onlySecures(game[step].state, game[step + 1].state))) {
            tap = step;
        }
    }
    return game[tap.value_or(visit.value_or(0))].state;
}

} // namespace painter
