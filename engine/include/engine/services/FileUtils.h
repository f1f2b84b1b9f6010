// Where the game's files live: the read-only asset root (pictures, fonts, level data) and the
// writable directory (progress, settings, copied sounds). Every asset read goes through here so
// that a path can never climb out of the folders the game owns.
#pragma once

#include <functional>
#include <mutex>
#include <optional>
#include <string>

namespace engine {

class FileUtils {
public:
    static FileUtils* getInstance();

    // The folder asset paths are relative to; stored with a trailing '/'. The default is
    // $IRONMEADOW_ASSETS, else the asset folder generated in the build tree.
    void setAssetRoot(const std::string& root);
    std::string getAssetRoot() const;

    // The absolute path of an asset or writable file, or "" (logged) when the path is refused:
    // a relative path with a ".." part, an absolute path outside both roots, a path holding a NUL
    // byte, or an empty path.
    std::string fullPath(const std::string& path) const;

    // The whole file, or nothing when it is missing, unreadable or refused. `binary` is kept
    // for callers that distinguish text reads; on this platform both give the exact bytes.
    std::optional<std::string> getContents(const std::string& path, bool binary = true) const;
    bool isFileExist(const std::string& path) const;

    // Always ends with '/'. Desktop default: $XDG_DATA_HOME/ironmeadow/ (or
    // ~/.local/share/ironmeadow/), created on first use.
    std::string getWritablePath() const;
    void setWritablePath(const std::string& path);
    // Creates a fresh folder under the system's temporary directory, makes it the writable
    // path and returns it (tests, headless runs). Empty when the folder cannot be made.
    std::string useTemporaryWritablePath();

    // ---- hooks of a host whose files are not all on a local disk (the browser's) ----
    // Asked, from any thread, for an asset that is not on disk: returns true once it has put the
    // file there, false when it has no such file. Without a fetcher a missing asset is missing.
    void setMissingAssetFetcher(std::function<bool(const std::string& fullPath)> fetcher);
    // Told, on the main thread, each time a file of the writable folder has been replaced whole
    // (written, flushed, renamed): a host whose folder lives in memory copies it to storage.
    void setWritableFileListener(std::function<void(const std::string& fullPath)> listener);
    void notifyWritableFileReplaced(const std::string& fullPath) const;

private:
    bool fetchMissingAsset(const std::string& full) const;

    FileUtils();

    mutable std::mutex mutex_;
    std::string assetRoot_;
    mutable std::string writablePath_;  // resolved lazily
    std::function<bool(const std::string&)> fetcher_;
    std::function<void(const std::string&)> writableListener_;
};

}  // namespace engine
