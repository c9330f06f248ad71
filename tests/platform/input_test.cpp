/*
 * Sends touches and key presses through a headless platform and checks which objects, buttons and
 * alerts react. Boxes made by `listener` write their letter into `heard`, so the string that
 * `whoHears` returns gives both who was reached and in what order. Display objects live as long as
 * their handles, so the tests keep even unused boxes in named variables.
 */
#include "platform/button.h"
#include "support/headless_platform.h"

#include <gmock/gmock.h>

namespace platform {
namespace {

using testing::ElementsAre;

class InputTest : public testing::Test, public support::HeadlessPlatform {
protected:
    /// A box around (100, 100) that adds its name to `heard` when a touch begins on it.
    DisplayObject listener(char name) {
        DisplayObject box = stage.rect({100, 100});
        box.setPosition({100, 100});
        box.onTouchDown([this, name](Point) { heard += name; });
        return box;
    }

    // Clearing first makes each answer stand for this one tap, so calls can follow each other in a
    // test.
    std::string whoHears(Point point) {
        heard.clear();
        tap(point);
        return heard;
    }

    std::string heard;
};

TEST_F(InputTest, ATouchGoesDownUntilSomethingConsumesIt) {
    const DisplayObject bottom = listener('a');
    const DisplayObject middle = listener('b');
    DisplayObject top = listener('c');
    // This box lies above the others but has no handler, so touches pass through it.
    const DisplayObject deaf = stage.rect({2000, 2000});
    EXPECT_EQ(whoHears({100, 100}), "c");

    top.onTouch([&](const Touch&) {
        heard += 'c';
        return false;
    });
    // A single 'c' shows that the new handler took the place of the old one, and that an object
    // which returns false hears no more of that touch. The middle box then consumes it, so 'a' is
    // missing.
    EXPECT_EQ(whoHears({100, 100}), "cb");
    // The box spans 50 to 150, and its right edge no longer belongs to it.
    EXPECT_EQ(whoHears({150, 100}), "");
}

TEST_F(InputTest, OnlyWhatCouldBeSeenTakesTouchesAndItTakesThemWhereItIs) {
    DisplayObject box = listener('a');
    box.setAlpha(0.01F);
    EXPECT_EQ(whoHears({100, 100}), "a");
    box.setAlpha(0);
    EXPECT_EQ(whoHears({100, 100}), "");
    box.setAlpha(1);
    box.hide();
    EXPECT_EQ(whoHears({100, 100}), "");

    box.show();
    box.setRotation(45);
    // Turned by 45 degrees, the square reaches 70.7 from its centre along the axes. So 65 to the
    // right is now inside, while the old corner at (145, 145) is outside.
    EXPECT_EQ(whoHears({165, 100}), "a");
    EXPECT_EQ(whoHears({145, 145}), "");
    box.setScale(10);
    EXPECT_EQ(whoHears({-5, 100}), "") << "the black bars are not the stage";
}

TEST_F(InputTest, AHandlerMayRemoveItsOwnObjectAndThoseBeneath) {
    const DisplayObject bottom = listener('a');
    DisplayObject middle = listener('b');
    DisplayObject top = listener('c');
    top.onTouch([&, words = std::string("this outlives its object")](const Touch&) {
        top.reset();
        middle.reset();
        // The captured string is read after `reset` has removed the object that holds this
        // handler, so the handler has to be kept alive until it returns. The middle box is gone by
        // then and must not be called, which leaves 't' and 'a'.
        heard += words.front();
        return false;
    });
    EXPECT_EQ(whoHears({100, 100}), "ta");
}

TEST_F(InputTest, AButtonFitsItsLabelAndFollowsItsTouchOffItsEdge) {
    std::vector<TouchPhase> phases;
    DisplayObject button = Button(stage, {.size = {200, 80},
                                          .label = {.text = "A label that is far too long", .size = 40},
                                          .onEvent = [&](const Touch& touch) { phases.push_back(touch.phase); }});
    button.setPosition({100, 100});
    EXPECT_TRUE(button.bounds().contains(visibleTexts().at(0).bounds));

    // The drag ends far outside the button, yet its handler must still receive the end of the
    // touch.
    drag({100, 100}, {900, 100});
    EXPECT_EQ(phases.front(), TouchPhase::began);
    EXPECT_EQ(phases.back(), TouchPhase::ended);
    button.reset();
    EXPECT_EQ(objectCount(), 0U);
}

TEST_F(InputTest, AlertsStayOnTopTakeAllTouchesAndWaitTheirTurn) {
    std::vector<std::size_t> answers;
    const auto record = [&](std::size_t button) { answers.push_back(button); };
    dialogs.showAlert({"First", "Well?", {"No", "Yes"}, record});
    // The long message and the five buttons, one with a very long label, force the layout to
    // shrink or wrap. Title and last button are checked below to lie within the content area.
    dialogs.showAlert({"Second", std::string(3000, 'x'), {"1", "2", "3", std::string(90, '4'), "5"}, record});
    // Created after the alerts and large enough to cover the stage, this box would take the
    // touches if alerts did not stay on top.
    DisplayObject raised = listener('a');
    raised.setSize({4000, 4000});

    EXPECT_EQ(whoHears({5, 5}), "");
    drag(findText("No")->bounds.center(), {5, 5});
    EXPECT_EQ(alert()->title, "First") << "sliding off a button takes the press back";
    tapText("Yes");
    EXPECT_TRUE(contentArea.contains(findText("Second")->bounds));
    EXPECT_TRUE(contentArea.contains(findText("5")->bounds));
    tapText("5");
    // Answers are button positions counted from zero: "Yes" is 1 and "5" is 4.
    EXPECT_THAT(answers, ElementsAre(1, 4));
    EXPECT_EQ(whoHears({5, 5}), "a");
}

TEST_F(InputTest, TheBackKeyDismissesAnAlertBeforeItReachesTheGame) {
    // If the second press reached this handler too, another alert would open. Dismissing with the
    // back key also must not count as an answer, so the callback fails the test.
    device.onBackKey([&] { dialogs.showAlert({"Quit", "Really?", {"No"}, [](std::size_t) { FAIL(); }}); });
    pressBack();
    EXPECT_NE(alert(), nullptr);
    pressBack();
    EXPECT_EQ(alert(), nullptr);
    EXPECT_EQ(objectCount(), 0U);
}

} // namespace
} // namespace platform
