#pragma once

#include <string_view>

namespace platform {

/// Where the game's log goes, a line at a time.
class Log {
public:
    virtual ~Log() = default;
    virtual void print(std::string_view line) = 0;
};

/// Writes to standard output and flushes every line, so that a log is whole even after a crash.
class ConsoleLog final : public Log {
public:
    void print(std::string_view line) override;
};

} // namespace platform
