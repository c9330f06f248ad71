/*
 * Draws the view that the game state names and recovers when that view has no record. Drawing
 * replaces the back image and the old overlays first, then adds effects, arrows, the view's hook
 * and the sounds. The state is the only source of the current view, so it is set before a redirect
 * draws.
 */
#include "scenes/display_rules.h"

#include "quarnel/gfx_particles/particle_effects.h"

#include <fmt/core.h>

#include <algorithm>

namespace scenes {

using story::Arrow;

namespace {

// Arrows are raised in this order, whatever the order of a view's exits.
constexpr std::array raisingOrder{Arrow::left, Arrow::right,     Arrow::up,
                                  Arrow::back, Arrow::leftShift, Arrow::rightShift};

} // namespace

void DisplayRules::displayViewAndOverviews(Fallback fallback) const {
    if (const story::View* view = yard.find(kit.state.viewGet()))
        return draw(*view);
    if (fallback == Fallback::none)
        return;
    kit.errors.displayEpicErrorToNoneClients(fmt::format(
        "Failed to show a view ID #{} BAD ! Hacking up a fix by going to firstView... Ugh!", kit.state.viewGet()));
    kit.state.viewSet(story::startView);
    // Passing none limits the retry to one: if the start view has no record either, nothing is
    // drawn and the recursion ends.
    displayViewAndOverviews(Fallback::none);
}

void DisplayRules::displayAsSelectorView(story::ViewId view) const {
    kit.log.print("REDIRECR: Redirecting to correct view");
    kit.state.viewSet(view);
    // With none, a view without a record is neither drawn nor reported, but the state has already
    // moved to it.
    displayViewAndOverviews(Fallback::none);
}

void DisplayRules::draw(const story::View& view) const {
    picture.displayViewBackImage(story::viewPicturePath(view.id));
    picture.displayRemoveOldOverviews();
    std::string line = fmt::format("SCENE: view {} overlays", view.id);
    for (const story::Overlay& overlay : view.overlays) {
        if (!overlay.condition.holds(kit.state))
            continue;
        // An overlay without a box in the layout is not drawn, though the log line still lists it.
        if (const auto box = layout.overlayBox(overlay.picture))
            picture.addOverview(story::overlayPicturePath(overlay.picture), *box);
        line += fmt::format(" {}", overlay.picture);
    }
    kit.log.print(line);

    particleEffects.loadAndDisplay();
    for (const Arrow arrow : raisingOrder)
        if (!kit.redraw.hideInterfaces && std::ranges::count(view.exits, arrow, &story::Exit::arrow))
            arrows.raise(arrow);
    performer.run(view.hook);
    ambience.soundPlayEnvironmental();
}

} // namespace scenes
