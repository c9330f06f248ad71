/*
 * Checks how a text and its face are found and shown. The language match and the lookups run
 * without a game, the catalogue is read from small files written for the purpose, and the bubble
 * is watched in a running game. Error reports are gathered in a list, so their wording and order
 * are checked along with the fallbacks.
 */
#include "support/package_files.h"
#include "support/test_game.h"

#include <gmock/gmock.h>

namespace {

using support::stateAt;
using support::TestGame;

TEST(Messages, TheLanguageGoesByTheFirstTwoLettersAndFallsBackToEnglish) {
    // "DE" shows that case does not matter. "zh-Hans" has no match and the last tag has no
    // letters, so both end at English.
    for (const auto& [tag, code] : {std::pair{"pt-BR", "pt"}, {"DE", "de"}, {"zh-Hans", "en"}, {"", "en"}})
        EXPECT_EQ(core::bestMatchLanguage(tag).code, code) << tag;
}

TEST(Messages, AMissingTextIsReportedAndLeavesTheFaceAsItWas) {
    support::HeadlessPlatform platform;
    std::vector<std::string> reports;
    core::ErrorReporter errors(platform.log, platform.dialogs,
                               [&](std::string_view text) { reports.emplace_back(text); });
    core::Messages messages(platform.log, errors);
    messages.setLanguage(core::bestMatchLanguage("ru"),
                         {.texts = {{1, "XXXX of YYYY, XXXX"}, {2, "odd"}}, .expressions = {{1, 4}, {2, 6}}});

    // Each XXXX takes the first value and YYYY the second. As the first value itself contains
    // XXXX, this also shows that inserted text is not searched again.
    EXPECT_EQ(messages.messageGet(1, {"XXXX!", "35"}), "XXXX! of 35, XXXX!");
    EXPECT_EQ(messages.messageGet(0), "[No valid ID provided]");
    EXPECT_EQ(messages.messageGet(7), "[No text found for ID=7]");
    // Still the face of message 1: the two failed lookups have not touched it.
    EXPECT_EQ(messages.expression(), 4);
    messages.messageSet(2);
    // Face 6 is out of range, so it is reported and replaced by 1.
    EXPECT_EQ(messages.expression(), 1);
    EXPECT_THAT(reports,
                testing::ElementsAre("ERROR: receivd an invalid id 0 in quarnel.messageGet",
                                     "ERROR: Failed to load message with 7 for language ru in quarnel.messageGet",
                                     "ERROR: I ended with an out of range expression value for ID 2 for message odd"));
}

TEST(Messages, AFaceMayBeWrittenAsTextAndABlankOneDoesNotStopTheStart) {
    const support::TempFolder resources;
    support::writeFile(resources.path() / "messages/en.json", "{}");
    support::writeFile(resources.path() / "messages/expression.json", R"({"1": "3", "2": ""})");
    const auto faces = core::Catalogue::load(resources.path(), "en").expressions;
    EXPECT_EQ(faces.at(1), 3);
    // A blank face is kept as an entry without a value, so at() finds it and loading goes on.
    EXPECT_EQ(faces.at(2), std::nullopt);
}

TEST(Messages, TheBubbleShowsOnceWithItsFaceAndPushesTheUpArrowDown) {
    TestGame game(stateAt(1548, {story::Flag::dropRadu, story::Flag::removedMirrors}));
    // Looks the arrow up anew on each call, because the bubble moves it.
    const auto upArrowTop = [&] { return game.findPicture("quarnelflexibles/button.up.png").value().bounds.y; };
    EXPECT_EQ(upArrowTop(), 10);

    game.tapLink(4983);
    EXPECT_TRUE(game.showsWords(3002));
    EXPECT_TRUE(game.showsPicture("quarnelflexibles/message.board.expression.2.png"));
    EXPECT_GT(upArrowTop(), 100);

    game.tapArrow(story::Arrow::up);
    EXPECT_TRUE(game.showsView(1547));
    EXPECT_FALSE(game.showsWords(3002));
}

} // namespace
