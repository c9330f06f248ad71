/*
 * Checks the order, cancelling and waking of timers against a clock that moves only through
 * `advance`. `nextDue` is what lets the loop sleep, so it must be empty when nothing is waiting.
 */
#include "support/headless_platform.h"

#include <gmock/gmock.h>

#include <thread>

namespace platform {
namespace {

using namespace std::chrono_literals;

class TimersTest : public testing::Test, public support::HeadlessPlatform {};

TEST_F(TimersTest, FireInOrderOfTimeThenOfStartingAndOnlyOnce) {
    std::string order;
    // Started first but due last, this timer shows that due time comes before starting order.
    const Timer late = timers.after(3h, [&] { order += 'c'; });
    const Timer first = timers.after(10ms, [&] { order += 'a'; });
    const Timer second = timers.after(10ms, [&] { order += 'b'; });

    advance(9);
    EXPECT_EQ(order, "");
    advance(1);
    EXPECT_EQ(order, "ab");
    EXPECT_FALSE(first.isPending());
    EXPECT_TRUE(late.isPending());
    advance(10h);
    EXPECT_EQ(order, "abc");
}

TEST_F(TimersTest, ACallbackMayReplaceItsOwnTimerAndCancelOneDueAtTheSameMoment) {
    std::vector<Milliseconds> firings;
    Timer timer;
    Timer rival;
    timer = timers.after(10ms, [&] {
        // Replacing the timer from within its own callback must not destroy the callback, which
        // goes on to use its captures. The rival is due at the same 10 ms but was started later,
        // so it can still be cancelled.
        timer = timers.after(5ms, [&] { firings.push_back(timers.now()); });
        rival.cancel();
        firings.push_back(timers.now());
    });
    rival = timers.after(10ms, [] { FAIL(); });

    advance(100);
    EXPECT_THAT(firings, testing::ElementsAre(10ms, 15ms));
}

TEST_F(TimersTest, FramesAreAskedForOnlyWhileSomebodyWantsThem) {
    Milliseconds total{0};
    Timer frames = timers.everyFrame([&](Milliseconds elapsed) { total += elapsed; });
    EXPECT_EQ(timers.nextDue(), Timers::frameInterval);
    advance(1000);
    // The elapsed times handed to the callback must add up to the time that passed, without loss
    // from rounding to frames.
    EXPECT_EQ(total, 1000ms);

    frames.cancel();
    EXPECT_EQ(timers.nextDue(), std::nullopt);
}

TEST_F(TimersTest, WorkPostedByAnotherThreadWakesTheLoopAndRunsOnIt) {
    bool wasWoken = false;
    std::thread::id ranOn;
    timers.setWaker([&] { wasWoken = true; });
    // Joining first makes sure the work is queued before the loop runs, and makes `wasWoken`
    // readable without a race.
    std::thread([&] { timers.post([&] { ranOn = std::this_thread::get_id(); }); }).join();

    EXPECT_TRUE(wasWoken);
    advance(0);
    EXPECT_EQ(ranOn, std::this_thread::get_id());
}

} // namespace
} // namespace platform
