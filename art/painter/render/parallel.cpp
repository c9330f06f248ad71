/*
 * Workers draw indexes from one shared counter until it reaches `count`, so a slow job delays no
 * other thread's next one. A thread-local number tells nested calls how many threads they may use.
 */
#include "render/parallel.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <future>
#include <thread>
#include <vector>

namespace painter {

void inParallel(int count, const std::function<void(int)>& job) {
    thread_local int threadsInJob = 0;
    const char* asked = std::getenv("PAINTER_THREADS");
    const int allowed = threadsInJob > 0 ? threadsInJob
                        : asked          ? std::atoi(asked)
                                         : static_cast<int>(std::thread::hardware_concurrency());
    // A count or an allowance of 0 or 1 runs on the calling thread.
    const int threads = std::min(count, allowed);
    std::atomic<int> next = 0;
    const auto work = [&] {
        for (int index = next++; index < count; index = next++) {
            job(index);
        }
    };
    if (threads <= 1) {
        work();
        return;
    }
    std::vector<std::future<void>> workers(threads);
    for (std::future<void>& worker : workers) {
        worker = std::async(std::launch::async, [&] {
            // Rounded up: 8 threads allowed and 3 jobs give each worker 3 for its nested calls.
            threadsInJob = (allowed + threads - 1) / threads;
            work();
        });
    }
    // `get` rethrows a job's exception. The remaining futures then wait in their destructors, so
    // the captured locals outlive every worker.
    for (std::future<void>& worker : workers) {
        worker.get();
    }
}

} // namespace painter
