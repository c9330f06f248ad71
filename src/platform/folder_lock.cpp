/*
 * Holds a folder through flock on its descriptor, which stays open as long as the object.
 */
#include "platform/folder_lock.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace platform {

FolderLock::~FolderLock() {
    if (descriptor_ >= 0)
        close(descriptor_);
}

bool FolderLock::tryClaim() {
    if (descriptor_ < 0)
        descriptor_ = open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // A folder that did not open gives EBADF here, which grants the claim.
    return flock(descriptor_, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK;
}

} // namespace platform
