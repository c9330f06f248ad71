/*
 * Runs jobs one by one, in the order of `start`, and posts each `onDone` to the timers once its
 * work has returned.
 */
#include "platform/desktop/thread_worker.h"

#include "platform/timers.h"

namespace platform {

ThreadWorker::ThreadWorker(Timers& timers)
    : timers_(timers), thread_([this](const std::stop_token& stop) { serve(stop); }) {}

void ThreadWorker::start(std::function<void()> work, std::function<void()> onDone) {
    const std::lock_guard lock(mutex_);
    jobs_.push_back({std::move(work), std::move(onDone)});
    hasJobs_.notify_one();
}

void ThreadWorker::serve(const std::stop_token& stop) {
    std::unique_lock lock(mutex_);
    while (hasJobs_.wait(lock, stop, [this] { return !jobs_.empty(); }) && !stop.stop_requested()) {
        Job job = std::move(jobs_.front());
        jobs_.pop_front();
        // Unlocked during the work, so `start` need not wait for it and a job may itself start
        // another.
        lock.unlock();
        job.work();
        timers_.post(std::move(job.onDone));
        lock.lock();
    }
}

} // namespace platform
