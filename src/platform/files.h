#pragma once

#include <filesystem>
#include <string_view>

namespace platform {

/// Whether a name from outside, appended to a folder, still names something inside that folder: it is not empty or
/// absolute and has no "..", backslash or NUL in it.
[[nodiscard]] bool staysInsideFolder(std::string_view relativePath);

/// Puts the folder `replacement` in the place of `target`, which need not exist yet. If that fails, `target` is left as
/// it was.
std::error_code replaceFolder(const std::filesystem::path& replacement, const std::filesystem::path& target);

/// Asks backup programs to skip a file or folder, by the extended attribute that desktops have agreed on.
std::error_code excludeFromBackup(const std::filesystem::path& path);
[[nodiscard]] bool isExcludedFromBackup(const std::filesystem::path& path);

} // namespace platform
