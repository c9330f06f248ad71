/*
 * Resolves a tap in order: an arrow changes the view directly, otherwise the link under the point
 * runs through the performer, and the screen is redrawn after either.
 */
#include "scenes/tap_rules.h"

#include <fmt/core.h>

namespace scenes {

void TapRules::handleNormalTapEvent(platform::Point point) const {
    notes.deleteNotes();
    const story::View* view = yard.find(kit.state.viewGet());
    if (camera.cameraArePicturesInProgress() || !view)
        return;
    if (!followArrow(*view, point))
        runLink(*view, point);
    kit.redraw.displayImages();
}

bool TapRules::followArrow(const story::View& view, platform::Point point) const {
    // With the interfaces hidden no arrow can be hit, so the tap falls through to the links.
    if (kit.redraw.hideInterfaces)
        return false;
    for (const story::Exit& exit : view.exits) {
        if (!arrows.isHit(exit.arrow, point))
            continue;
        kit.state.viewSet(exit.target);
        if (exit.sound)
            kit.sound.soundFile(exit.sound->path());
        else
            kit.sound.soundClick();
        return true;
    }
    return false;
}

void TapRules::runLink(const story::View& view, platform::Point point) const {
    if (const story::Link* link = layout.linkAt(view, kit.state, point.x, point.y)) {
        kit.log.print(fmt::format("SCENE: link {}", link->id));
        performer.run(link->actions);
    } else {
        kit.sound.soundMiss();
    }
    // A link's actions may have changed the view; the tapped view is recorded as last only if it
    // is still current, which includes a miss.
    if (kit.state.viewGet() == view.id)
        kit.state.viewSetLast(view.id);
}

} // namespace scenes
