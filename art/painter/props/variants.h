#pragma once

#include <array>
#include <memory>
#include <optional>

namespace painter {

/// A few takes on something costly, each made when it is first asked for. Keep the result in a `static const` and call
/// it with any seed.
template <std::size_t count, class Make>
auto variants(Make make) {
    using Made = decltype(make(0));
    return [make, made = std::make_shared<std::array<std::optional<Made>, count>>()](int seed) -> const Made& {
        const int index = static_cast<unsigned>(seed) % count;
        std::optional<Made>& slot = (*made)[index];
        return slot ? *slot : slot.emplace(make(index));
    };
}

} // namespace painter
