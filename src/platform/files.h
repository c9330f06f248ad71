#pragma once

#include <filesystem>
#include <string_view>

namespace platform {

/// Whether a name from outside, appended to a folder, still names something inside that folder: it is not empty or
/// absolute and has no "..", backslash or NUL in it.
[[nodiscard]] bool staysInsideFolder(std::string_view relativePath);

/// Asks backup programs to skip a file or folder, by the extended attribute that desktops have agreed on.
std::error_code excludeFromBackup(const std::filesystem::path& path);
[[nodiscard]] bool isExcludedFromBackup(const std::filesystem::path& path);

} // namespace platform
