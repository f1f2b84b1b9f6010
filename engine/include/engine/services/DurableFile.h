// The files the game keeps in its writable folder (progress, settings, sound copies): a read with
// a size cap that tells a missing file from one that cannot be read, and a replace that leaves
// either the old or the new complete file whatever happens to the process, the disk or a second
// process writing beside it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace engine {

struct FileReadResult {
    enum class Status {
        Read,        // `data` holds the whole file
        Missing,     // there is no such file: a first start
        Unreadable,  // it is there but cannot be read (`error` says why)
        TooLarge,    // larger than the cap (`size` bytes); not read
    };
    Status status = Status::Missing;
    std::string data;
    int error = 0;      // errno of the failed call when Unreadable
    uint64_t size = 0;  // bytes on disk when TooLarge

    bool isRead() const { return status == Status::Read; }
    // "missing", "unreadable (Permission denied)", "too large (5000 bytes)", "read".
    std::string describe() const;
};

class DurableFile {
public:
    DurableFile() = delete;

    // The whole file, when it holds at most `maxBytes`; a larger one is not read at all.
    static FileReadResult read(const std::string& path, size_t maxBytes);

    // Writes `data` to a temporary file of a name no other process uses, beside `path`, flushes
    // it to disk and renames it over `path`; the folder is synced so the rename lasts too. On
    // any failure the old file is untouched, the temporary file removed, `*error` (when given)
    // set to the errno and false returned.
    static bool replace(const std::string& path, const std::string& data, int* error = nullptr);

    // Renames `path` to "<path>.<tag>" (or ".<tag>.1", ".<tag>.2" ... when taken). The new name,
    // or "" when it cannot be moved.
    static std::string moveAside(const std::string& path, const std::string& tag);

    // Removes `path`; a missing file is no failure.
    static bool remove(const std::string& path, int* error = nullptr);

    // Removes the temporary files that processes killed in the middle of replace() left in
    // `folder`. Only safe while no other process writes there (the host holds the folder's
    // lock). Returns how many were removed.
    static int removeStaleTemporaries(const std::string& folder);
    // Whether `name` (a bare file name) is one of replace()'s temporary files.
    static bool isTemporaryName(const std::string& name);

    // ---- fault injection: tests ----
    enum class Operation { Open, Read, Write, Sync, Rename, Remove };
    // Called before each system call on a file; a nonzero result is the errno that call fails
    // with (ENOSPC on Write, EACCES on Open ...). Returns the previous hook.
    using FaultHook = std::function<int(Operation operation, const std::string& path)>;
    static FaultHook setFaultHook(FaultHook hook);
};

}  // namespace engine
