/*
 * Lays the item grid and its buttons over a background and slides them in and out. The grid is
 * borrowed and must outlive this object: the constructor refills it, and the destructor parks it
 * off screen. Controls wait off screen, with their resting place stored beside them, until
 * slideIn.
 */
#include "core/item_list.h"

#include "core/item_close_up.h"

namespace core {
namespace {

constexpr platform::Point offScreen{1.5F * width, 1.5F * height};
constexpr float backgroundAlpha = 0.95F;

void slide(DisplayObject& object, platform::Point to, Milliseconds time, std::function<void()> onComplete = {}) {
    object.animate({.time = time,
                    .easing = platform::Easing::outElastic,
                    .x = to.x,
                    .y = to.y,
                    .onComplete = std::move(onComplete)});
}

} // namespace

ItemList::ItemList(Display& display, ItemGrid& grid)
    : background_(display.displayImageAtGameResolution(inventoryBackground)), grid_(grid.object()) {
    background_.setAlpha(backgroundAlpha);
    grid.updateItemList();
    grid_.setPosition(offScreen);
}

ItemList::~ItemList() {
    // A slide still running could move the grid again after it is put away, so it is cancelled
    // first.
    grid_.cancelTransitions();
    grid_.setPosition(offScreen);
}

void ItemList::add(DisplayObject control, platform::Point place) {
    control.setPosition(offScreen);
    controls_.push_back({std::move(control), place});
}

void ItemList::raiseControls() {
    // Goes in the order of adding, so a picture added after its button ends up above it.
    for (Control& control : controls_)
        control.object.toFront();
}

void ItemList::slideIn(Milliseconds time, std::function<void()> onComplete) {
    for (Control& control : controls_)
        slide(control.object, control.place, time);
    // There may be no controls at all, so the callback hangs on the grid.
    slide(grid_, centre, time, std::move(onComplete));
}

void ItemList::slideOut(Milliseconds time, std::function<void()> onComplete) {
    for (Control& control : controls_)
        slide(control.object, offScreen, time);
    slide(grid_, offScreen, time);
    slide(background_, offScreen, time, std::move(onComplete));
}

} // namespace core
