#pragma once

#include "platform/node.h"
#include "platform/scroll_view.h"

#include <deque>

namespace platform {

/// The moving part of a scroll view: its content, its bar, and the momentum that a drag leaves behind.
class Scroller final : public Scrollable {
public:
    Scroller(Stage& stage, DisplayObject& view, ScrollBar bar);

    DisplayObject& content() { return content_; }
    float contentHeight() const { return contentHeight_; }
    void setContentHeight(float height);
    float offset() const { return offset_; }
    /// Stops any gliding and jumps there.
    void scrollTo(float offset);
    /// Calls back whenever another stretch of the content may have come into sight.
    void onMoved(std::function<void()> callback) { onMoved_ = std::move(callback); }

    bool grab() override;
    void drag(float distance) override;
    void release() override;
    void wheel(float notches) override;

private:
    struct Step {
        Milliseconds time;
        float distance;
    };

    void moveTo(float offset);
    void glide(Milliseconds elapsed);
    void forgetOldSteps();

    Timers& timers_;
    Size viewSize_;
    DisplayObject content_;
    DisplayObject bar_;
    std::function<void()> onMoved_;
    float contentHeight_ = 0;
    float offset_ = 0;
    /// In units a millisecond.
    float speed_ = 0;
    std::deque<Step> recentSteps_;
    Timer gliding_;
};

} // namespace platform
