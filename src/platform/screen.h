#pragma once

#include <filesystem>

namespace platform {

/// The picture that the player sees.
class Screen {
public:
    virtual ~Screen() = default;

    /// Saves the stage as it is now, at the window's resolution, as a JPEG of the highest quality. When that fails it
    /// returns false and leaves an older file of that name alone.
    virtual bool capture(const std::filesystem::path& file) = 0;
};

} // namespace platform
