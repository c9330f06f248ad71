#pragma once

#include "core/item_grid.h"

namespace core {

/// The inventory's list as it is on the screen: a background, the grid, and buttons that slide in with it.
class ItemList {
public:
    /// Everything but the background starts off screen.
    ItemList(Display& display, ItemGrid& grid);
    ItemList(const ItemList&) = delete;
    ItemList& operator=(const ItemList&) = delete;
    /// Puts the grid away for next time.
    ~ItemList();

    /// Adds a button, or a picture that lies on one, which will come to rest at `place`.
    void add(DisplayObject control, platform::Point place);
    void raiseControls();

    void slideIn(Milliseconds time, std::function<void()> onComplete);
    void slideOut(Milliseconds time, std::function<void()> onComplete);

private:
    struct Control {
        DisplayObject object;
        platform::Point place;
    };

    DisplayObject background_;
    DisplayObject& grid_;
    std::vector<Control> controls_;
};

} // namespace core
