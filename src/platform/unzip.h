#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace platform {

inline constexpr std::uint64_t mostZipEntries = 1000;
inline constexpr std::uint64_t mostUnzippedBytes = 64 << 20;

enum class UnzipResult {
    done,
    /// The zip is damaged, or the disk would not take it.
    failed,
    /// The zip is too large, or holds a link or something that lies outside its folder.
    refused,
};

/// Unpacks a zip that holds nothing but the one folder `folderName` into `destination`, in place of an older folder of
/// that name. Unless all of it can be unpacked, nothing is changed. This blocks: give it to a `Worker`.
[[nodiscard]] UnzipResult unzipFolder(const std::filesystem::path& zipFile, const std::filesystem::path& destination,
                                      const std::string& folderName);

} // namespace platform
