/*
 * Plays whole scenes through a TestGame started at a chosen view, and checks which arrows,
 * overlays and pictures are up, where a tap leads and what is logged. Most tests follow the usual
 * path, in which a tap picks an arrow or a link, the view changes and a redraw follows. One uses
 * PartsRig instead, to call the display rules directly and show what they do without a full
 * redraw. The rest cover redirects, views without a record and the end view.
 */
#include "support/parts_rig.h"

#include <gmock/gmock.h>

namespace {

using namespace story;
using support::stateAt;
using support::TestGame;
using testing::Contains;
using testing::ElementsAre;

const std::string click = "quarnel/sound.click.mp3";

std::vector<std::string> arrowsOf(const TestGame& game) {
    auto names = support::namesOf(game.visiblePictures());
    // The mute button shares the prefix of the arrows but is not one, so it is left out of the
    // count.
    std::erase_if(names, [](const std::string& name) {
        return !name.starts_with("quarnelflexibles/button.") || name.find("mute") != std::string::npos;
    });
    return names;
}

TEST(Scenes, AViewShowsItsOwnArrowsAndOverlaysAndNoneOfTheLastOnes) {
    TestGame game(stateAt(1548));
    EXPECT_EQ(arrowsOf(game).size(), 3U);
    game.tapLink(4978);
    EXPECT_THAT(arrowsOf(game), ElementsAre("quarnelflexibles/button.back.png"));
    EXPECT_THAT(game.log.lines, Contains("SCENE: view 1543 overlays 8303 8304 8305 8306"));
    // Overlay 8323 belongs to view 1548, which was just left, so it must not stay on the screen.
    EXPECT_FALSE(game.showsPicture(overlayPicturePath(8323)));

    game.tap(54, 560); // Where the left arrow lies covered.
    // View 1543 does not offer the left arrow, so the tap must pass through its place to the link
    // beneath.
    EXPECT_THAT(game.log.lines, Contains("SCENE: link 4954"));
}

TEST(Scenes, ATapGoesToAnArrowThenToTheFirstOpenLinkAndIsOtherwiseAMiss) {
    const struct {
        ViewId view;
        platform::Point tap;
        ViewId leadsTo;
        std::string sound;
        ViewId lastView;
    } cases[]{
        {1548, {11, 560}, 1561, click, 1548},
        {1548, {10, 560}, 1561, "", 1548}, // The arrow's very edge belongs to the strip beneath.
        {1542, {915, 666}, 1543, "gameaudio/ladder.mp3", 1542},
        {1547, {623, 600}, 1543, "", 1547},
        {1547, {1043, 600}, 1547, "", 1547},
        {1547, {700, 300}, 1547, "", 1547}, // The hanging car comes before the ladder.
        {1545, {300, 719}, 1545, "quarnel/sound.miss.mp3", 1545},
    };
    for (const auto& [view, tap, leadsTo, sound, lastView] : cases) {
        SCOPED_TRACE(testing::Message() << view << " at " << tap.x << ", " << tap.y);
        TestGame game(stateAt(view, {Flag::removedMirrors}));
        // Forgets the sounds played while the game started, so that only those of the tap are
        // compared.
        game.audio.played.clear();
        game.tap(tap);
        EXPECT_EQ(game.state().viewGet(), leadsTo);
        EXPECT_EQ(game.state().viewGetLast(), lastView);
        auto heard = game.audio.playedPaths();
        // The notes sound can play alongside and is not what the tap itself is judged by.
        std::erase(heard, "quarnelflexibles/notes.sound.mp3");
        EXPECT_EQ(heard.empty() ? "" : heard.front(), sound);
    }
}

TEST(Scenes, ARedirectDrawsItsTargetInsideTheSameRedraw) {
    // View 1615 gives way to 1618 as long as the lamp post is not installed, and this state has no
    // flag set for it.
    const TestGame game(stateAt(1615));
    EXPECT_TRUE(game.showsView(1618));
    EXPECT_EQ(game.state().viewGetLast(), 1615);
    // The game is saved twice within the one redraw.
    EXPECT_EQ(game.log.count("SAVING GAME: to database..."), 2);
}

TEST(Scenes, AViewWithoutARecordIsReportedAndGivesWayToTheStartView) {
    const std::string report = "Failed to show a view ID #9999 BAD ! Hacking up a fix by going to firstView... Ugh!";
    const TestGame released(stateAt(9999));
    EXPECT_TRUE(released.showsView(startView) && released.log.contains(report));
    // The bad view still becomes the last view, so it can be seen where the game came from.
    EXPECT_EQ(released.state().viewGetLast(), 9999);
    EXPECT_FALSE(released.alert());

    // Players of a released game see only the start view; a beta build raises an alert as well.
    const TestGame beta(stateAt(9999), {.settings = {.productionMode = false, .betaMode = true}});
    ASSERT_TRUE(beta.alert());
    EXPECT_EQ(beta.alert()->title, "EPIC ERROR");
}

TEST(Scenes, AViewThatIsChosenDirectlyIsDrawnAloneAndOneWithoutARecordNotAtAll) {
    support::PartsRig rig;
    rig.scenes.displayRules.displayAsSelectorView(1548);
    EXPECT_TRUE(rig.log.contains("REDIRECR: Redirecting to correct view"));
    EXPECT_EQ(rig.state.viewGet(), 1548);
    EXPECT_EQ(rig.state.viewGetLast(), startView);
    EXPECT_TRUE(rig.showsPicture(viewPicturePath(1548)));
    EXPECT_THAT(rig.log.lines, Contains("SCENE: view 1548 overlays 8323 8324"));
    // Only the view and its overlays are drawn; the remaining steps of a redraw do not run.
    EXPECT_EQ(rig.redraws, 0) << "the rest of a redraw";

    rig.scenes.displayRules.displayAsSelectorView(9999);
    // State and screen part here: the state already holds 9999 while the picture of 1548 stays up,
    // with no report and no return to the start view.
    EXPECT_EQ(rig.state.viewGet(), 9999);
    EXPECT_TRUE(rig.showsPicture(viewPicturePath(1548)));
    EXPECT_FALSE(rig.log.contains("Failed to show a view"));
}

TEST(Scenes, TheEndViewHidesTheInterfaceAndAsksForItsAchievementAtEveryDraw) {
    const std::string achievement = "GAME CENTER: apple id grp.qzv.vorlhaven.11";
    const auto interfaceIsHidden = [](const TestGame& game) {
        return std::ranges::none_of(game.visiblePictures(), [](const support::Seen& seen) {
            return seen.name.starts_with("quarnelflexibles/button.") || seen.name.starts_with("quarnel/checklist");
        });
    };

    // The end screen lies over the view and takes the taps.
    const TestGame ending(stateAt(endView));
    EXPECT_TRUE(ending.showsPicture("quarnel/carousel.gameover.png"));
    EXPECT_EQ(ending.state().viewGet(), endView);
    // Once for the single draw so far.
    EXPECT_EQ(ending.log.count(achievement), 1);

    // Without it the view takes them itself, and every one is a miss that draws the view again.
    quarnel::BuildSettings withoutCarousel;
    withoutCarousel.features.useCarousel = false;
    TestGame game(stateAt(endView), {.settings = withoutCarousel});
    EXPECT_TRUE(game.showsView(endView) && interfaceIsHidden(game));
    // With the interface hidden the icon must not take this tap, so it counts as a miss.
    game.tap(1187, 663); // Where the inventory icon would be.
    EXPECT_TRUE(game.hasPlayed("quarnel/sound.miss.mp3"));
    EXPECT_EQ(game.state().viewGetLast(), endView);
    EXPECT_TRUE(game.showsView(endView) && interfaceIsHidden(game));
    // The first draw asks once and the redraw after the miss asks again.
    EXPECT_EQ(game.log.count(achievement), 2);
}

} // namespace
