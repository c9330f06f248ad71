#pragma once

#include "core/display.h"

namespace core {

/// What both of the inventory's screens stand on.
constexpr std::string_view inventoryBackground = "quarnelflexibles/inventory.background.jpg";

/// One item, large, with its long name. It starts out unseen, and takes every touch for as long as it exists.
class ItemCloseUp {
public:
    ItemCloseUp(Display& display, Messages& messages, story::Item item, std::function<void()> onTouch);

    void fadeTo(float alpha, Milliseconds time, std::function<void()> onComplete);

private:
    DisplayObject eventObject_;
    DisplayObject background_;
    DisplayObject picture_;
    DisplayObject bar_;
    DisplayObject caption_;
};

} // namespace core
