#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

namespace platform {

using Milliseconds = std::chrono::milliseconds;

/// Keeps a timer or a frame subscription going. Dropping, replacing or cancelling it ends that, also from inside its
/// own callback.
class [[nodiscard]] Timer {
public:
    Timer() = default;
    Timer(Timer&&) noexcept = default;
    Timer& operator=(Timer&&) noexcept = default;

    void cancel() { entry_.reset(); }
    /// True until it is cancelled or, for a one-shot timer, until its callback starts.
    bool isPending() const;

private:
    friend class Timers;
    struct Entry;
    std::shared_ptr<Entry> entry_;
};

/// Everything that happens later on the event thread: one-shot timers, frames, and work posted by other threads.
/// It has no clock of its own. The loop moves it forwards, by real time in a window and by leaps in a test.
class Timers {
public:
    static constexpr Milliseconds frameInterval{16};

    /// Timers that are due at the same moment fire in the order in which they were started.
    Timer after(Milliseconds delay, std::function<void()> callback);
    /// Calls back once a frame with the time since the last call. Frames are made only while somebody holds one.
    Timer everyFrame(std::function<void(Milliseconds elapsed)> callback);
    /// Hands work to the event thread and wakes it. The only method that other threads may call.
    void post(std::function<void()> callback);
    /// The time since start-up, which stands still while a handler runs.
    Milliseconds now() const { return now_; }

    // For the loop.

    /// Sets what `post` calls to rouse a sleeping loop.
    void setWaker(std::function<void()> wake);
    /// When something next needs to run, or nothing if the loop may sleep until an event.
    std::optional<Milliseconds> nextDue();
    /// Moves the clock and runs what is posted or due by then. Missed frames are skipped, not made up for.
    void advanceTo(Milliseconds time);
    /// Brings everything that moves up to the present, whether or not a frame is due.
    void runFrame();

private:
    void runPosted();
    void runDueTimers();

    Milliseconds now_{0};
    Milliseconds nextFrame_{0};
    std::vector<std::weak_ptr<Timer::Entry>> timers_;
    std::vector<std::weak_ptr<Timer::Entry>> subscribers_;

    std::mutex postMutex_;
    std::vector<std::function<void()>> posted_;
    std::function<void()> wake_;
};

} // namespace platform
