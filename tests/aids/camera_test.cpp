/*
 * Tests the camera item from choosing it to sending the picture. The first test follows one photo
 * through capture, alert and mail; the second asks wantedPhoto() directly which objective a state
 * calls for; the third compares the sharing buttons of several markets. The game tests advance
 * time by hand, since the alert is not expected at once.
 */
#include "story/photos.h"
#include "support/test_game.h"

#include <gmock/gmock.h>

namespace {

using namespace story;
using enum Flag;
using quarnel::Market;
using support::english;
using support::stateAt;
using support::TestGame;
using testing::ElementsAre;

TEST(Camera, PhotographsTheViewAloneInItsFrameAndOffersToMailIt) {
    TestGame game(stateAt(1544, {dropRadu}));
    game.choose(Item::camera);
    game.advance(500);
    // A tap while the camera is at work must not reach the view's links, which the missing "SCENE:
    // link" entry shows.
    game.tap(100, 300);
    game.advance(500);
    EXPECT_FALSE(game.log.contains("SCENE: link"));
    EXPECT_TRUE(game.state().get(takePictures1));

    // An assertion and not an expectation, because front() below needs a capture to exist.
    ASSERT_EQ(game.screen.captures.size(), 1U);
    const auto& photo = game.screen.captures.front();
    EXPECT_EQ(photo.file, game.device.cachesFolder() / "caps_1544.jpg");
    // ElementsAre demands exactly these pictures in this order, so any interface picture caught in
    // the photo would fail the test.
    EXPECT_THAT(support::namesOf(photo.pictures),
                ElementsAre("gameimages/1544.jpg", "quarnelflexibles/camera.template.png"));
    EXPECT_THAT(support::namesOf(photo.texts), ElementsAre(english(4093), english(7205)));

    ASSERT_TRUE(game.alert());
    EXPECT_THAT(game.alert()->buttons, ElementsAre(english(31), english(134)));
    // Button 0 is the mail button here, and the mail must carry the very file that was captured.
    game.dialogs.answer(0);
    ASSERT_EQ(game.outside.mails.size(), 1U);
    EXPECT_THAT(game.outside.mails.front().attachments, ElementsAre(photo.file));
    EXPECT_TRUE(game.log.contains("grp.qzv.vorlhaven.12"));
    // The back arrow has to work again once the alert is answered.
    game.tapArrow(Arrow::back);
    EXPECT_TRUE(game.showsView(1548));
}

TEST(Camera, APhotoCountsOnlyInItsPlaceAndTime) {
    // An objective of 0 stands for no wanted photo. The rows vary one view by its flags: 1636
    // wants nothing until openGate is set, then 356, and 378 once phaseMidGame is set as well.
    // View 1544 wants nothing either without dropRadu or when takePictures1 is already set.
    const std::pair<GameState, ObjectiveId> cases[]{
        {stateAt(1544), 0},
        {stateAt(1547, {dropRadu}), 0},
        {stateAt(1544, {dropRadu, takePictures1}), 0},
        {stateAt(1636, {phaseCarFixed, phaseReadyForPaint}), 0},
        {stateAt(1636, {phaseCarFixed, phaseReadyForPaint, openGate}), 356},
        {stateAt(1636, {phaseCarFixed, phaseReadyForPaint, openGate, phaseMidGame}), 378},
        {stateAt(1616, {phaseCarFixed, phaseReadyForPaint, installedLampPost}), 0},
        {stateAt(1616, {phaseCarFixed, phaseReadyForPaint, phaseMidGame, phaseNewCarLowered, installedLampPost}), 365},
    };
    for (const auto& [state, objective] : cases) {
        // A null result is mapped to 0 so that it compares with the table.
        const PhotoWindow* photo = wantedPhoto(state);
        EXPECT_EQ(photo ? photo->objective : 0, objective) << "view " << state.viewGet();
    }
}

TEST(Camera, OffersTheShareSheetsThatTheMarketHas) {
    // Each row holds the market, its buttons in order, and the service that the first button
    // opens. The device offers the same three services in each row, so the differences come from
    // the market. An empty service means that the first button shares nothing.
    const std::tuple<Market, std::vector<std::string>, std::string> cases[]{
        {Market::apple, {english(131), english(540), english(134)}, "twitter"},
        {Market::nook, {english(541), english(134)}, "share"},
        {Market::windows, {english(31), english(134)}, ""},
    };
    for (const auto& [market, buttons, firstService] : cases) {
        TestGame game(stateAt(1547),
                      {.settings = {.market = market}, .shareServices = {"share", "sinaWeibo", "twitter"}});
        game.choose(Item::camera);
        game.advance(1000);
        ASSERT_TRUE(game.alert());
        EXPECT_EQ(game.alert()->buttons, buttons);
        game.dialogs.answer(0);
        // With no share made, a default Share takes its place, so the last row can be compared
        // like the others.
        const platform::Share share = game.outside.shares.empty() ? platform::Share() : game.outside.shares.front();
        EXPECT_EQ(share.service, firstService);
        // Compares two truths: the message must contain this text for twitter and must lack it for
        // the other rows.
        EXPECT_EQ(share.message.find(" @tindermoth #car #game https://") != std::string::npos,
                  firstService == "twitter");
    }
}

} // namespace
