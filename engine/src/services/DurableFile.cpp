// Capped reads and crash-safe replaces with plain POSIX calls, each behind the fault hook.
#include "engine/services/DurableFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <mutex>

#include "engine/base/Log.h"
#include "engine/services/FileUtils.h"

namespace engine {
namespace {

// Reads files up to a size cap and replaces them through a temporary, so that a crash midway
// leaves the old contents under the real name. replace writes beside the target, syncs, closes,
// renames and then syncs the folder. The small wrappers ask the fault hook before the system call
// and report its answer through errno, so callers handle injected and real failures alike. This
// marker is part of each temporary's name, and removeStaleTemporaries finds leftovers by it.
constexpr const char* kTemporaryMarker = ".tmp-";

std::mutex& hookMutex() {
    static std::mutex mutex;
    return mutex;
}

DurableFile::FaultHook& hookSlot() {
    static DurableFile::FaultHook hook;
    return hook;
}

// The errno the hook wants this call to fail with, or 0.
int injected(DurableFile::Operation operation, const std::string& path) {
    // The hook runs with the lock held and the mutex is not recursive, so a hook must not call
    // setFaultHook or start another of these file operations.
    std::lock_guard<std::mutex> lock(hookMutex());
    const DurableFile::FaultHook& hook = hookSlot();
    return hook ? hook(operation, path) : 0;
}

// Each call below either fails with the injected errno or makes the real system call.
int openFile(const std::string& path, int flags, mode_t mode = 0) {
    if (int e = injected(DurableFile::Operation::Open, path)) {
        errno = e;
        return -1;
    }
    return ::open(path.c_str(), flags | O_CLOEXEC, mode);
}

ssize_t readSome(int fd, const std::string& path, char* buffer, size_t size) {
    if (int e = injected(DurableFile::Operation::Read, path)) {
        errno = e;
        return -1;
    }
    return ::read(fd, buffer, size);
}

// write may take only part of the data, so the loop goes on from where it stopped: if 4096 of
// 10000 bytes were taken, the next call offers the other 5904. The hook is asked before each
// attempt. Empty data succeeds without a write.
bool writeAll(int fd, const std::string& path, const std::string& data) {
    size_t done = 0;
    while (done < data.size()) {
        if (int e = injected(DurableFile::Operation::Write, path)) {
            errno = e;
            return false;
        }
        const ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            // A write of zero bytes sets no errno, so one is supplied for the caller to report.
            if (n == 0)
                errno = EIO;
            return false;
        }
        done += size_t(n);
    }
    return true;
}

bool syncFile(int fd, const std::string& path) {
    if (int e = injected(DurableFile::Operation::Sync, path)) {
        errno = e;
        return false;
    }
    return ::fsync(fd) == 0;
}

bool renameFile(const std::string& from, const std::string& to) {
    // The hook is given the destination, whereas in replace the open, write and sync steps give it
    // the temporary's path.
    if (int e = injected(DurableFile::Operation::Rename, to)) {
        errno = e;
        return false;
    }
    return std::rename(from.c_str(), to.c_str()) == 0;
}

std::string folderOf(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    // The slash is kept so that a file directly under the root gives "/" and not an empty name.
    return slash == std::string::npos ? "." : path.substr(0, slash + 1);
}

// A name beside `path` that no other process (nor an earlier call of this one) makes: the
// process id, a counter and the clock's low bits.
std::string temporaryName(const std::string& path) {
    static std::atomic<unsigned> counter{0};
    const auto ticks = static_cast<unsigned long long>(
        std::chrono::steady_clock::now().time_since_epoch().count());
    char suffix[64];
    // For save.dat this gives a name like save.dat.tmp-1234-0-a1b2c3.
    std::snprintf(suffix, sizeof suffix, "%s%ld-%u-%llx", kTemporaryMarker, long(::getpid()),
                  counter.fetch_add(1), ticks & 0xffffffull);
    return path + suffix;
}

}  // namespace

std::string FileReadResult::describe() const {
    switch (status) {
        case Status::Read:
            return "read";
        case Status::Missing:
            return "missing";
        case Status::Unreadable:
            return std::string("unreadable (") + std::strerror(error) + ")";
        case Status::TooLarge:
            return "too large (" + std::to_string(size) + " bytes)";
    }
    return "?";
}

FileReadResult DurableFile::read(const std::string& path, size_t maxBytes) {
    FileReadResult result;
    const int fd = openFile(path, O_RDONLY);
    if (fd < 0) {
        if (errno == ENOENT) {
            result.status = FileReadResult::Status::Missing;
        } else {
            result.status = FileReadResult::Status::Unreadable;
            result.error = errno;
        }
        return result;
    }
    struct stat info;
    const bool statted = ::fstat(fd, &info) == 0;
    // Opening a directory read-only succeeds, so the type has to be checked separately. The error
    // is stored before close, which may change errno.
    if (!statted || !S_ISREG(info.st_mode)) {
        result.status = FileReadResult::Status::Unreadable;
        result.error = !statted ? errno : S_ISDIR(info.st_mode) ? EISDIR : EINVAL;
        ::close(fd);
        return result;
    }
    if (uint64_t(info.st_size) > maxBytes) {
        result.status = FileReadResult::Status::TooLarge;
        result.size = uint64_t(info.st_size);
        ::close(fd);
        return result;
    }
    // Read up to one byte past the cap, so that a file which grew since fstat is caught too.
    std::string data(std::min(size_t(info.st_size), maxBytes) + 1, '\0');
    size_t have = 0;
    for (;;) {
        // The buffer is full but the end has not been seen. With a size of 100 at fstat and a cap
        // of 1000 it starts at 101 bytes; if the file grew it doubles to 202, and at most reaches
        // 1001, where the cap is known to be exceeded.
        if (have == data.size()) {
            if (have > maxBytes)
                break;
            data.resize(std::min(maxBytes + 1, 2 * data.size()));
        }
        const ssize_t n = readSome(fd, path, data.data() + have, data.size() - have);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            result.status = FileReadResult::Status::Unreadable;
            result.error = errno;
            ::close(fd);
            return result;
        }
        if (n == 0)
            break;
        have += size_t(n);
    }
    ::close(fd);
    if (have > maxBytes) {
        result.status = FileReadResult::Status::TooLarge;
        // Counts only what was read before giving up, so the file may be larger still.
        result.size = have;
        return result;
    }
    data.resize(have);
    result.status = FileReadResult::Status::Read;
    result.data = std::move(data);
    return result;
}

bool DurableFile::replace(const std::string& path, const std::string& data, int* error) {
    const std::string temporary = temporaryName(path);
    // O_EXCL makes the open fail rather than write into a file that already exists. The target
    // ends up with this new file's permissions, not those it had before.
    int fd = openFile(temporary, O_WRONLY | O_CREAT | O_EXCL, 0644);
    bool ok = fd >= 0;
    int failure = ok ? 0 : errno;
    if (ok) {
        // The data must reach the disk before the rename; otherwise a power cut could leave the
        // real name pointing at missing contents.
        ok = writeAll(fd, temporary, data) && syncFile(fd, temporary);
        if (!ok)
            failure = errno;
        // A failed close counts as a failed write, but does not hide an earlier error.
        if (::close(fd) != 0 && ok) {
            ok = false;
            failure = errno;
        }
        if (ok && !renameFile(temporary, path)) {
            ok = false;
            failure = errno;
        }
        if (!ok)
            ::unlink(temporary.c_str());
    }
    if (!ok) {
        if (error)
            *error = failure;
        return false;
    }
    // Syncing the folder makes the rename itself last. Its outcome does not change the result,
    // since the new file is already in place.
    const int dir = ::open(folderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    if (error)
        *error = 0;
    FileUtils::getInstance()->notifyWritableFileReplaced(path);
    return true;
}

std::string DurableFile::moveAside(const std::string& path, const std::string& tag) {
    std::error_code ec;
    std::string candidate = path + "." + tag;
    // Looks for an unused name: a.dat with the tag "bad" tries a.dat.bad, then a.dat.bad.1,
    // a.dat.bad.2 and so on.
    for (int i = 1; std::filesystem::exists(candidate, ec) && i < 1000; ++i)
        candidate = path + "." + tag + "." + std::to_string(i);
    if (!renameFile(path, candidate))
        return "";
    return candidate;
}

bool DurableFile::remove(const std::string& path, int* error) {
    int e = injected(Operation::Remove, path);
    // A file that is already gone counts as removed. An injected error skips the unlink.
    if (e == 0 && ::unlink(path.c_str()) != 0 && errno != ENOENT)
        e = errno;
    if (error)
        *error = e;
    return e == 0;
}

bool DurableFile::isTemporaryName(const std::string& name) {
    return name.find(kTemporaryMarker) != std::string::npos;
}

int DurableFile::removeStaleTemporaries(const std::string& folder) {
    int removed = 0;
    std::error_code ec;
    // With an error code in place of exceptions, a folder that cannot be opened simply gives 0.
    // Subfolders are not entered. A temporary still being written matches as well, so this must
    // not run while a replace is under way in the folder.
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end;
         it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (isTemporaryName(name) && it->is_regular_file(ec) && ::unlink(it->path().c_str()) == 0)
            ++removed;
    }
    if (removed > 0)
        ENGINE_LOG_INFO("files: removed %d unfinished temporary file(s) in %s", removed,
                        folder.c_str());
    return removed;
}

DurableFile::FaultHook DurableFile::setFaultHook(FaultHook hook) {
    std::lock_guard<std::mutex> lock(hookMutex());
    // Handed back so that the caller can restore it later; an empty hook turns injection off.
    FaultHook previous = std::move(hookSlot());
    hookSlot() = std::move(hook);
    return previous;
}

}  // namespace engine
