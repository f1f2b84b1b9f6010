// Makes a real file unreadable for the life of the object: its permissions are taken away, and
// when the tests run as root the calling thread also gives up its power to override them, so the
// kernel itself answers EACCES. Everything comes back when the object goes.
#pragma once

#include <string>

class UnreadableFile {
public:
    explicit UnreadableFile(std::string path);
    ~UnreadableFile();
    UnreadableFile(const UnreadableFile&) = delete;
    UnreadableFile& operator=(const UnreadableFile&) = delete;

    // False when the file could not be made unreadable (the test should not go on).
    bool active() const { return active_; }

private:
    std::string path_;
    unsigned mode_ = 0644;
    bool droppedOverride_ = false;
    bool active_ = false;
};
