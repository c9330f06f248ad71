/*
 * Keeps a list of row heights as a scrolling table and builds objects only for the rows within the
 * visible height. The view hands insertions and deletions to Rows, which stacks the rows by
 * running height and tells the scroller how high the content is. When the scroller reports a move,
 * Rows drops the groups that left the view and renders those that entered it. The scroller's
 * handler holds the strong reference to Rows and the view only a weak one, so the methods check
 * the scroller before they lock.
 */
#include "platform/table_view.h"

#include "platform/scroller.h"
#include "platform/stage.h"

namespace platform {

/// The rows of a table, with objects for those that are in sight. It lives as long as the table's scroller.
class TableView::Rows {
public:
    Rows(Stage& stage, Scroller& scroller, TableOptions options)
        : stage_(stage), scroller_(scroller), options_(std::move(options)) {}

    std::size_t count() const { return rows_.size(); }
    // An index past the end gives the total height. Rows of 40 and 60 have their tops at 0 and 40,
    // and index 2 gives 100.
    float top(std::size_t index) const { return index < rows_.size() ? rows_[index].top : height_; }

    void append(RowOptions row) {
        rows_.push_back({row, height_});
        height_ += row.height;
        scroller_.setContentHeight(height_ + options_.bottomPadding);
    }

    void clear() {
        rows_.clear();
        height_ = 0;
        scroller_.setContentHeight(0);
    }

    void showThoseInSight() {
        const float top = scroller_.offset();
        for (Row& row : rows_) {
            // A row that merely touches an edge is out of sight. At offset 100 with a height of
            // 300, a row from 60 to 100 is dropped, and so is one that starts at 400.
            if (row.top + row.options.height <= top || row.top >= top + options_.size.height)
                row.group.reset();
            else if (!row.group)
                render(row);
        }
    }

private:
    struct Row {
        RowOptions options;
        float top = 0;
        DisplayObject group;
    };

    void render(Row& row) {
        const Size size{options_.size.width, row.options.height};
        row.group = stage_.rect(size, row.options.color);
        row.group.setAnchor({0, 0});
        row.group.setY(row.top);
        scroller_.content().insert(row.group);
        if (options_.onRowTap)
            row.group.onTap([onRowTap = options_.onRowTap, id = row.options.id] { onRowTap(id); });
        TableRow event{row.options.id, size, row.group};
        if (options_.onRowRender)
            options_.onRowRender(event);
    }

    Stage& stage_;
    Scroller& scroller_;
    TableOptions options_;
    std::vector<Row> rows_;
    float height_ = 0;
};

TableView::TableView(Stage& stage, TableOptions options) : ScrollView(stage, options.size, options.scrollBar) {
    // The background has to be read before the options are moved into Rows.
    node()->content = ShapeContent{.fill = options.background};
    const auto rows = std::make_shared<Rows>(stage, *scroller(), std::move(options));
    scroller()->onMoved([rows] { rows->showThoseInSight(); });
    rows_ = rows;
}

void TableView::insertRow(RowOptions row) {
    if (scroller())
        rows_.lock()->append(row);
}

void TableView::deleteAllRows() {
    if (scroller())
        rows_.lock()->clear();
    scrollTo(0);
}

std::size_t TableView::rowCount() const {
    return scroller() ? rows_.lock()->count() : 0;
}

void TableView::scrollToRow(std::size_t index) {
    if (scroller())
        scrollTo(rows_.lock()->top(index));
}

} // namespace platform
