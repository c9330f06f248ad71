/*
 * Checks relative names, swaps one folder for another by renaming, and marks paths for backup
 * programs through an extended attribute. Failures come back as error codes or false.
 */
#include "platform/files.h"

#include <sys/xattr.h>

#include <algorithm>

namespace platform {
namespace {

constexpr auto backupAttribute = "user.xdg.robots.backup";
constexpr std::string_view noBackup = "false";

} // namespace

bool staysInsideFolder(std::string_view relativePath) {
    const std::filesystem::path path(relativePath);
    // Only a whole part equal to ".." is refused: "a..b" passes, but "a/../b" does not, although
    // it would end up inside.
    return !path.empty() && path.is_relative() && std::find(path.begin(), path.end(), "..") == path.end() &&
           std::ranges::none_of(relativePath, [](char letter) { return letter == '\\' || letter == '\0'; });
}

// The old folder is only set aside until the new one is in place, so that a move that fails loses nothing.
std::error_code replaceFolder(const std::filesystem::path& replacement, const std::filesystem::path& target) {
    namespace fs = std::filesystem;
    const fs::path aside = target.string() + ".replaced";
    std::error_code error;
    // Leftovers of an earlier call would block the rename, which cannot land on a folder with
    // files in it.
    fs::remove_all(aside, error);
    fs::rename(target, aside, error);
    const bool isAside = !error;
    if (error && error != std::errc::no_such_file_or_directory)
        return error;

    fs::rename(replacement, target, error);
    std::error_code ignored;
    if (!error)
        fs::remove_all(aside, ignored);
    else if (isAside)
        fs::rename(aside, target, ignored);
    return error;
}

std::error_code excludeFromBackup(const std::filesystem::path& path) {
    if (setxattr(path.c_str(), backupAttribute, noBackup.data(), noBackup.size(), 0) != 0)
        return {errno, std::generic_category()};
    return {};
}

bool isExcludedFromBackup(const std::filesystem::path& path) {
    // The buffer holds exactly 5 characters: a longer value makes getxattr fail, and a shorter one
    // leaves a space that spoils the match.
    std::string value(noBackup.size(), ' ');
    return getxattr(path.c_str(), backupAttribute, value.data(), value.size()) >= 0 && value == noBackup;
}

} // namespace platform
