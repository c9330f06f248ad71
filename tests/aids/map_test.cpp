/*
 * Tests the map and the fuel racer, two features governed by build settings. Some tests run a
 * whole game, while those for the hooks use a PartsRig and call them directly. Several compare a
 * rig with the features off, where a call must leave everything alone, with one where they are on.
 * Redraws are counted to show who is responsible for drawing.
 */
#include "support/parts_rig.h"

#include <gmock/gmock.h>

namespace {

using support::PartsRig;
using support::stateAt;
using support::TestGame;

constexpr std::string_view mapIcon = "quarnelflexibles/map.icon.png";

TEST(Map, StaysOutOfSightWhileSwitchedOff) {
    TestGame game(stateAt(1548));
    game.tapArrow(story::Arrow::right);
    EXPECT_TRUE(game.showsView(1553));
    EXPECT_FALSE(game.showsPicture(mapIcon));
    EXPECT_THAT(game.reportedErrors(), testing::IsEmpty());
}

TEST(Map, WithNoMapViewItsIconOnlySaysSoAtEachTouch) {
    TestGame game(stateAt(1548), {.settings = {.features = {.useMap = true}}});
    // The icon has to be found before its bounds are read, hence the assertion.
    const auto icon = game.findPicture(mapIcon);
    ASSERT_TRUE(icon);
    EXPECT_LT(icon->bounds.center().x, 200) << "beside the mute icon";

    // Two touches must give two reports, so the error is not held back after its first appearance.
    // The view stays the same on the screen and in the state.
    for (int touch = 0; touch < 2; ++touch) {
        game.tapPicture(mapIcon);
        game.advance(300);
    }
    EXPECT_THAT(game.reportedErrors(), testing::ElementsAre(testing::HasSubstr("Map View ID is not set"),
                                                            testing::HasSubstr("Map View ID is not set")));
    EXPECT_TRUE(game.showsView(1548));
    EXPECT_EQ(game.state().viewGet(), 1548);
}

/// Both switched on or both off, for the hooks that nothing in this game calls.
quarnel::BuildSettings switched(bool on) {
    return {.features = {.useMap = on, .useFuelRacer = on}};
}

TEST(Map, ItsSwitchesAnswerFalseWhileItIsOff) {
    PartsRig off(switched(false));
    EXPECT_FALSE(off.aids.map.mapEnable());
    EXPECT_FALSE(off.aids.map.mapDisable());
    EXPECT_FALSE(off.aids.map.mapIsInUse());

    // The build setting decides whether the switches work at all. Within a build that has the map,
    // disabling and enabling both answer true, and mapIsInUse() follows the latest call.
    PartsRig on(switched(true));
    EXPECT_TRUE(on.aids.map.mapDisable());
    EXPECT_FALSE(on.aids.map.mapIsInUse());
    EXPECT_TRUE(on.aids.map.mapEnable());
    EXPECT_TRUE(on.aids.map.mapIsInUse());
}

TEST(Map, GoingFromItToAViewShowsTheInterfaceAndLeavesTheDrawingToTheCaller) {
    PartsRig off(switched(false));
    // Set to true beforehand in both rigs, so that it can be seen whether the call clears it. With
    // the map off, the flag and the current view stay as they were.
    off.base.redraw.hideInterfaces = true;
    EXPECT_FALSE(off.aids.map.mapGoToView(1548));
    EXPECT_TRUE(off.base.redraw.hideInterfaces);
    EXPECT_EQ(off.state.viewGet(), story::startView);

    PartsRig on(switched(true));
    on.base.redraw.hideInterfaces = true;
    EXPECT_TRUE(on.aids.map.mapGoToView(1548));
    EXPECT_FALSE(on.base.redraw.hideInterfaces);
    EXPECT_EQ(on.state.viewGet(), 1548);
    EXPECT_EQ(on.state.viewGetLast(), story::startView);
    // The call changes the state only; whoever makes it has to request the redraw.
    EXPECT_EQ(on.redraws, 0);
}

TEST(FuelRacer, LaysItsScenesOverTheGameUntilARaceIsOver) {
    PartsRig off(switched(false));
    off.aids.fuelRacer.performInitialSetup();
    off.aids.fuelRacer.fuelRacerStart();
    EXPECT_FALSE(off.base.redraw.disableNextDisplayImages);
    EXPECT_FALSE(off.log.contains("FUEL RACER"));

    PartsRig on(switched(true));
    // Set ahead of playSound(), since the sound file need not exist for the test.
    on.audio.assumeFilesExist = true;
    on.aids.fuelRacer.performInitialSetup();
    EXPECT_EQ(on.aids.fuelRacer.fuelRacerConfigs().langForGame.at("recordend"), support::english(148));
    // Sounds are asked for by a short name, and "fx3" must be resolved to the path of its file.
    on.aids.fuelRacer.playSound("fx3");
    EXPECT_EQ(on.audio.playedPaths(), std::vector<std::string>{"quarnel/fuelracer/sounds/honk.mp3"});

    std::vector<std::string> entered;
    // These scenes only note that they were built. `name` is captured by value because the loop
    // variable ends with each round, while `entered` outlives the loop and can be captured by
    // reference.
    for (const std::string name : {"quarnel.fuelracer.game", "quarnel.fuelracer.loading"})
        on.aids.fuelRacer.scenes().addScene(name, [&entered, name](platform::Stage& stage) {
            entered.push_back(name);
            return stage.group();
        });
    // The second race shows that start and end can be repeated. During a race the view's pictures
    // are held back and the racer's group is opaque; afterwards both are reset and one redraw is
    // requested.
    for (int race = 0; race < 2; ++race) {
        on.aids.fuelRacer.fuelRacerStart();
        EXPECT_TRUE(on.base.redraw.disableNextDisplayImages);
        EXPECT_EQ(on.aids.fuelRacer.scenes().group().alpha(), 1);
        on.aids.fuelRacer.dealWithRaceOver();
        EXPECT_FALSE(on.base.redraw.disableNextDisplayImages);
        EXPECT_EQ(on.aids.fuelRacer.scenes().group().alpha(), 0);
        EXPECT_EQ(on.redraws, race + 1);
    }
    // Two races, yet each scene is built once, so the second race reuses them.
    EXPECT_THAT(entered, testing::ElementsAre("quarnel.fuelracer.game", "quarnel.fuelracer.loading"));
    EXPECT_EQ(on.log.count("FUEL RACER: Racer over, now what?"), 2);
}

TEST(FuelRacer, KeepsTheBestScoreAndAnEqualOne) {
    PartsRig hooks(switched(true));
    hooks.aids.fuelRacer.highScoreSet(50);
    struct Case {
        std::optional<std::int64_t> score;
        std::int64_t best;
    };
    // The cases share one rig and run in order, so each builds on the best score so far. No score,
    // 0 and 49 leave the 50 standing, an equal 50 keeps it, and 51 replaces it. A missing score is
    // printed as -1 on failure.
    for (const auto& [score, best] : {Case{std::nullopt, 50}, Case{0, 50}, Case{49, 50}, Case{50, 50}, Case{51, 51}}) {
        hooks.aids.fuelRacer.highScoreSet(score);
        EXPECT_EQ(hooks.aids.fuelRacer.highScoreGet(), best) << score.value_or(-1);
    }
}

} // namespace
