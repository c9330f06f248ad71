#include "scenes/display_rules.h"

#include "quarnel/gfx_particles/particle_effects.h"

#include <fmt/core.h>

#include <algorithm>

namespace scenes {

using story::Arrow;

namespace {

constexpr std::array raisingOrder{Arrow::left, Arrow::right,     Arrow::up,
                                  Arrow::back, Arrow::leftShift, Arrow::rightShift};

} // namespace

void DisplayRules::displayViewAndOverviews(Fallback fallback) const {
    if (const story::View* view = yard.find(state.viewGet()))
        return draw(*view);
    if (fallback == Fallback::none)
        return;
    errors.displayEpicErrorToNoneClients(fmt::format(
        "Failed to show a view ID #{} BAD ! Hacking up a fix by going to firstView... Ugh!", state.viewGet()));
    state.viewSet(story::startView);
    displayViewAndOverviews(Fallback::none);
}

void DisplayRules::displayAsSelectorView(story::ViewId view) const {
    log.print("REDIRECR: Redirecting to correct view");
    state.viewSet(view);
    displayViewAndOverviews(Fallback::none);
}

void DisplayRules::draw(const story::View& view) const {
    picture.displayViewBackImage(story::viewPicturePath(view.id));
    picture.displayRemoveOldOverviews();
    std::string line = fmt::format("SCENE: view {} overlays", view.id);
    for (const story::Overlay& overlay : view.overlays) {
        if (!overlay.condition.holds(state))
            continue;
        if (const auto box = layout.overlayBox(overlay.picture))
            picture.addOverview(story::overlayPicturePath(overlay.picture), *box);
        line += fmt::format(" {}", overlay.picture);
    }
    log.print(line);

    particleEffects.loadAndDisplay();
    for (const Arrow arrow : raisingOrder)
        if (!redraw.hideInterfaces && std::ranges::count(view.exits, arrow, &story::Exit::arrow))
            arrows.raise(arrow);
    performer.run(view.hook);
    ambience.soundPlayEnvironmental();
}

} // namespace scenes
