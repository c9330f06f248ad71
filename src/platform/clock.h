#pragma once

#include <cstdint>

namespace platform {

/// The calendar. Delays and animation go by `Timers`, which the player cannot set back.
class Clock {
public:
    virtual ~Clock() = default;

    /// Whole seconds since the start of 1970.
    virtual std::int64_t seconds() const = 0;
    int currentYear() const;
};

/// The calendar of the machine that the game runs on.
class SystemClock final : public Clock {
public:
    std::int64_t seconds() const override;
};

} // namespace platform
