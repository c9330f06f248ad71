#pragma once

#include <array>
#include <memory>
#include <mutex>
#include <optional>

namespace painter {

/// A few takes on something costly, each made when it is first asked for. Keep the result in a `static const` and call
/// it with any seed, from any thread.
template <std::size_t count, class Make>
auto variants(Make make) {
    using Made = decltype(make(0));
    struct Slot {
        std::once_flag once;
        std::optional<Made> made;
    };
    return [make, slots = std::make_shared<std::array<Slot, count>>()](int seed) -> const Made& {
        const int index = static_cast<unsigned>(seed) % count;
        Slot& slot = (*slots)[index];
        std::call_once(slot.once, [&] { slot.made.emplace(make(index)); });
        return *slot.made;
    };
}

} // namespace painter
