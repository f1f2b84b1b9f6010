// The settings store: typed values by key, kept in one file in the writable folder. Every change
// is written through crash-safely (temporary file, flushed, renamed over the old one), so a
// process killed at any moment leaves the last complete state on disk.
#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <string>

namespace engine {

class UserDefaults {
public:
    static UserDefaults* getInstance();

    // The store's file name inside the writable folder.
    static constexpr const char* kFileName = "settings.dat";
    // A larger file is not settings: it is moved aside unread.
    static constexpr size_t kMaxFileBytes = 4u << 20;

    bool getBoolForKey(const std::string& key, bool defaultValue = false);
    int getIntForKey(const std::string& key, int defaultValue = 0);
    float getFloatForKey(const std::string& key, float defaultValue = 0.0f);
    double getDoubleForKey(const std::string& key, double defaultValue = 0.0);
    std::string getStringForKey(const std::string& key, const std::string& defaultValue = "");

    void setBoolForKey(const std::string& key, bool value);
    void setIntForKey(const std::string& key, int value);
    void setFloatForKey(const std::string& key, float value);
    void setDoubleForKey(const std::string& key, double value);
    void setStringForKey(const std::string& key, const std::string& value);

    bool hasKey(const std::string& key);
    void removeKey(const std::string& key);

    // Writes the values out now (fsync'ed); false when the file could not be written, or could
    // not be read and so is not written over.
    bool flush();
    // Forgets what is in memory and reads the file again. A change of the writable folder is
    // picked up by itself.
    void reload();
    // The file the store reads and writes: kFileName in the current writable folder.
    std::string filePath();

private:
    UserDefaults() = default;
    void ensureLoadedLocked();
    void loadLocked();
    void setRawLocked(const std::string& key, std::string value);
    bool writeLocked();
    bool moveAsideLocked(const char* tag);
    bool unblockLocked();
    const std::string* findLocked(const std::string& key);

    std::mutex mutex_;
    bool loaded_ = false;
    bool dirty_ = false;
    // The file is there but could not be read: it is not written over, and this session's
    // changes wait in `changes_` (nullopt: removed) until it reads again.
    bool blocked_ = false;
    std::map<std::string, std::optional<std::string>> changes_;
    std::string path_;
    std::map<std::string, std::string> values_;
};

}  // namespace engine
