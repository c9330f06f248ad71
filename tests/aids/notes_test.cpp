#include "support/test_game.h"

#include <gmock/gmock.h>

namespace {

using namespace story;
using support::stateAt;
using support::TestGame;

constexpr std::string_view card = "quarnelflexibles/notes.background.png";

TEST(Notes, LeadANewPlayerToTheWrenchTheMagnetAndTheMirrors) {
    TestGame game(stateAt(startView));
    const auto expectNote = [&](MessageId text) {
        game.settle();
        EXPECT_TRUE(game.showsWords(text)) << text;
        EXPECT_EQ(std::ranges::count(support::namesOf(game.visiblePictures()), card), 1) << text;
    };
    const std::pair<MessageId, std::variant<LinkId, Arrow>> trail[]{
        {4144, 4940},        {4150, 4950}, {4151, 4951}, {4153, 4943}, {4154, Arrow::back},
        {4152, Arrow::back}, {4157, 4962}, {4149, 4957}, {4155, 4960},
    };
    for (const auto& [note, tap] : trail) {
        expectNote(note);
        if (const auto* link = std::get_if<LinkId>(&tap))
            game.tapLink(*link);
        else
            game.tapArrow(std::get<Arrow>(tap));
    }
    game.settle();
    EXPECT_FALSE(game.showsPicture(card));
}

TEST(Notes, TheArrowPointsAwayFromItsCornerOfTheCard) {
    TestGame game(stateAt(startView));
    game.advance(200);
    const platform::Rect note = game.findPicture(card).value().bounds;
    const platform::Point arrow = game.findPicture("quarnelflexibles/notes.arrow.png").value().bounds.center();
    EXPECT_EQ(note.center(), (platform::Point{540, 280}));
    EXPECT_GT(arrow.x, note.right());
    EXPECT_GT(arrow.y, note.bottom());
}

} // namespace
