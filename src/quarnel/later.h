#pragma once

#include "platform/timers.h"

#include <utility>

namespace quarnel {

/// The things that its owner has left to happen later. None of them happens once the owner is gone.
class Later {
public:
    explicit Later(platform::Timers& timers) : timers_(timers) {}

    /// Starts a one-shot timer that nobody needs to hold on to.
    void after(platform::Milliseconds delay, std::function<void()> callback) {
        std::erase_if(running_, [](const platform::Timer& timer) { return !timer.isPending(); });
        running_.push_back(timers_.after(delay, std::move(callback)));
    }

    /// Wraps a completion handler that is to be handed to the platform.
    template <typename Callback>
    [[nodiscard]] auto guard(Callback callback) const {
        return [alive = std::weak_ptr(alive_), callback = std::move(callback)](auto&&... arguments) {
            if (!alive.expired())
                callback(std::forward<decltype(arguments)>(arguments)...);
        };
    }

private:
    platform::Timers& timers_;
    std::vector<platform::Timer> running_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

} // namespace quarnel
