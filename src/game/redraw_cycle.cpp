#include "game/redraw_cycle.h"

namespace game {

void RedrawCycle::drawEverything() const {
    cutScenes.endIfBuried();
    displayRules.displayViewAndOverviews();
    map.injectMapUI();
    if (!redraw.hideInterfaces)
        raiseInterface();
    camera.raiseFrame();
    privacy.pushForward();
    display.displayPushUpOverspillMasks();
    savedGame.gameSave();
    developerTexts.raiseOver(state.viewGet());
}

void RedrawCycle::raiseInterface() const {
    icons.raiseInventoryIcon();
    icons.raiseMuteIcon();
    map.raiseMapIcon();
    if (messages.pending().empty()) {
        arrows.displayAdjustArrowButtons(std::nullopt);
    } else {
        messageBox.displayNPCMessageBox();
        arrows.displayAdjustArrowButtons(messageBox.bubbleHeight());
    }
    notes.displayNotes();
    checklist.bringListToFront();
    popup.bringPopupToFront();
}

} // namespace game
