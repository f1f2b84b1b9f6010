// The settings store's file: a header line, one escaped "key=value" line per value and an end
// line with the value count and a checksum, so a torn or foreign file is recognised as damaged.
#include "engine/services/UserDefaults.h"

#include <cerrno>
#include <charconv>
#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <optional>

#include "engine/base/Log.h"
#include "engine/services/DurableFile.h"
#include "engine/services/FileUtils.h"

namespace engine {
namespace {

// Keeps settings as text in a map and mirrors the whole map to one file. Public methods take
// mutex_ and go through ensureLoadedLocked(), which reads the file on first use or when its path
// changes; methods ending in Locked expect the mutex to be held. A set or remove that changes
// something writes the file at once. If the existing file cannot be read, blocked_ stops writes
// and changes_ collects this session's edits until they can be merged over the file's values.
constexpr const char* kHeader = "IRONMEADOW-SETTINGS 1\n";

// Hashes the first length bytes, so a reader can check part of a buffer without copying it. The
// two constants belong to the file format: changing either makes existing files count as damaged.
uint64_t fnv1a(const std::string& data, size_t length) {
    uint64_t hash = 1469598103934665603ull;
    for (size_t i = 0; i < length; ++i) {
        // The cast stops bytes of 0x80 and above from being sign-extended where char is signed,
        // which would change the hash.
        hash ^= static_cast<unsigned char>(data[i]);
        hash *= 1099511628211ull;
    }
    return hash;
}

// Line breaks are escaped so that a value stays on one line. An equals sign needs it only in a
// key, since the parser splits at the first bare one: key a=b with value c=d becomes a\=b=c=d.
void appendEscaped(std::string& out, const std::string& text, bool isKey) {
    for (char c : text) {
        switch (c) {
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '=':
                if (isKey) {
                    out += "\\=";
                } else {
                    out += c;
                }
                break;
            default:
                out += c;
        }
    }
}

// Splits one escaped line into key and value; false on a malformed line.
bool parseLine(const std::string& line, std::string& key, std::string& value) {
    key.clear();
    value.clear();
    std::string* target = &key;
    for (size_t i = 0; i < line.size(); ++i) {
        char c = line[i];
        if (c == '\\') {
            // A backslash at the very end of the line has nothing to escape, so the line is
            // malformed.
            if (++i == line.size())
                return false;
            switch (line[i]) {
                case '\\':
                    *target += '\\';
                    break;
                case 'n':
                    *target += '\n';
                    break;
                case 'r':
                    *target += '\r';
                    break;
                case '=':
                    *target += '=';
                    break;
                default:
                    return false;
            }
        } else if (c == '=' && target == &key) {
            // Happens once; later equals signs are ordinary characters of the value.
            target = &value;
        } else {
            *target += c;
        }
    }
    // A line needs a separator and a non-empty key, while an empty value is fine: "a=" is accepted
    // and "=a" is not.
    return target == &value && !key.empty();
}

// Parses the whole file; nothing when it is damaged.
std::optional<std::map<std::string, std::string>> parseFile(const std::string& data) {
    const size_t headerLength = std::strlen(kHeader);
    if (data.compare(0, headerLength, kHeader) != 0)
        return std::nullopt;
    // The end line is the last line: "END <count> <hash>\n".
    if (data.size() < headerLength + 1 || data.back() != '\n')
        return std::nullopt;
    // The search starts before the final newline, so it finds the one that ends the line above the
    // end line.
    const size_t endStart = data.rfind('\n', data.size() - 2);
    // With no values stored, that newline is the header's own and endStart + 1 equals
    // headerLength, which is allowed.
    if (endStart == std::string::npos || endStart + 1 < headerLength)
        return std::nullopt;
    const std::string endLine = data.substr(endStart + 1, data.size() - endStart - 2);
    size_t count = 0;
    uint64_t hash = 0;
    if (endLine.compare(0, 4, "END ") != 0)
        return std::nullopt;
    const char* p = endLine.data() + 4;
    const char* end = endLine.data() + endLine.size();
    auto r1 = std::from_chars(p, end, count);
    // The count must be followed by exactly one space and then the hash, which has to run to the
    // end of the line.
    if (r1.ec != std::errc() || r1.ptr == end || *r1.ptr != ' ')
        return std::nullopt;
    auto r2 = std::from_chars(r1.ptr + 1, end, hash, 16);
    if (r2.ec != std::errc() || r2.ptr != end)
        return std::nullopt;
    // The hash covers everything before the end line. With the 22-byte header and one line
    // "a=1\n", endStart is 25 and 26 bytes are hashed.
    if (fnv1a(data, endStart + 1) != hash)
        return std::nullopt;

    std::map<std::string, std::string> values;
    size_t pos = headerLength;
    while (pos < endStart + 1) {
        // Always found, because the range ends with the newline at endStart.
        const size_t newline = data.find('\n', pos);
        std::string key, value;
        if (!parseLine(data.substr(pos, newline - pos), key, value))
            return std::nullopt;
        values[key] = std::move(value);
        pos = newline + 1;
    }
    // A repeated key collapses in the map, so it too shows up as a wrong count.
    if (values.size() != count)
        return std::nullopt;
    return values;
}

// std::to_chars ignores the locale and writes floating-point values in the shortest form that
// reads back exactly, so 64 bytes are ample.
template <typename T>
std::string numberText(T value) {
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

// The whole text must be one number that fits T. Read as an int, "12" gives 12, while "12px",
// "2.5" and a value out of range all give the fallback, as does a missing key.
template <typename T>
T parseNumber(const std::string* text, T fallback) {
    if (!text || text->empty())
        return fallback;
    T value{};
    auto result = std::from_chars(text->data(), text->data() + text->size(), value);
    if (result.ec != std::errc() || result.ptr != text->data() + text->size())
        return fallback;
    return value;
}

}  // namespace

UserDefaults* UserDefaults::getInstance() {
    static UserDefaults instance;
    return &instance;
}

std::string UserDefaults::filePath() {
    std::lock_guard<std::mutex> lock(mutex_);
    ensureLoadedLocked();
    return path_;
}

void UserDefaults::reload() {
    std::lock_guard<std::mutex> lock(mutex_);
    // Forces a fresh read; values held only in memory because a write failed are dropped.
    loaded_ = false;
    ensureLoadedLocked();
}

// The store follows the writable folder: when the host (or a test) moves it, the file there is
// the store from then on.
void UserDefaults::ensureLoadedLocked() {
    // Worked out on every access, which is how a moved folder is noticed.
    const std::string path = FileUtils::getInstance()->getWritablePath() + kFileName;
    if (loaded_ && path == path_)
        return;
    loaded_ = true;
    dirty_ = false;
    // Cleared before the new path is read, so settings from the old folder are not carried into
    // the new file.
    values_.clear();
    path_ = path;
    loadLocked();
}

void UserDefaults::loadLocked() {
    blocked_ = false;
    // Recorded edits belong to the earlier load and must not be merged into this file.
    changes_.clear();
    const FileReadResult file = DurableFile::read(path_, kMaxFileBytes);
    switch (file.status) {
        case FileReadResult::Status::Missing:
            return;  // first start
        case FileReadResult::Status::Read:
            if (auto parsed = parseFile(file.data)) {
                values_ = std::move(*parsed);
                return;
            }
            ENGINE_LOG_ERROR("UserDefaults: '%s' is damaged; using defaults", path_.c_str());
            moveAsideLocked("damaged");
            return;
        case FileReadResult::Status::Unreadable:
            // It may well hold the player's settings: play on with defaults, and keep it.
            blocked_ = true;
            ENGINE_LOG_ERROR(
                "UserDefaults: cannot read '%s': %s; using defaults, and the file "
                "is not written over until it can be read",
                path_.c_str(), std::strerror(file.error));
            return;
        case FileReadResult::Status::TooLarge:
            ENGINE_LOG_ERROR(
                "UserDefaults: '%s' is %llu bytes, too large for settings; using "
                "defaults",
                path_.c_str(), static_cast<unsigned long long>(file.size));
            // Once the file is out of the way a new one may be written. If the move failed,
            // writing stays blocked so the large file is not replaced.
            blocked_ = !moveAsideLocked("too-large");
            return;
    }
}

// Returns true only if the file now lies under another name. errno is read straight after the
// failed move, before another call can change it.
bool UserDefaults::moveAsideLocked(const char* tag) {
    const std::string aside = DurableFile::moveAside(path_, tag);
    if (aside.empty()) {
        ENGINE_LOG_ERROR("UserDefaults: cannot move '%s' aside: %s", path_.c_str(),
                         std::strerror(errno));
        return false;
    }
    ENGINE_LOG_WARN("UserDefaults: the file was kept as '%s'", aside.c_str());
    return true;
}

// A file that could not be read is tried again before each write: once it reads, its values
// come back with this session's changes over them.
bool UserDefaults::unblockLocked() {
    const FileReadResult file = DurableFile::read(path_, kMaxFileBytes);
    // Still not usable, so the block stays and the recorded edits are kept for the next try.
    if (file.status == FileReadResult::Status::Unreadable ||
        file.status == FileReadResult::Status::TooLarge)
        return false;
    std::map<std::string, std::string> values;
    // A file that has gone missing meanwhile is no obstacle: the merge then starts from an empty
    // map.
    if (file.isRead()) {
        if (auto parsed = parseFile(file.data)) {
            values = std::move(*parsed);
        } else {
            ENGINE_LOG_ERROR("UserDefaults: '%s' is damaged; keeping this session's values",
                             path_.c_str());
            if (!moveAsideLocked("damaged"))
                return false;
        }
    }
    // An entry with a value sets the key and an empty one erases it. If the file holds volume=5
    // and lang=en and this session set volume to 7, the result is volume=7 and lang=en.
    for (const auto& [key, value] : changes_) {
        if (value)
            values[key] = *value;
        else
            values.erase(key);
    }
    ENGINE_LOG_INFO("UserDefaults: '%s' can be read again", path_.c_str());
    // Replaced only after every step that can fail, so an early return leaves the session's values
    // as they were.
    values_ = std::move(values);
    changes_.clear();
    blocked_ = false;
    return true;
}

bool UserDefaults::writeLocked() {
    // Must come before the text is built, since unblocking may replace values_.
    if (blocked_ && !unblockLocked())
        return false;
    std::string data = kHeader;
    // The map is sorted, so equal settings always produce the same bytes.
    for (const auto& [key, value] : values_) {
        appendEscaped(data, key, true);
        data += '=';
        appendEscaped(data, value, false);
        data += '\n';
    }
    char endLine[64];
    // The hash is taken before the end line is appended, the same range that parseFile() checks.
    // The longest possible line, with a 20-digit count and 16 hex digits, fits the buffer.
    std::snprintf(endLine, sizeof endLine, "END %zu %" PRIx64 "\n", values_.size(),
                  fnv1a(data, data.size()));
    data += endLine;

    int error = 0;
    // On failure dirty_ is left as it was, so after a failed change a repeated set of the same
    // value tries the write again.
    if (!DurableFile::replace(path_, data, &error)) {
        ENGINE_LOG_ERROR("UserDefaults: saving '%s' failed: %s", path_.c_str(),
                         std::strerror(error));
        return false;
    }
    dirty_ = false;
    return true;
}

// The pointer leads into values_, so it is good only while the mutex is held and the map is
// unchanged.
const std::string* UserDefaults::findLocked(const std::string& key) {
    ensureLoadedLocked();
    auto it = values_.find(key);
    return it == values_.end() ? nullptr : &it->second;
}

void UserDefaults::setRawLocked(const std::string& key, std::string value) {
    ensureLoadedLocked();
    if (key.empty()) {
        ENGINE_LOG_WARN("UserDefaults: empty key ignored");
        return;
    }
    auto it = values_.find(key);
    // Setting the value already stored costs no write, unless an earlier write is still
    // outstanding.
    if (it != values_.end() && it->second == value && !dirty_)
        return;
    // Recorded before the write, because writeLocked() may unblock and rebuild values_ from the
    // file plus changes_. The value is copied here since the next step moves it.
    if (blocked_)
        changes_[key] = value;
    values_[key] = std::move(value);
    dirty_ = true;
    // A failure is logged but not reported to the caller; the new value stays in memory.
    writeLocked();
}

bool UserDefaults::getBoolForKey(const std::string& key, bool defaultValue) {
    std::lock_guard<std::mutex> lock(mutex_);
    const std::string* text = findLocked(key);
    if (!text)
        return defaultValue;
    // The digits let a value stored as the int 1 or 0 be read as a bool. Other text, such as "5"
    // or "TRUE", gives the default.
    if (*text == "true" || *text == "1")
        return true;
    if (*text == "false" || *text == "0")
        return false;
    return defaultValue;
}

int UserDefaults::getIntForKey(const std::string& key, int defaultValue) {
    std::lock_guard<std::mutex> lock(mutex_);
    return parseNumber<int>(findLocked(key), defaultValue);
}

float UserDefaults::getFloatForKey(const std::string& key, float defaultValue) {
    std::lock_guard<std::mutex> lock(mutex_);
    return parseNumber<float>(findLocked(key), defaultValue);
}

double UserDefaults::getDoubleForKey(const std::string& key, double defaultValue) {
    std::lock_guard<std::mutex> lock(mutex_);
    return parseNumber<double>(findLocked(key), defaultValue);
}

std::string UserDefaults::getStringForKey(const std::string& key, const std::string& defaultValue) {
    std::lock_guard<std::mutex> lock(mutex_);
    const std::string* text = findLocked(key);
    // Returned as a copy, because a reference into the map could not be used once the lock is
    // released.
    return text ? *text : defaultValue;
}

void UserDefaults::setBoolForKey(const std::string& key, bool value) {
    std::lock_guard<std::mutex> lock(mutex_);
    setRawLocked(key, value ? "true" : "false");
}

void UserDefaults::setIntForKey(const std::string& key, int value) {
    std::lock_guard<std::mutex> lock(mutex_);
    setRawLocked(key, numberText(value));
}

void UserDefaults::setFloatForKey(const std::string& key, float value) {
    std::lock_guard<std::mutex> lock(mutex_);
    // Stored as plain number text: 2.0 is written as "2" and can also be read as an int, while 2.5
    // read as an int gives the default.
    setRawLocked(key, numberText(value));
}

void UserDefaults::setDoubleForKey(const std::string& key, double value) {
    std::lock_guard<std::mutex> lock(mutex_);
    setRawLocked(key, numberText(value));
}

void UserDefaults::setStringForKey(const std::string& key, const std::string& value) {
    std::lock_guard<std::mutex> lock(mutex_);
    setRawLocked(key, value);
}

bool UserDefaults::hasKey(const std::string& key) {
    std::lock_guard<std::mutex> lock(mutex_);
    return findLocked(key) != nullptr;
}

void UserDefaults::removeKey(const std::string& key) {
    std::lock_guard<std::mutex> lock(mutex_);
    ensureLoadedLocked();
    // Removing an absent key changes nothing and writes nothing.
    if (values_.erase(key) > 0) {
        if (blocked_)
            changes_[key] = std::nullopt;
        dirty_ = true;
        writeLocked();
    }
}

bool UserDefaults::flush() {
    std::lock_guard<std::mutex> lock(mutex_);
    ensureLoadedLocked();
    // Writes even when nothing has changed, which also creates a missing file. False means the
    // file is still blocked or the write failed.
    return writeLocked();
}

}  // namespace engine
