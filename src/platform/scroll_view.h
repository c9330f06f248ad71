#pragma once

#include "platform/display_object.h"

namespace platform {

class Scroller;
class Stage;

enum class ScrollBar { shown, hidden };

/// A window on content that is higher than itself. It is dragged up and down with momentum, or moved by the wheel.
/// A drag cancels the touch of the child that it began on. Like every object, it is anchored at its centre.
class ScrollView : public DisplayObject {
public:
    ScrollView() = default;
    ScrollView(Stage& stage, Size size, ScrollBar bar = ScrollBar::shown);

    /// Adds to the content, whose top left corner is (0, 0). Place the child first: the content grows to hold it.
    void insert(DisplayObject& child);
    void adopt(DisplayObject child);

    /// How much of the content is above the top edge.
    float scrollOffset() const;
    /// Jumps there, or as near as the content allows.
    void scrollTo(float offset);

protected:
    /// Null once the view has been removed.
    Scroller* scroller() const;
};

} // namespace platform
