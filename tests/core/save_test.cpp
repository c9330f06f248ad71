/*
 * Tests saving and loading on real files: whole games run on a temporary folder while a separate
 * SQLite connection reads or disturbs the file they use. Many tests play one game, let it end and
 * start another on the same folder, so that whatever the second knows has come from disk. Two
 * games must not overlap there unless the test is about that, since the later one stops at an
 * alert instead of loading.
 */
#include "support/test_game.h"

#include <gmock/gmock.h>
#include <sqlite3.h>

#include <fstream>

namespace {

using namespace story;
using support::english;
using support::stateAt;
using support::TestGame;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr MessageId cannotSave = 10200;
constexpr MessageId cannotLoad = 10203;
constexpr MessageId alreadyRunning = 10204;

/// Another program's connection to the save file.
class Outsider {
public:
    explicit Outsider(const std::filesystem::path& file) { sqlite3_open(file.c_str(), &database_); }
    ~Outsider() { sqlite3_close(database_); }

    /// Each row of the result, with a bar after each value.
    std::vector<std::string> run(const std::string& sql) {
        std::vector<std::string> rows;
        // SQLite calls this once for each row and hands the list back through the untyped pointer,
        // since a C callback cannot capture. A NULL column arrives as a null pointer, from which
        // no string can be made, so it is written as the word NULL. Returning 0 lets the query go
        // on.
        const auto collect = [](void* into, int count, char** values, char**) {
            std::string& row = static_cast<std::vector<std::string>*>(into)->emplace_back();
            for (int column = 0; column < count; ++column)
                row += std::string(values[column] ? values[column] : "NULL") + '|';
            return 0;
        };
        // A failing statement marks the test as failed but does not end it; the rows gathered so
        // far are still returned.
        EXPECT_EQ(sqlite3_exec(database_, sql.c_str(), collect, &rows, nullptr), SQLITE_OK)
            << sqlite3_errmsg(database_);
        return rows;
    }

private:
    sqlite3* database_ = nullptr;
};

// Takes the bytes as they are, so equal results mean that the file was not written differently in
// between.
std::string contentOf(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), {}};
}

class Save : public testing::Test {
protected:
    /// Plays a first run that leaves `state` on disk.
    void leave(const GameState& state) { file_ = TestGame(state, options_).saveFile(); }

    // Must stay above the options, which take its path when the fixture is built.
    support::TempFolder home_;
    support::GameOptions options_{.platform = {.home = home_.path()}};
    // Empty until a first run has made the save file.
    std::filesystem::path file_;
};

TEST_F(Save, KeepsOneTypedRowForEachValueThatHasChanged) {
    TestGame game(options_);
    game.pressPlay();
    game.settle();
    game.tapLink(4940);
    game.tapLink(4950);
    game.settle();
    game.tapLink(4951);
    // Values that still have their default get no row. The third column goes with the kind of
    // value: 1 with words such as wrench, 2 with view numbers, 3 with true and false.
    EXPECT_THAT(Outsider(game.saveFile()).run("SELECT * FROM flags ORDER BY flagKey"),
                ElementsAre("_firstLoadOfGameSoNoNews|false|3|8.0|qzv.vorl|", "_handHolding|wrench|1|8.0|qzv.vorl|",
                            "_introPlayedAtLeastOnceBefore|true|3|8.0|qzv.vorl|", "_lastView|1543|2|8.0|qzv.vorl|",
                            "_view|1542|2|8.0|qzv.vorl|", "item.wrench.found|true|3|8.0|qzv.vorl|",
                            "seenInventory|true|3|8.0|qzv.vorl|"));
}

TEST_F(Save, AValueThatItsFlagCannotHoldIsReportedAndGivesTheDefault) {
    // Each row gives key, value and type. Value and type must both fit the flag: 1548 is a good
    // view number, yet it is refused with type 1 or 9. The last three cases end in the default
    // without a report: TRUE in capitals does not set the flag, NULL is accepted for the rabbits,
    // and a key the game does not know is passed over.
    const struct {
        const char* row;
        bool isReported;
    } cases[]{
        {"'_view', 'north', 2", true},         {"'_view', '1548.5', 2", true},
        {"'_view', '1e30', 2", true},          {"'_view', 'nan', 2", true},
        {"'_view', '1548', 1", true},          {"'_view', '1548', 9", true},
        {"'dropRadu', NULL, 3", true},         {"'dropRadu', '1', 2", true},
        {"'_handHolding', 'banana', 1", true}, {"'_handHolding', NULL, 1", true},
        {"'rabbitsFound', '|cp0=1', 1", true}, {"'item.drill.found', 'true', 1", true},
        {"'dropRadu', 'TRUE', 3", false},      {"'rabbitsFound', NULL, 1", false},
        {"'forgottenFlag', 'true', 3", false},
    };
    // An ordinary first run makes the file and its table, which the loop then fills with one row
    // at a time.
    file_ = TestGame(options_).saveFile();
    for (const auto& [row, isReported] : cases) {
        // The connection is a temporary and closes at the end of this statement, before the game
        // opens the file.
        Outsider(file_).run(std::string("DELETE FROM flags; INSERT INTO flags VALUES (") + row +
                            ", '8.0', 'qzv.vorl')");
        const TestGame game(options_);
        EXPECT_TRUE(game.state() == GameState()) << row;
        EXPECT_EQ(!game.reportedErrors().empty(), isReported) << row;
    }
}

TEST_F(Save, ASaveThatFailsHalfwayLeavesNothingIsToldOnceAndIsMadeUpFor) {
    TestGame game(stateAt(1542), options_);
    Outsider outsider(game.saveFile());
    const auto stored = [&] {
        return outsider.run("SELECT flagValue FROM flags WHERE flagKey IN ('dropRadu', '_lastView') ORDER BY flagKey");
    };
    // RAISE(FAIL) stops at the refused row but keeps the changes made before it. The rows written
    // earlier in the same save therefore vanish only if the game rolls its transaction back.
    outsider.run(
        "CREATE TRIGGER refuse BEFORE UPDATE ON flags WHEN new.flagKey = '_lastView' BEGIN SELECT RAISE(FAIL, 'no'); END");

    game.tapLink(4943);
    // The underscore sorts before the letter d, so _lastView comes first. Both rows hold what they
    // held before the tap.
    EXPECT_THAT(stored(), ElementsAre("1547|", "false|"));
    ASSERT_TRUE(game.alert());
    EXPECT_EQ(game.alert()->message, english(cannotSave));
    game.dialogs.answer(0);
    // This save fails as well, but the player has been told already.
    game.tapLink(4949);
    EXPECT_FALSE(game.alert());

    outsider.run("DROP TRIGGER refuse");
    // The first save that succeeds must also carry what the failed ones could not write, dropRadu
    // included.
    game.tapLink(4949);
    EXPECT_THAT(stored(), ElementsAre("1542|", "true|"));
}

TEST_F(Save, ADamagedFileIsSetAsideWholeAndANewGameStarts) {
    leave(stateAt(1600));
    const std::string sound = contentOf(file_);
    int number = 0;
    // Three kinds of damage: no SQLite header at all, a file cut in half, and one whose first 4096
    // bytes, header included, are good while the rest is not.
    for (const std::string& damaged : {std::string(5000, 'x'), sound.substr(0, sound.size() / 2),
                                       sound.substr(0, 4096) + std::string(sound.size() - 4096, '\xff')}) {
        std::ofstream(file_, std::ios::binary) << damaged;
        const TestGame game(options_);
        // Files set aside in earlier rounds stay in the folder, so the number rises from 1 to 3.
        const std::string newName = file_.filename().string() + ".damaged-" + std::to_string(++number);
        EXPECT_EQ(contentOf(file_.parent_path() / newName), damaged);
        ASSERT_TRUE(game.alert());
        EXPECT_THAT(game.alert()->message, HasSubstr(newName));
        EXPECT_TRUE(game.state() == GameState());
    }
}

TEST_F(Save, AFileThatIsDamagedDuringPlayIsReplacedByTheWholeState) {
    GameState played;
    {
        TestGame game(stateAt(1548, {Flag::dropRadu}, {Item::drill}), options_);
        std::ofstream(game.saveFile()) << std::string(5000, 'x');
        // Turning left changes little more than the view, but the new file has to hold the flag
        // and the drill too. Writing only what changed since the last save would lose them.
        game.tapArrow(Arrow::left);
        played = game.state();
    }
    EXPECT_TRUE(TestGame(options_).state() == played);
}

TEST_F(Save, ALockedFileIsNeitherReplacedNorWrittenUntilItCanBeRead) {
    leave(stateAt(1600));
    const std::string before = contentOf(file_);
    Outsider outsider(file_);
    // Holds the file so that the game cannot load it, although nothing in it is damaged.
    outsider.run("BEGIN EXCLUSIVE");
    {
        TestGame game(options_);
        ASSERT_TRUE(game.alert());
        EXPECT_EQ(game.alert()->message, english(cannotLoad));
        // From here on the file could be written again. The game has not read it, though, so
        // playing on must leave it alone or the story at view 1600 would be overwritten.
        outsider.run("ROLLBACK");
        game.pressBack(); // Plays on without it.
        game.pressPlay();
        game.settle();
        EXPECT_EQ(contentOf(file_), before);
    }

    outsider.run("BEGIN EXCLUSIVE");
    TestGame game(options_);
    // Now the lock goes before the alert is answered, so the first button's new attempt finds the
    // file readable.
    outsider.run("ROLLBACK");
    game.dialogs.answer(0);
    game.pressPlay();
    EXPECT_TRUE(game.showsView(1600));
}

TEST_F(Save, ASecondCopyOfTheGameWaitsForTheFirst) {
    // Held in an optional so that it can be ended while the second copy is still waiting.
    std::optional<TestGame> first(std::in_place, stateAt(1548), options_);
    TestGame second(options_);
    ASSERT_TRUE(second.alert());
    EXPECT_EQ(second.alert()->message, english(alreadyRunning));

    first->tapArrow(Arrow::right);
    first.reset();
    second.dialogs.answer(0);
    // The first copy reached view 1553 after the second had started, so the second must have read
    // the file only when answered.
    EXPECT_EQ(second.state().viewGet(), 1553);
}

TEST_F(Save, ARestartForgetsTheStoryAndKeepsThePlayersChoices) {
    // Holds just what a restart has to keep. The played state is built on a copy of it, so
    // everything added there must be gone at the end.
    GameState kept;
    kept.set(Flag::_gameMuted);
    kept.set(Flag::_gameCenterAutoLoginAllowed);
    kept.set(Flag::_firstLoadOfGameSoNoNews, false);
    kept.set(NumberFlag::_newsNextIndex, 3);
    GameState played = kept;
    played.set(Flag::_introPlayedAtLeastOnceBefore);
    played.set(Flag::dropRadu);
    played.viewSet(1544);
    played.acquire(Item::keyUgly);
    // A key that was found and used up differs from one never found, and the restart has to forget
    // this as well.
    played.setPresentInInventory(Item::keyUgly, false);
    rabbits::markFound(played, 7);
    {
        TestGame game(played, options_);
        // Button 1 declines, so the second round still finds view 1544; button 0 then restarts.
        for (const std::size_t answer : {1, 0}) {
            EXPECT_TRUE(game.showsView(1544));
            game.openInventory();
            game.tapWords(38);
            game.dialogs.answer(answer);
        }
        EXPECT_TRUE(game.showsPicture("quarnelflexibles/splash.background.jpg"));
    }
    EXPECT_TRUE(TestGame(options_).state() == kept);
}

} // namespace
