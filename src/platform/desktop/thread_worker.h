#pragma once

#include "platform/worker.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace platform {

class Timers;

/// Runs the jobs on a thread of its own. At the exit, the job in hand is finished and the others are dropped.
class ThreadWorker final : public Worker {
public:
    explicit ThreadWorker(Timers& timers);

private:
    struct Job {
        std::function<void()> work;
        std::function<void()> onDone;
    };

    void start(std::function<void()> work, std::function<void()> onDone) override;
    void serve(const std::stop_token& stop);

    Timers& timers_;
    std::mutex mutex_;
    std::condition_variable_any hasJobs_;
    std::deque<Job> jobs_;
    std::jthread thread_;
};

} // namespace platform
