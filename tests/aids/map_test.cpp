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

} // namespace
