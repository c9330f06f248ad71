#include "game/redraw_cycle.h"

namespace game {

void RedrawCycle::drawEverything() const {
    cutScenes.endIfBuried();
    displayRules.displayViewAndOverviews();
    for (const Layer& layer : layers)
        if (!layer.isInterface || !redraw.hideInterfaces)
            layer.raise();
    savedGame.gameSave();
    developerTexts.raiseOver(state.viewGet());
}

} // namespace game
