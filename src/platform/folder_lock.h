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

    /// False only while another holds the claim. When the folder cannot be opened or locked for any other reason (a
    /// file system that knows no locks, a folder that is not there yet), the claim is granted, and the save finds out
    /// for itself whether it can write.
    [[nodiscard]] bool tryClaim();

private:
    std::filesystem::path folder_;
    int descriptor_ = -1;
};

} // namespace platform
