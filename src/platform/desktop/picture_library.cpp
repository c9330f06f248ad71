/*
 * Decodes pictures on a few threads, while the cache and the log are used only on the calling one.
 * `prepare` collects a job for each picture not in the cache, `runJobs` fills in the results, and
 * these are stored under the key that `find` looks up.
 */
#include "platform/desktop/picture_library.h"

#include "platform/log.h"

#include <fmt/core.h>

#include <atomic>
#include <thread>

namespace platform {
namespace {

/// Each holds two full-size copies of its picture for a moment.
constexpr std::size_t mostDecoders = 4;
constexpr int mostHalvings = 5;

int halvingsFor(const PictureRequest& request) {
    int halvings = 0;
    // At a magnification of 0.2 the steps give 0.4, 0.8 and 1.6, so it halves twice, and the
    // quarter-size bitmap is drawn at 0.8.
    while (halvings < mostHalvings && std::ldexp(request.magnification, halvings + 1) <= 1)
        ++halvings;
    return halvings;
}

// The alpha of the tint is left out because it is applied when drawing, so a fading sprite keeps
// its bitmap.
std::string keyOf(const PictureRequest& request) {
    const Color& tint = request.tint;
    return fmt::format("picture {} {} {} {} {} {}", request.file->path, request.file->version, halvingsFor(request),
                       toByte(tint.red), toByte(tint.green), toByte(tint.blue));
}

Bitmap decode(const PictureRequest& request) {
    auto bitmap = decodePicture(request.file->path);
    if (!bitmap)
        return {0, 0};
    for (int left = halvingsFor(request); left > 0; --left)
        bitmap = halved(*bitmap);
    if (request.tint != Color::white(request.tint.alpha))
        tint(*bitmap, request.tint);
    return std::move(*bitmap);
}

struct Job {
    std::string key;
    PictureRequest request;
    std::optional<Bitmap> result;
};

void runJobs(std::vector<Job>& jobs, PictureLibrary::Deadline deadline) {
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        for (std::size_t index = next++; index < jobs.size(); index = next++) {
            // The first is always done, or a slow machine would never get anywhere.
            if (index == 0 || std::chrono::steady_clock::now() < deadline)
                jobs[index].result = decode(jobs[index].request);
        }
    };
    // Declared last, so that the threads are joined before `next` and `work`, which they use, go
    // away.
    std::vector<std::jthread> helpers;
    while (helpers.size() + 1 < std::min(jobs.size(), mostDecoders))
        helpers.emplace_back(work);
    work();
}

} // namespace

bool PictureLibrary::prepare(const std::vector<PictureRequest>& requests, Deadline deadline) {
    std::vector<Job> jobs;
    for (const PictureRequest& request : requests) {
        std::string key = keyOf(request);
        if (!cache_.find(key) && std::ranges::find(jobs, key, &Job::key) == jobs.end())
            jobs.push_back({std::move(key), request});
    }
    runJobs(jobs, deadline);

    for (Job& job : jobs) {
        // A damaged picture is stored as well, so it is not decoded and logged again while the
        // cache holds it.
        if (job.result && cache_.insert(job.key, std::move(*job.result)).pixels.empty())
            log_.print("DISPLAY: damaged picture " + job.request.file->path);
    }
    return std::ranges::all_of(jobs, [](const Job& job) { return job.result.has_value(); });
}

Bitmap* PictureLibrary::find(const PictureRequest& request) {
    return cache_.find(keyOf(request));
}

} // namespace platform
