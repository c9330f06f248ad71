#include "render/parallel.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <future>
#include <thread>
#include <vector>

namespace painter {

void inParallel(int count, const std::function<void(int)>& job) {
    thread_local bool withinJob = false;
    const char* asked = std::getenv("PAINTER_THREADS");
    const int threads =
        std::min(count, asked ? std::atoi(asked) : static_cast<int>(std::thread::hardware_concurrency()));
    std::atomic<int> next = 0;
    const auto work = [&] {
        for (int index = next++; index < count; index = next++) {
            job(index);
        }
    };
    if (withinJob || threads <= 1) {
        work();
        return;
    }
    std::vector<std::future<void>> workers(threads);
    for (std::future<void>& worker : workers) {
        worker = std::async(std::launch::async, [&] {
            withinJob = true;
            work();
        });
    }
    for (std::future<void>& worker : workers) {
        worker.get();
    }
}

} // namespace painter
