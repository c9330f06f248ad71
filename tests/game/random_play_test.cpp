/*
 * Throws random input at games that start in the midst of a story, and then demands that no error
 * was reported and that a player could still get back to the view. Story, starting points and
 * inputs all follow from the seed, so a failing run can be repeated. The last test has no chance
 * in it: it repeats one fixed round and watches that the number of objects does not grow.
 */
#include "support/test_game.h"
#include "walkthrough/walkthrough.h"

#include <gmock/gmock.h>

#include <random>

namespace {

using support::TestGame;

/// A short stretch by default. TORQUEMOOR_RANDOM_INPUTS=100000 gives the sanitizers a long one.
int inputsPerSeed(int seeds) {
    const char* wanted = std::getenv("TORQUEMOOR_RANDOM_INPUTS");
    // With 8 seeds the default gives each 4000 / 8 = 500 inputs, which makes four sittings of 125;
    // 100000 gives each 12500, or a hundred sittings.
    return (wanted ? std::atoi(wanted) : 4000) / seeds;
}

/// Someone who taps, drags and answers without looking, and seldom waits for anything to finish.
class Monkey {
public:
    Monkey(TestGame& game, unsigned seed) : game_(game), dice_(seed) {}

    void act() {
        // One roll decides. Without an alert, 45 in 100 are taps anywhere, 35 taps on a control, 8
        // drags, 2 the back button and 10 a wait. With an alert up, 0 to 59 answer it and the rest
        // keep their meaning, so 60 to 79 tap a control behind it.
        const int choice = roll(100);
        if (game_.alert() && choice < 60)
            answer();
        else if (choice < 45)
            game_.tap(anywhere());
        else if (choice < 80)
            game_.tap(controls[roll(controls.size())]);
        else if (choice < 88)
            game_.drag(anywhere(), anywhere(), platform::Milliseconds{20 + roll(300)});
        else if (choice < 90)
            game_.pressBack();
        else
            game_.advance(roll(3000));
        // Three times in four the pause is under 60, so the next input often lands while something
        // is still moving.
        game_.advance(roll(4) == 0 ? roll(600) : roll(60));
    }

private:
    // The inventory icon stands here twice and is therefore hit twice as often as the others.
    static constexpr auto controls = std::to_array<platform::Point>({
        support::spot::inventoryIcon,
        support::spot::inventoryIcon,
        support::spot::muteIcon,
        support::spot::checklistTab,
        {54, 560},
        {1226, 560},
        {915, 666}, // arrows
        {390, 560},
        {640, 560},
        {890, 560}, // the inventory's buttons, and those of the hints
        {233, 110},
        {504, 110},
        {775, 110}, // its first items
    });

    // Gives 0 to sides - 1; sides must not be zero.
    int roll(std::size_t sides) { return static_cast<int>(dice_() % sides); }
    // 1281 and 721 give 0 to 1280 and 0 to 720, so points on the far edges occur too.
    platform::Point anywhere() { return {static_cast<float>(roll(1281)), static_cast<float>(roll(721))}; }
    // Reads the alert, so act calls it only while there is one.
    void answer() { game_.dialogs.answer(roll(game_.alert()->buttons.size())); }

    TestGame& game_;
    std::mt19937 dice_;
};

/// Does what a player would to get out of whatever is up, until a tap reaches the view.
bool getsBackToTheView(TestGame& game) {
    const auto reachesView = [&](platform::Point point) {
        // Without this an entry from an earlier tap could pass for the answer to this one.
        game.log.lines.clear();
        game.tap(point);
        return game.log.contains("SCENE: link") ||
               (game.log.contains("SCENE: view") && game.hasPlayed("quarnel/sound.miss.mp3"));
    };
    // Each attempt waits for whatever is running, then clears a dialog, presses a way out or tries
    // the view. It gives up after 40.
    for (int attempt = 0; attempt < 40; ++attempt) {
        game.advance(4200);
        if (game.dialogs.dismiss())
            continue;
        if (game.state().viewGet() == story::endView && !game.showsCutScene())
            return true; // The end screen is meant to stay.
        // Ways out are pressed on even attempts only, so that on odd ones the view is also tried
        // with nothing else pressed first.
        for (const story::MessageId wayOut : {story::word::exit, 527, story::word::ok})
            if (game.showsWords(wayOut) && attempt % 2 == 0)
                game.tapWords(wayOut);
        // The point moves by one with each attempt, from 20 to 59, so a single bad spot cannot
        // decide the result.
        if (reachesView({20.0F + static_cast<float>(attempt), 300}))
            return true;
    }
    return false;
}

class RandomPlay : public testing::TestWithParam<unsigned> {};

constexpr unsigned seeds = 8;

TEST_P(RandomPlay, NeverBreaksTheGameOrLeavesItStuck) {
    constexpr int inputsPerSitting = 125;
    const auto story = walkthrough::play(support::yard(), GetParam(), walkthrough::Manner::careless);
    std::mt19937 dice(GetParam());
    for (int sitting = 0; sitting < inputsPerSeed(seeds) / inputsPerSitting; ++sitting) {
        // Each sitting begins with a step of the story just taken, so that inputs land in what that sets off.
        const walkthrough::Moment& moment = story[dice() % (story.size() - 1)];
        // The draw above leaves out the last moment, which has no move, so the move can be read
        // here without a check.
        story::GameState start = moment.state;
        start.set(story::Flag::_introPlayedAtLeastOnceBefore);
        start.viewSet(moment.move->view);
        // A move that names no item keeps the one already in the hand.
        start.itemEquipedSet(moment.move->holding.value_or(start.itemEquipedGet()));
        SCOPED_TRACE(testing::Message() << "sitting " << sitting << " from view " << start.viewGet());

        TestGame game(start);
        if (const auto* link = std::get_if<story::LinkId>(&moment.move->input))
            game.tapLink(*link);
        // Each sitting draws a new seed, so the inputs differ from one to the next.
        Monkey monkey(game, dice());
        for (int input = 0; input < inputsPerSitting; ++input)
            monkey.act();
        ASSERT_THAT(game.reportedErrors(), testing::IsEmpty());
        ASSERT_TRUE(getsBackToTheView(game)) << testing::PrintToString(support::namesOf(game.visibleTexts()));
    }
}

INSTANTIATE_TEST_SUITE_P(Seeded, RandomPlay, testing::Range(0U, seeds));

TEST(LongPlay, LeavesNothingBehindOnTheStage) {
    TestGame game(support::stateAt(1548));
    // Turns, opens a bubble, uses the camera and the checklist, and returns how many objects are
    // left. The steps must end where they can begin again, or the counts could not be compared.
    const auto roundOfEverything = [&] {
        for (int turn = 0; turn < 5; ++turn)
            game.tapArrow(story::Arrow::right);
        game.tapLink(4983);
        game.choose(story::Item::camera);
        game.settle();
        game.tap(support::spot::checklistTab);
        game.advance(400);
        game.tap(640, 130);
        game.advance(400);
        game.tapWords(story::word::exit);
        game.tapLink(4983);
        return game.objectCount();
    };
    // The first round is not counted, since things made once and then kept may appear in it. The
    // second sets the number that the ten after it have to match, so even one object left behind
    // per round would show.
    roundOfEverything();
    const std::size_t objects = roundOfEverything();
    for (int round = 0; round < 10; ++round)
        EXPECT_EQ(roundOfEverything(), objects);
}

} // namespace
