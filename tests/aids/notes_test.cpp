/*
 * Checks the notes that guide a new player. The first test follows their trail through a whole
 * game by taps, the second measures how card and arrow lie, and the third adds notes to four
 * screens by hand and shows them in turn. Each step is followed by settle() or advance(), so that
 * the stage is read after it has changed.
 */
#include "support/parts_rig.h"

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
        // Exactly one card means that the one before has gone by the time the next is up.
        EXPECT_EQ(std::ranges::count(support::namesOf(game.visiblePictures()), card), 1) << text;
    };
    // Each tap starts from where the one before it led, so the order matters: 4144 shows, link
    // 4940 is tapped, and then 4150 has to show.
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

TEST(Notes, EachScreenShowsItsOwnAndThoseAddedQuietlyAskForNoSound) {
    using Location = aids::Notes::Location;
    support::PartsRig rig;
    aids::Notes& notes = rig.aids.notes;
    notes.notesAddToInventory({-300, 0, 4150, Vertical::up, Horizontal::left});
    notes.notesAddToChecklist({0, -200, 4151, Vertical::down, Horizontal::none});
    notes.notesAddToMap({300, 0, 4153, Vertical::none, Horizontal::right});
    notes.notesSoundsDisable();
    // Added with the sounds off but shown after they are on again, so the count of nought below
    // proves that the setting holds from when a note is added.
    notes.notesAddNoArrow(0, 200, 4144);
    notes.notesSoundsEnable();

    const auto shows = [&](MessageId text) { return rig.showsText(support::english(text)); };
    const auto sounds = [&] { return std::ranges::count(rig.audio.playedPaths(), "quarnelflexibles/notes.sound.mp3"); };
    const auto arrows = [&] {
        return std::ranges::count(support::namesOf(rig.visiblePictures()), "quarnelflexibles/notes.arrow.png");
    };
    notes.displayNotes();
    rig.advance(300);
    EXPECT_TRUE(shows(4144));
    EXPECT_EQ(arrows(), 0);
    EXPECT_EQ(sounds(), 0);

    const std::pair<Location, MessageId> elsewhere[]{
        {Location::inventory, 4150}, {Location::checklist, 4151}, {Location::map, 4153}};
    for (const auto& [location, text] : elsewhere) {
        EXPECT_FALSE(shows(text)) << text;
        notes.displayNotes(location);
        rig.advance(300);
        EXPECT_TRUE(shows(text)) << text;
    }
    // One for each note added with directions. The arrows are counted together, as notes shown
    // earlier stay up.
    EXPECT_EQ(arrows(), 3);
    EXPECT_EQ(sounds(), 3);
}

} // namespace
