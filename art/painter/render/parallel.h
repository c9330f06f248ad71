#pragma once

#include <functional>

namespace painter {

/// Runs `job(0)` to `job(count - 1)` on as many threads as PAINTER_THREADS or the machine allows, and passes the
/// first exception on. Called from within a job, it keeps to that job's share of the threads.
void inParallel(int count, const std::function<void(int)>& job);

} // namespace painter
