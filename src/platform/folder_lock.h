#pragma once

#include <filesystem>

namespace platform {

/// Claims a folder for one running copy of the game. The claim ends with the object or with the process.
class FolderLock {
public:
    explicit FolderLock(std::filesystem::path folder) : folder_(std::move(folder)) {}
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

    /// False while another holds the claim. Where the file system knows no locks, everybody gets it.
    [[nodiscard]] bool tryClaim();

private:
    std::filesystem::path folder_;
    int descriptor_ = -1;
};

} // namespace platform
