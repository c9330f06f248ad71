#pragma once

#include "platform/log.h"

#include <algorithm>
#include <string>
#include <vector>

namespace support {

/// Keeps the log for a test to read.
class RecordingLog final : public platform::Log {
public:
    void print(std::string_view line) override { lines.emplace_back(line); }

    /// How many lines contain `text`.
    int count(std::string_view text) const {
        return static_cast<int>(std::ranges::count_if(
            lines, [&](const std::string& line) { return line.find(text) != std::string::npos; }));
    }
    bool contains(std::string_view text) const { return count(text) > 0; }

    std::vector<std::string> lines;
};

} // namespace support
