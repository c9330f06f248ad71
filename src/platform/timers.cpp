/*
 * Runs callbacks against a clock that moves only through advanceTo. The lists hold weak references
 * while the caller's Timer owns the entry, so dropping the Timer is enough to end it. A round runs
 * posted work, then due one-shot timers, then the frame. The mutex guards the posted work and the
 * waker, and nothing else.
 */
#include "platform/timers.h"

#include <algorithm>
#include <utility>

namespace platform {

struct Timer::Entry {
    /// When a one-shot timer is due, or when a subscriber last had a frame.
    Milliseconds time;
    std::function<void()> once;
    std::function<void(Milliseconds)> everyFrame;
};

bool Timer::isPending() const {
    return entry_ && (entry_->once || entry_->everyFrame);
}

Timer Timers::after(Milliseconds delay, std::function<void()> callback) {
    Timer timer;
    timer.entry_ = std::make_shared<Timer::Entry>(
        Timer::Entry{.time = now_ + std::max(delay, Milliseconds{0}), .once = std::move(callback)});
    timers_.push_back(timer.entry_);
    return timer;
}

Timer Timers::everyFrame(std::function<void(Milliseconds)> callback) {
    // After an idle spell the next frame lies in the past. At 1000 it is put at 1016; a frame that
    // is still ahead stays, and the new subscriber joins it.
    if (nextFrame_ <= now_)
        nextFrame_ = now_ + frameInterval;
    Timer timer;
    timer.entry_ = std::make_shared<Timer::Entry>(Timer::Entry{.time = now_, .everyFrame = std::move(callback)});
    subscribers_.push_back(timer.entry_);
    return timer;
}

void Timers::post(std::function<void()> callback) {
    const std::lock_guard lock(postMutex_);
    posted_.push_back(std::move(callback));
    // The waker runs with the mutex held, so it must not call post or setWaker itself.
    if (wake_)
        wake_();
}

void Timers::setWaker(std::function<void()> wake) {
    const std::lock_guard lock(postMutex_);
    wake_ = std::move(wake);
}

std::optional<Milliseconds> Timers::nextDue() {
    if (const std::lock_guard lock(postMutex_); !posted_.empty())
        return now_;

    // Dropped subscribers go first, or their frames would keep waking the loop.
    std::erase_if(subscribers_, [](const auto& subscriber) { return subscriber.expired(); });
    std::optional<Milliseconds> earliest;
    if (!subscribers_.empty())
        earliest = nextFrame_;
    for (const auto& timer : timers_) {
        if (const auto entry = timer.lock())
            earliest = std::min(earliest.value_or(entry->time), entry->time);
    }
    return earliest;
}

void Timers::advanceTo(Milliseconds time) {
    now_ = std::max(now_, time);
    // Settled before any callback runs, because one that calls everyFrame can move nextFrame_ on
    // and so hide a frame that is due.
    const bool isFrameDue = now_ >= nextFrame_;
    runPosted();
    runDueTimers();
    if (isFrameDue)
        runFrame();
}

void Timers::runPosted() {
    std::vector<std::function<void()>> posted;
    {
        const std::lock_guard lock(postMutex_);
        // The callbacks run outside the lock, so they may post again; that work waits for the next
        // round.
        posted.swap(posted_);
    }
    for (const auto& callback : posted)
        callback();
}

// What a callback starts waits for the next round, so a timer that renews itself at once cannot starve the input.
void Timers::runDueTimers() {
    std::vector<std::pair<Milliseconds, std::weak_ptr<Timer::Entry>>> due;
    std::erase_if(timers_, [&](const auto& timer) {
        const auto entry = timer.lock();
        if (entry && entry->time <= now_)
            due.emplace_back(entry->time, timer);
        return !entry || entry->time <= now_;
    });
    std::ranges::stable_sort(due, {}, [](const auto& timer) { return timer.first; });

    // Each timer is locked again here, since an earlier callback may have cancelled a later one.
    for (const auto& [time, timer] : due) {
        // Taking the callback out ends isPending before it starts, and keeps it alive if it drops
        // its own timer.
        if (const auto entry = timer.lock(); entry && entry->once)
            std::exchange(entry->once, nullptr)();
    }
}

void Timers::runFrame() {
    nextFrame_ = now_ + frameInterval;
    // The loop goes over a copy because a callback may subscribe and make the list grow.
    for (const auto& subscriber : std::vector(subscribers_)) {
        // Whoever already had this moment is passed over, so the elapsed time is above zero. A
        // last frame at 100 and a clock at 132 give 32.
        if (const auto entry = subscriber.lock(); entry && entry->time < now_)
            entry->everyFrame(now_ - std::exchange(entry->time, now_));
    }
}

} // namespace platform
