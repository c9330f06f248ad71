#pragma once

#include "platform/scroll_view.h"

#include <cstddef>

namespace platform {

struct RowOptions {
    int id = 0;
    float height = 0;
    Color color = Color::black(0);
};

/// A row that has come into sight and wants its objects.
struct TableRow {
    int id = 0;
    Size size;
    /// Has its origin at the row's top left corner. What it adopts is removed when the row goes out of sight.
    DisplayObject& group;
};

struct TableOptions {
    Size size;
    Color background = Color::black(0);
    /// Empty room below the last row.
    float bottomPadding = 0;
    ScrollBar scrollBar = ScrollBar::shown;
    std::function<void(TableRow&)> onRowRender;
    /// A tap on a row that none of its objects took. Without it, such touches go to the table's own handlers.
    std::function<void(int id)> onRowTap;
};

/// A scrolling list whose rows exist only while they are in sight.
class TableView : public ScrollView {
public:
    TableView() = default;
    TableView(Stage& stage, TableOptions options);

    void insertRow(RowOptions row);
    void deleteAllRows();
    std::size_t rowCount() const;
    /// Brings a row to the top, or as near as the end of the list allows. The first row is 0.
    void scrollToRow(std::size_t index);

private:
    class Rows;
    std::weak_ptr<Rows> rows_;
};

} // namespace platform
