/*
 * Checks how printed lines reach the log and, where the option is on, the debug text on the
 * screen.
 */
#include "support/parts_rig.h"

#include <gmock/gmock.h>

namespace {

constexpr std::string_view started = "DEBUGGING STARTED!";

TEST(DeveloperTexts, PrintToConsoleLogsAndPutsTheNewestLineOnTopOfTheDebugText) {
    support::PartsRig quiet;
    quiet.core.developerTexts.printToConsole("TEST: one");
    EXPECT_TRUE(quiet.log.contains("TEST: one"));
    EXPECT_THAT(quiet.visibleTexts(), testing::IsEmpty());

    support::PartsRig rig({.debugTextOnScreen = true});
    rig.core.developerTexts.printToConsole("TEST: one");
    rig.core.developerTexts.printToConsole("TEST: two");
    EXPECT_TRUE(rig.log.contains("TEST: two"));
    EXPECT_TRUE(rig.showsText("TEST: two\nTEST: one\n" + std::string(started)));
}

TEST(DeveloperTexts, AHistoryLongerThan2050IsCutTo2000) {
    for (const std::size_t length : {2050, 2051}) {
        support::PartsRig rig({.debugTextOnScreen = true});
        // Built to be exactly `length` long: 2031 letters, the line break and the 18 characters of
        // the first line make 2050.
        const std::string history = std::string(length - started.size() - 1, 'a') + '\n' + std::string(started);
        rig.core.developerTexts.printToConsole(history.substr(0, history.find('\n')));
        rig.core.developerTexts.printToConsole("last");
        // The length is judged before the new line is added. At 2051 the first 2000 characters
        // stay, so the oldest text at the bottom is lost.
        const std::string kept = length > 2050 ? history.substr(0, 2000) + " [CUT SHORT]" : history;
        EXPECT_TRUE(rig.showsText("last\n" + kept)) << length;
    }
}

} // namespace
