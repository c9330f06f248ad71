/*
 * Forwards scrolling to the Scroller that the constructor stores in the node. Once the node is
 * gone, scroller() is null, calls do nothing and the offset reads 0.
 */
#include "platform/scroll_view.h"

#include "platform/scroller.h"
#include "platform/stage.h"

#include <algorithm>

namespace platform {

ScrollView::ScrollView(Stage& stage, Size size, ScrollBar bar) : DisplayObject(stage.group(size)) {
    clipChildren();
    node()->scrollable = std::make_shared<Scroller>(stage, *this, bar);
}

void ScrollView::insert(DisplayObject& child) {
    if (!scroller())
        return;
    DisplayObject& content = scroller()->content();
    content.insert(child);
    scroller()->setContentHeight(std::max(scroller()->contentHeight(), child.bounds().bottom() - content.bounds().y));
}

void ScrollView::adopt(DisplayObject child) {
    // Inserting needs the handle, so it comes before the move gives it away.
    insert(child);
    if (scroller())
        scroller()->content().adopt(std::move(child));
}

float ScrollView::scrollOffset() const {
    return scroller() ? scroller()->offset() : 0;
}

void ScrollView::scrollTo(float offset) {
    if (scroller())
        scroller()->scrollTo(offset);
}

Scroller* ScrollView::scroller() const {
    // The cast relies on the constructor having put a Scroller there.
    return node() ? static_cast<Scroller*>(node()->scrollable.get()) : nullptr;
}

} // namespace platform
