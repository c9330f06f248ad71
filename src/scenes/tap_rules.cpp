#include "scenes/tap_rules.h"

#include <fmt/core.h>

namespace scenes {

void TapRules::handleNormalTapEvent(platform::Point point) const {
    notes.deleteNotes();
    const story::View* view = yard.find(state.viewGet());
    if (camera.cameraArePicturesInProgress() || !view)
        return;
    if (!followArrow(*view, point))
        runLink(*view, point);
    redraw.displayImages();
}

bool TapRules::followArrow(const story::View& view, platform::Point point) const {
    if (redraw.hideInterfaces)
        return false;
    for (const story::Exit& exit : view.exits) {
        if (!arrows.isHit(exit.arrow, point))
            continue;
        state.viewSet(exit.target);
        if (exit.sound)
            sound.soundFile(exit.sound->path());
        else
            sound.soundClick();
        return true;
    }
    return false;
}

void TapRules::runLink(const story::View& view, platform::Point point) const {
    if (const story::Link* link = layout.linkAt(view, state, point.x, point.y)) {
        log.print(fmt::format("SCENE: link {}", link->id));
        performer.run(link->actions);
    } else {
        sound.soundMiss();
    }
    if (state.viewGet() == view.id)
        state.viewSetLast(view.id);
}

} // namespace scenes
