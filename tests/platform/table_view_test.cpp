/*
 * Drives a table and a scroll view with taps, drags, flicks and the wheel, and checks what is
 * scrolled, rendered and tapped. The table calls `render` for rows that come into sight, and both
 * row taps and label taps are recorded in `taps`. Time matters as much as position: the glide
 * after a drag depends on when the touches arrive, so the tests advance the clock between them.
 */
#include "platform/table_view.h"
#include "support/headless_platform.h"

#include <gmock/gmock.h>

namespace platform {
namespace {

using namespace std::chrono_literals;
using support::namesOf;
using testing::ElementsAre;

/// A hundred rows of 100 in a table that shows three of them, from (0, 100) to (400, 400).
class TableViewTest : public testing::Test, public support::HeadlessPlatform {
protected:
    TableViewTest() {
        table = TableView(stage, {.size = {400, 300},
                                  .onRowRender = [this](TableRow& row) { render(row); },
                                  .onRowTap = [this](int id) { taps.push_back("row " + std::to_string(id)); }});
        table.setPosition({200, 250});
        for (int id = 0; id < 100; ++id)
            table.insertRow({.id = id, .height = 100});
    }

    void render(TableRow& row) {
        DisplayObject label = stage.text({.text = std::to_string(row.id), .width = 100, .height = 100});
        label.setPosition({50, 50});
        // Deleting the rows removes the very label whose handler is running, and `id` and `this`
        // are read afterwards, so the handler must stay alive until it returns.
        label.onTap([this, id = row.id] {
            table.deleteAllRows();
            taps.push_back("label " + std::to_string(id));
        });
        row.group.adopt(std::move(label));
    }

    TableView table;
    std::vector<std::string> taps;
};

TEST_F(TableViewTest, OnlyRowsInSightExist) {
    const std::size_t objects = objectCount();
    EXPECT_LT(objects, 10U);
    table.scrollToRow(40);
    EXPECT_THAT(namesOf(visibleTexts()), ElementsAre("40", "41", "42"));
    table.scrollToRow(99);
    // The content is 10000 high and the view 300, so scrolling stops at 9700 and row 99 sits at
    // the bottom instead of the top.
    EXPECT_THAT(namesOf(visibleTexts()), ElementsAre("97", "98", "99"));
    EXPECT_EQ(objectCount(), objects);

    table.reset();
    // After `reset` the handle is empty, and inserting a row into it does nothing.
    table.insertRow({.id = 1, .height = 10});
    EXPECT_EQ(objectCount(), 0U);
}

TEST_F(TableViewTest, ATapReachesTheChildOrElseTheRowButNotWhatIsClipped) {
    table.scrollTo(50);
    // Scrolled by 50, row 0 would reach up to y = 50, but the table clips it at 100.
    tap(50, 90);
    // A few pixels of movement still count as a tap. At y = 200 the content position is 200 - 100
    // + 50 = 150, which is row 1, and x = 300 lies beside its label.
    drag({300, 200}, {304, 205});
    tap(50, 300);
    EXPECT_THAT(taps, ElementsAre("row 1", "label 2"));
    EXPECT_EQ(table.rowCount(), 0U);
}

TEST_F(TableViewTest, ADragDoesNotTapAndGlidesOnUntilItRestsOrIsCaught) {
    drag({50, 350}, {50, 150});
    // During the drag the content follows the finger exactly; the glide comes on top of these 200.
    EXPECT_FLOAT_EQ(table.scrollOffset(), 200);
    advance(5s);
    EXPECT_NEAR(table.scrollOffset(), 520, 30);
    EXPECT_EQ(timers.nextDue(), std::nullopt);

    drag({50, 350}, {50, 150});
    advance(50);
    // This touch catches the gliding table and is used up by that, so neither the row nor the
    // label beneath it is tapped.
    tap(50, 200);
    const float caughtAt = table.scrollOffset();
    advance(5s);
    EXPECT_EQ(table.scrollOffset(), caughtAt);
    EXPECT_THAT(taps, testing::IsEmpty());
}

TEST_F(TableViewTest, AFingerThatRestsBeforeItLiftsThrowsNothing) {
    input.touch({TouchPhase::began, {50, 350}});
    advance(20);
    input.touch({TouchPhase::moved, {50, 250}});
    // Without this pause the finger's earlier speed would carry over into a glide.
    advance(300);
    input.touch({TouchPhase::ended, {50, 250}});
    advance(5s);
    EXPECT_FLOAT_EQ(table.scrollOffset(), 100);
}

TEST_F(TableViewTest, AFlickWhoseMovesArriveAllAtOnceGlidesAFewRowsAtMost) {
    for (const float distance : {100.F, 300.F}) {
        table.scrollTo(0);
        input.touch({TouchPhase::began, {50, 350}});
        advance(10);
        // The whole distance arrives 10 ms after the start, and the end follows at the same
        // instant. Taken literally, 100 pixels would mean 10000 per second, so the speed must be
        // limited for the glide to stay within 700.
        input.touch({TouchPhase::moved, {50, 350 - distance}});
        input.touch({TouchPhase::ended, {50, 350 - distance}});
        advance(5s);
        EXPECT_GT(table.scrollOffset(), distance + 100) << "it still glides on";
        EXPECT_LT(table.scrollOffset(), distance + 700) << distance;
    }
}

TEST_F(TableViewTest, TheWheelScrollsAViewToTheEndsOfItsContentUnlessItIsCovered) {
    ScrollView page(stage, {400, 300});
    page.setPosition({900, 250});
    DisplayObject sheet = stage.rect({400, 1000});
    sheet.setAnchor({0, 0});
    page.adopt(std::move(sheet));

    input.wheel({900, 250}, -1);
    EXPECT_EQ(page.scrollOffset(), 0);
    input.wheel({900, 250}, 100);
    // Content of 1000 in a view of 300 leaves 700 to scroll, however far the wheel turns.
    EXPECT_EQ(page.scrollOffset(), 700);
    dialogs.showAlert({"Wait", "", {"Yes"}});
    // From the bottom this step would move the page up, so an unchanged offset shows that the
    // alert kept the wheel from it.
    input.wheel({900, 250}, -1);
    EXPECT_EQ(page.scrollOffset(), 700);
}

} // namespace
} // namespace platform
