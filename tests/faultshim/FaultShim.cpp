// A preloaded library that makes the system calls on one file of the game's data folder fail,
// for the fault-injection runs of the real executable: EIO, ENOSPC or EACCES on the calls a
// disk really fails them on, counted into a report so a run can show the fault was met.
//   IRONMEADOW_FAULT=EIO|ENOSPC|EACCES   the error
//   IRONMEADOW_FAULT_DIR=/abs/folder/    only files directly in this folder
//   IRONMEADOW_FAULT_FILE=save.dat       that file and its temporary files ("save.dat.tmp-...")
//   IRONMEADOW_FAULT_REPORT=/abs/file    each process adds a line of its failed calls at exit
// EACCES fails opening (to read or write), creating, renaming and removing; ENOSPC fails writes;
// EIO fails reads, writes and syncs.
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

struct Config {
    int error = 0;
    std::string folder;
    std::string file;
    std::string report;
};

const Config& config() {
    static const Config c = [] {
        Config made;
        const char* error = std::getenv("IRONMEADOW_FAULT");
        const char* folder = std::getenv("IRONMEADOW_FAULT_DIR");
        const char* file = std::getenv("IRONMEADOW_FAULT_FILE");
        if (const char* report = std::getenv("IRONMEADOW_FAULT_REPORT"))
            made.report = report;
        if (!error || !folder || !file)
            return made;
        made.error = !std::strcmp(error, "EIO")      ? EIO
                     : !std::strcmp(error, "ENOSPC") ? ENOSPC
                     : !std::strcmp(error, "EACCES") ? EACCES
                                                     : 0;
        made.folder = folder;
        if (!made.folder.empty() && made.folder.back() != '/')
            made.folder += '/';
        made.file = file;
        return made;
    }();
    return c;
}

enum Call { kOpen, kCreate, kRead, kWrite, kSync, kRename, kRemove, kCallCount };
const char* const kCallNames[kCallCount] = {"open",  "create", "read",  "write",
                                            "fsync", "rename", "remove"};
std::atomic<long> injected[kCallCount];

bool failsWith(Call call) {
    switch (config().error) {
        case EACCES:
            return call == kOpen || call == kCreate || call == kRemove || call == kRename;
        case ENOSPC:
            return call == kWrite;
        case EIO:
            return call == kRead || call == kWrite || call == kSync;
        default:
            return false;
    }
}

bool matches(const char* path) {
    const Config& c = config();
    if (!c.error || !path)
        return false;
    std::string full = path;
    if (full.empty() || full[0] != '/') {
        char cwd[4096];
        if (!::getcwd(cwd, sizeof cwd))
            return false;
        full = std::string(cwd) + "/" + full;
    }
    if (full.compare(0, c.folder.size(), c.folder) != 0)
        return false;
    const std::string name = full.substr(c.folder.size());
    return name == c.file || name.compare(0, c.file.size() + 5, c.file + ".tmp-") == 0;
}

// Descriptors opened on the file, for the calls that take a descriptor.
constexpr int kMaxFd = 65536;
std::atomic<bool> marked[kMaxFd];

bool markedFd(int fd) {
    return fd >= 0 && fd < kMaxFd && marked[fd].load();
}

// Fails this call with the error when it should; counts it.
bool inject(Call call) {
    if (!failsWith(call))
        return false;
    ++injected[call];
    errno = config().error;
    return true;
}

template <typename T>
T next(const char* name) {
    return reinterpret_cast<T>(::dlsym(RTLD_NEXT, name));
}

int openCommon(const char* path, int flags, mode_t mode, int (*real)(const char*, int, ...)) {
    if (matches(path) && inject((flags & O_CREAT) ? kCreate : kOpen))
        return -1;
    const int fd = real(path, flags, mode);
    if (fd >= 0 && fd < kMaxFd)
        marked[fd] = matches(path);
    return fd;
}

struct Reporter {
    // Reading the settings first makes them outlive the report written at exit.
    Reporter() { config(); }
    ~Reporter() {
        const Config& c = config();
        if (c.report.empty())
            return;
        // One line per process (a launcher such as `timeout` carries the library too).
        if (std::FILE* out = std::fopen(c.report.c_str(), "a")) {
            long total = 0;
            std::fprintf(out, "%ld", long(::getpid()));
            for (int i = 0; i < kCallCount; ++i) {
                std::fprintf(out, " %s %ld", kCallNames[i], injected[i].load());
                total += injected[i].load();
            }
            std::fprintf(out, " total %ld\n", total);
            std::fclose(out);
        }
    }
} reporter;

}  // namespace

extern "C" {

int open(const char* path, int flags, ...) {
    static auto real = next<int (*)(const char*, int, ...)>("open");
    mode_t mode = 0;
    if (flags & (O_CREAT | O_TMPFILE)) {
        va_list args;
        va_start(args, flags);
        mode = va_arg(args, mode_t);
        va_end(args);
    }
    return openCommon(path, flags, mode, real);
}

int open64(const char* path, int flags, ...) {
    static auto real = next<int (*)(const char*, int, ...)>("open64");
    mode_t mode = 0;
    if (flags & (O_CREAT | O_TMPFILE)) {
        va_list args;
        va_start(args, flags);
        mode = va_arg(args, mode_t);
        va_end(args);
    }
    return openCommon(path, flags, mode, real);
}

FILE* fopen(const char* path, const char* mode) {
    static auto real = next<FILE* (*)(const char*, const char*)>("fopen");
    if (matches(path) &&
        inject(std::strchr(mode, 'r') && !std::strchr(mode, '+') ? kOpen : kCreate))
        return nullptr;
    return real(path, mode);
}

FILE* fopen64(const char* path, const char* mode) {
    static auto real = next<FILE* (*)(const char*, const char*)>("fopen64");
    if (matches(path) &&
        inject(std::strchr(mode, 'r') && !std::strchr(mode, '+') ? kOpen : kCreate))
        return nullptr;
    return real(path, mode);
}

ssize_t read(int fd, void* buffer, size_t size) {
    static auto real = next<ssize_t (*)(int, void*, size_t)>("read");
    if (markedFd(fd) && inject(kRead))
        return -1;
    return real(fd, buffer, size);
}

ssize_t write(int fd, const void* buffer, size_t size) {
    static auto real = next<ssize_t (*)(int, const void*, size_t)>("write");
    if (markedFd(fd) && inject(kWrite))
        return -1;
    return real(fd, buffer, size);
}

int fsync(int fd) {
    static auto real = next<int (*)(int)>("fsync");
    if (markedFd(fd) && inject(kSync))
        return -1;
    return real(fd);
}

int close(int fd) {
    static auto real = next<int (*)(int)>("close");
    if (fd >= 0 && fd < kMaxFd)
        marked[fd] = false;
    return real(fd);
}

int rename(const char* from, const char* to) {
    static auto real = next<int (*)(const char*, const char*)>("rename");
    if ((matches(to) || matches(from)) && inject(kRename))
        return -1;
    return real(from, to);
}

int unlink(const char* path) {
    static auto real = next<int (*)(const char*)>("unlink");
    if (matches(path) && inject(kRemove))
        return -1;
    return real(path);
}

}  // extern "C"
