/*
 * Small helpers that place, tint and wrap stage objects for the carousel and its popups, turning
 * places counted from the middle of the screen into stage coordinates.
 */
#include "quarnel/carousel/pieces.h"

namespace quarnel::pieces {

using namespace platform;

DisplayObject placed(DisplayObject piece, Point place, Point anchor) {
    piece.setAnchor(anchor);
    piece.setPosition({contentArea.center().x + place.x, contentArea.center().y + place.y});
    return piece;
}

DisplayObject area(Stage& stage, Size size, float alpha, Color color) {
    DisplayObject piece = stage.rect(size, color);
    piece.setAlpha(alpha);
    return piece;
}

// A room of {-150, 173, 300, 40} with a place of {0, 193} puts the piece at {150, 20}, the middle
// of the group.
DisplayObject inRoom(Stage& stage, DisplayObject piece, Point place, Rect room) {
    DisplayObject group = placed(stage.group(room.size()), room.center());
    // The group's children count from its top left corner.
    piece.setPosition({place.x - room.x, place.y - room.y});
    group.adopt(std::move(piece));
    return group;
}

DisplayObject mask(Stage& stage, Color color, float alpha) {
    return placed(area(stage, {2 * contentSize.width, 2 * contentSize.height}, alpha, color));
}

void onPress(DisplayObject& piece, std::function<bool()> handler) {
    // The later phases of a touch count as taken without asking the handler, so it runs once per
    // touch.
    piece.onTouch(
        [handler = std::move(handler)](const Touch& touch) { return touch.phase != TouchPhase::began || handler(); });
}

} // namespace quarnel::pieces
