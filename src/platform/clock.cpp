/*
 * Works out the local calendar year from whatever `seconds` a clock gives.
 */
#include "platform/clock.h"

#include <ctime>

namespace platform {

int Clock::currentYear() const {
    const std::time_t now = seconds();
    std::tm local{};
    localtime_r(&now, &local);
    // `tm_year` counts from 1900, so 124 means 2024.
    return 1900 + local.tm_year;
}

std::int64_t SystemClock::seconds() const {
    return std::time(nullptr);
}

} // namespace platform
