// An advisory lock (flock) on a file in the data folder: the kernel lets it go when the process
// ends, however it ends, so a crash never leaves the folder locked.
#include "platform/desktop/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace desktop {

DataFolderLock::~DataFolderLock() {
    if (fd_ >= 0)
        ::close(fd_);
}

DataFolderLock::Result DataFolderLock::acquire(const std::string& folder, std::string& message) {
    std::string path = folder;
    if (path.empty() || path.back() != '/')
        path += '/';
    path += kFileName;
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        message = "cannot lock the data folder " + folder + " (" + std::strerror(errno) +
                  "); nothing stops a second copy of the game from using it";
        return Result::Unavailable;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int why = errno;
        ::close(fd);
        if (why == EWOULDBLOCK) {
            message = "the game is already running with the data folder " + folder +
                      "; close it first, or give this one a folder of its own with --data";
            return Result::Busy;
        }
        message = "cannot lock the data folder " + folder + " (" + std::strerror(why) + ")";
        return Result::Unavailable;
    }
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = fd;
    return Result::Held;
}

}  // namespace desktop
