#pragma once

#include <functional>
#include <memory>
#include <optional>

namespace platform {

/// Takes slow work off the event thread. Jobs run one at a time, in the order in which they were given.
class Worker {
public:
    virtual ~Worker() = default;

    /// `work` must own all that it touches. What it returns is handed to `onDone` on the event thread.
    template <typename Work, typename OnDone>
    void run(Work work, OnDone onDone) {
        const auto result = std::make_shared<std::optional<decltype(work())>>();
        start([result, work = std::move(work)] { result->emplace(work()); },
              [result, onDone = std::move(onDone)] { onDone(**result); });
    }

protected:
    virtual void start(std::function<void()> work, std::function<void()> onDone) = 0;
};

} // namespace platform
