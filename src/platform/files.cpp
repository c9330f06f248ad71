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
    return !path.empty() && path.is_relative() && std::find(path.begin(), path.end(), "..") == path.end() &&
           std::ranges::none_of(relativePath, [](char letter) { return letter == '\\' || letter == '\0'; });
}

std::error_code excludeFromBackup(const std::filesystem::path& path) {
    if (setxattr(path.c_str(), backupAttribute, noBackup.data(), noBackup.size(), 0) != 0)
        return {errno, std::generic_category()};
    return {};
}

bool isExcludedFromBackup(const std::filesystem::path& path) {
    std::string value(noBackup.size(), ' ');
    return getxattr(path.c_str(), backupAttribute, value.data(), value.size()) >= 0 && value == noBackup;
}

} // namespace platform
