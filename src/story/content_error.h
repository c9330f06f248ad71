#pragma once

#include <filesystem>
#include <stdexcept>

namespace story {

/// A packaged data file that the game cannot run with.
class ContentError : public std::runtime_error {
public:
    ContentError(const std::filesystem::path& file, const std::string& problem)
        : std::runtime_error(file.string() + ": " + problem) {}
};

} // namespace story
