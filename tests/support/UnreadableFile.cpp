// Permission bits plus, for root, the thread's DAC-override capabilities (capset is per thread,
// and every file test runs on the main thread).
#include "tests/support/UnreadableFile.h"

#include <fcntl.h>
#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

// Takes a file's permission bits away and, for root, drops two capabilities from the thread's
// effective set, then tries to open the file to see that it is refused. The destructor undoes this
// in reverse order.
constexpr unsigned kOverrideBits = (1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH);

bool setOverride(bool on) {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[2]{};
    if (syscall(SYS_capget, &header, data) != 0)
        return false;
    // Clearing touches only the effective set; the bits stay permitted, and that is what lets the
    // destructor raise them again.
    if (on)
        data[0].effective |= data[0].permitted & kOverrideBits;
    else
        data[0].effective &= ~kOverrideBits;
    return syscall(SYS_capset, &header, data) == 0;
}

}  // namespace

UnreadableFile::UnreadableFile(std::string path) : path_(std::move(path)) {
    struct stat info;
    if (::stat(path_.c_str(), &info) != 0)
        return;
    mode_ = info.st_mode & 07777;
    if (::chmod(path_.c_str(), 0) != 0)
        return;
    if (::geteuid() == 0)
        droppedOverride_ = setOverride(false);
    // A real open decides: active_ stays false if the file can still be read.
    const int fd = ::open(path_.c_str(), O_RDONLY);
    active_ = fd < 0;
    if (fd >= 0)
        ::close(fd);
}

UnreadableFile::~UnreadableFile() {
    if (droppedOverride_)
        setOverride(true);
    ::chmod(path_.c_str(), mode_);
}
