#pragma once

#include "core/display.h"
#include "platform/table_view.h"

#include <set>
#include <span>

namespace core {

/// The scrolling grid of what the player carries. It is made at its first use and then kept, off screen.
class ItemGrid {
public:
    ItemGrid(Display& display, const story::GameState& state, Messages& messages, ErrorReporter& errors,
             std::function<void(story::Item)> onTap);

    /// Lists the items anew, from the first row, and raises the grid.
    void updateItemList();
    /// Marks the items that are chosen for combining.
    void highlight(std::set<story::Item> items);

    [[nodiscard]] DisplayObject& object() { return table_; }

private:
    void create();
    [[nodiscard]] std::size_t getItemsTableViewItemsToDisplayTotal() const { return listed_.size(); }
    [[nodiscard]] int getItemsTableViewRowCount() const;
    /// Rows count from 1.
    [[nodiscard]] std::span<const story::Item> getItemsTableViewItemsToDisplayForGivenRow(int row) const;
    void renderItemListRow(platform::TableRow& row);
    void renderCell(platform::TableRow& row, story::Item item, float x);

    Display& display_;
    const story::GameState& state_;
    Messages& messages_;
    ErrorReporter& errors_;
    std::function<void(story::Item)> onTap_;

    platform::TableView table_;
    float rowHeight_ = 0;
    platform::Size pictureSize_;
    std::size_t itemCountPerRow_ = 1;
    std::vector<story::Item> listed_;
    std::set<story::Item> highlighted_;
};

} // namespace core
