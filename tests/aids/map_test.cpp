#include "aids/fuel_racer.h"
#include "aids/map.h"
#include "support/services_rig.h"
#include "support/test_game.h"

#include <gmock/gmock.h>

namespace {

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
    const auto icon = game.findPicture(mapIcon);
    ASSERT_TRUE(icon);
    EXPECT_LT(icon->bounds.center().x, 200) << "beside the mute icon";

    for (int touch = 0; touch < 2; ++touch) {
        game.tapPicture(mapIcon);
        game.advance(300);
    }
    EXPECT_THAT(game.reportedErrors(), testing::ElementsAre(testing::HasSubstr("Map View ID is not set"),
                                                            testing::HasSubstr("Map View ID is not set")));
    EXPECT_TRUE(game.showsView(1548));
    EXPECT_EQ(game.state().viewGet(), 1548);
}

/// The hooks that nothing in this game calls, built on the services alone.
struct Hooks : support::ServicesRig {
    explicit Hooks(bool switchedOn)
        : ServicesRig({.settings = {.features = {.useMap = switchedOn, .useFuelRacer = switchedOn}}}) {}

    core::ErrorReporter errors{log, dialogs, nullptr};
    core::Messages messages{log, errors};
    core::Sound sound{audio, state, settings, log, errors};
    core::Display display{stage, settings, messages, sound, errors};
    core::Redraw redraw{[] {}};
    aids::Map map{display, settings.features, state, messages, redraw, errors, services.ads};
    aids::FuelRacer racer{stage, log, settings, state, messages, sound, redraw};
};

TEST(Map, ItsSwitchesAnswerFalseWhileItIsOff) {
    Hooks off(false);
    EXPECT_FALSE(off.map.mapEnable());
    EXPECT_FALSE(off.map.mapDisable());
    EXPECT_FALSE(off.map.mapIsInUse());

    Hooks on(true);
    EXPECT_TRUE(on.map.mapDisable());
    EXPECT_FALSE(on.map.mapIsInUse());
    EXPECT_TRUE(on.map.mapEnable());
    EXPECT_TRUE(on.map.mapIsInUse());
}

TEST(FuelRacer, KeepsTheBestScoreAndAnEqualOne) {
    Hooks hooks(true);
    hooks.racer.highScoreSet(50);
    struct Case {
        std::optional<std::int64_t> score;
        std::int64_t best;
    };
    for (const auto& [score, best] : {Case{std::nullopt, 50}, Case{0, 50}, Case{49, 50}, Case{50, 50}, Case{51, 51}}) {
        hooks.racer.highScoreSet(score);
        EXPECT_EQ(hooks.racer.highScoreGet(), best) << score.value_or(-1);
    }
}

} // namespace
