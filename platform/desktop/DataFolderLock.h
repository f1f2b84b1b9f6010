// One copy of the game per data folder: the first to start holds a lock on a file there for as
// long as it runs, and a second one started on the same folder is told so and stops, rather than
// saving over the first one's progress.
#pragma once

#include <string>

namespace desktop {

class DataFolderLock {
public:
    static constexpr const char* kFileName = "ironmeadow.lock";

    DataFolderLock() = default;
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    enum class Result {
        Held,         // this process has the folder
        Busy,         // another copy of the game has it
        Unavailable,  // no lock can be made there (a read-only folder): play on without one
    };
    // `message` says what happened, for the player, unless the lock is held.
    Result acquire(const std::string& folder, std::string& message);
    bool held() const { return fd_ >= 0; }

private:
    int fd_ = -1;
};

}  // namespace desktop
