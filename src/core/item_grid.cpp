/*
 * Fills a scrolling table with the items the player carries, several pictures to a row, with short
 * names below. updateItemList copies the carried items into listed_ and inserts the rows; the
 * table calls back into renderItemListRow, which finds its items in listed_ by the row's id. Marks
 * are drawn only while a cell is rendered, so highlight rebuilds the rows. The callback holds a
 * pointer to the grid, which must therefore stay where it is once the table exists.
 */
#include "core/item_grid.h"

namespace core {
namespace {

constexpr float rowHeightPercent = 25;
constexpr float spacersPerRowHeight = 5;
constexpr float labelSize = 22;
constexpr float labelLineHeight = 1.25F;
constexpr float pictureAspect = 16.0F / 9;
constexpr platform::Color labelColor = platform::Color::grey(0.81F);
constexpr platform::Color highlightColor = platform::Color::white(0.25F);

} // namespace

ItemGrid::ItemGrid(Display& display, const story::GameState& state, Messages& messages, ErrorReporter& errors,
                   std::function<void(story::Item)> onTap)
    : display_(display), state_(state), messages_(messages), errors_(errors), onTap_(std::move(onTap)) {}

void ItemGrid::create() {
    rowHeight_ = display_.convertPercentHeightToPixelLength(rowHeightPercent);
    // The picture gets what the label's line leaves of the row. At a font scale of 1 the line
    // takes 1.25 * 22 = 27.5, so a row of 180 leaves a picture 152.5 high and about 271 wide.
    const float pictureHeight = rowHeight_ - labelLineHeight * messages_.fontGetSizeScale(labelSize);
    pictureSize_ = {pictureHeight * pictureAspect, pictureHeight};
    itemCountPerRow_ = static_cast<std::size_t>(display_.visible().width / pictureSize_.width);
    table_ = platform::TableView(display_.stage(), {.size = display_.visible().size(),
                                                    .bottomPadding = height / 2,
                                                    .scrollBar = platform::ScrollBar::hidden,
                                                    .onRowRender = [this](auto& row) { renderItemListRow(row); }});
}

void ItemGrid::updateItemList() {
    if (!table_)
        create();
    table_.deleteAllRows();
    listed_.clear();
    for (const story::Item item : story::allItems)
        if (state_.carries(item))
            listed_.push_back(item);

    for (int row = 1; row <= getItemsTableViewRowCount(); ++row) {
        // Spacer ids are negative, so renderItemListRow skips them, and no two are equal: row 1
        // has -2 and -1 around it, row 2 has -4 and -3.
        table_.insertRow({.id = -2 * row, .height = rowHeight_ / spacersPerRowHeight});
        table_.insertRow({.id = row, .height = rowHeight_});
        table_.insertRow({.id = -2 * row + 1, .height = rowHeight_ / spacersPerRowHeight});
    }
    table_.toFront();
    table_.scrollToRow(0);
}

void ItemGrid::highlight(std::set<story::Item> items) {
    if (items == highlighted_)
        return;
    highlighted_ = std::move(items);
    // Rebuilding scrolls back to the top, so the offset is read before and put back after.
    const float offset = table_.scrollOffset();
    updateItemList();
    table_.scrollTo(offset);
}

int ItemGrid::getItemsTableViewRowCount() const {
    // Rounds up, so a part-filled row counts: 7 items at 3 per row give (7 + 2) / 3 = 3 rows, and
    // no items give 0.
    return static_cast<int>((getItemsTableViewItemsToDisplayTotal() + itemCountPerRow_ - 1) / itemCountPerRow_);
}

std::span<const story::Item> ItemGrid::getItemsTableViewItemsToDisplayForGivenRow(int row) const {
    // The row must lie between 1 and the row count, since subspan may not start past the end. Row
    // 3 of 7 items at 3 per row skips 6 and gets the 1 left.
    const auto fromThere = std::span(listed_).subspan(static_cast<std::size_t>(row - 1) * itemCountPerRow_);
    return fromThere.first(std::min(itemCountPerRow_, fromThere.size()));
}

void ItemGrid::renderItemListRow(platform::TableRow& row) {
    if (row.id < 1)
        return;

    // The centre of the first cell, chosen so that a full row is centred: 3 pictures of 200 in a
    // width of 900 stand at 250, 450 and 650. A shorter last row starts at the same x.
    float x = (row.size.width - pictureSize_.width * static_cast<float>(itemCountPerRow_ - 1)) / 2;
    for (const story::Item item : getItemsTableViewItemsToDisplayForGivenRow(row.id)) {
        renderCell(row, item, x);
        x += pictureSize_.width;
    }
}

void ItemGrid::renderCell(platform::TableRow& row, story::Item item, float x) {
    DisplayObject picture = display_.stage().image(story::picturePath(item), pictureSize_);
    if (picture.isMissingPicture())
        return errors_.displayEpicErrorToNoneClients("ERROR: Failed to inventory image: " +
                                                     std::string(info(item).key));
    picture.setPosition({x, pictureSize_.height / 2});
    picture.onTap([this, item] { onTap_(item); });

    if (highlighted_.contains(item)) {
        DisplayObject highlight = display_.stage().rect(pictureSize_, highlightColor);
        highlight.setPosition(picture.position());
        row.group.adopt(std::move(highlight));
    }
    row.group.adopt(std::move(picture));

    DisplayObject label = display_.text({.text = messages_.messageGet(info(item).shortNameLanguageID),
                                         .size = labelSize,
                                         .width = pictureSize_.width,
                                         .align = platform::Align::center,
                                         .color = labelColor},
                                        {x, row.size.height});
    label.setAnchor({0.5F, 1});
    row.group.adopt(std::move(label));
}

} // namespace core
