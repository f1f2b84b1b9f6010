// Asset and writable-file access with the path rules that keep reads inside the game's folders.
#include "engine/services/FileUtils.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "engine/base/Log.h"

#ifndef IRONMEADOW_DEFAULT_ASSET_ROOT
// Used when IRONMEADOW_ASSETS is unset or empty. Being relative, it is resolved against the
// working directory when the instance is constructed.
#define IRONMEADOW_DEFAULT_ASSET_ROOT "assets"
#endif

namespace engine {
namespace fs = std::filesystem;

namespace {

std::string withTrailingSlash(std::string path) {
    if (path.empty() || path.back() != '/')
        path.push_back('/');
    return path;
}

// Absolute, lexically normal, with a trailing '/'.
std::string normalizedFolder(const std::string& folder) {
    // An empty folder stays empty: isInside lets nothing match it, and getWritablePath takes it to
    // mean that no folder has been chosen yet.
    if (folder.empty())
        return "";
    std::error_code ec;
    fs::path p = fs::absolute(fs::path(folder), ec);
    if (ec)
        p = fs::path(folder);
    return withTrailingSlash(p.lexically_normal().string());
}

// Compares whole components, so "a/../b" is caught while a file named "a..b" passes.
bool hasParentComponent(const std::string& path) {
    for (const auto& part : fs::path(path)) {
        if (part == "..")
            return true;
    }
    return false;
}

// Both arguments must already be normalized, and the folder must end in '/'. That slash keeps
// "/game/assets2/x" from matching "/game/assets/". The folder itself does not count as inside.
bool isInside(const std::string& path, const std::string& folder) {
    return !folder.empty() && path.size() > folder.size() &&
           path.compare(0, folder.size(), folder) == 0;
}

std::string defaultWritablePath() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    std::string base;
    // A relative XDG_DATA_HOME is ignored, as the XDG rules ask. With HOME=/home/player and no XDG
    // value the result is "/home/player/.local/share/ironmeadow/".
    if (xdg && xdg[0] == '/') {
        base = xdg;
    } else {
        const char* home = std::getenv("HOME");
        base = std::string(home && home[0] ? home : "/tmp") + "/.local/share";
    }
    return withTrailingSlash(base) + "ironmeadow/";
}

}  // namespace

FileUtils* FileUtils::getInstance() {
    static FileUtils instance;
    return &instance;
}

FileUtils::FileUtils() {
    const char* env = std::getenv("IRONMEADOW_ASSETS");
    assetRoot_ = normalizedFolder(env && env[0] ? env : IRONMEADOW_DEFAULT_ASSET_ROOT);
}

void FileUtils::setAssetRoot(const std::string& root) {
    std::lock_guard<std::mutex> lock(mutex_);
    assetRoot_ = normalizedFolder(root);
}

std::string FileUtils::getAssetRoot() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return assetRoot_;
}

// Returns the path to open, or an empty string for a refusal, which callers must check. The two
// folder getters take mutex_ themselves and it is not recursive, so this must not be called with
// the lock held.
std::string FileUtils::fullPath(const std::string& path) const {
    if (path.empty()) {
        ENGINE_LOG_WARN("FileUtils: empty path refused");
        return "";
    }
    // The system stops reading a name at a NUL, so "..\0" would pass the checks below as a plain
    // name and still open the parent of the root.
    if (path.find('\0') != std::string::npos) {
        ENGINE_LOG_WARN("FileUtils: path with a NUL byte refused");
        return "";
    }
    if (path[0] != '/') {
        // Any ".." is refused before normalizing, even in "ui/../a.png", which would stay under
        // the root. "ui/./a.png" is accepted and becomes "ui/a.png" below the root.
        if (hasParentComponent(path)) {
            ENGINE_LOG_WARN("FileUtils: path '%s' climbs out of the asset root, refused",
                            path.c_str());
            return "";
        }
        return getAssetRoot() + fs::path(path).lexically_normal().string();
    }
    // The ".." parts are folded away before the comparison; otherwise "/game/assets/../secret"
    // would match the prefix "/game/assets/".
    const std::string normal = fs::path(path).lexically_normal().string();
    const std::string assets = getAssetRoot();
    const std::string writable = getWritablePath();
    if (isInside(normal, assets) || isInside(normal, writable))
        return normal;
    ENGINE_LOG_WARN("FileUtils: '%s' is outside the asset root and the writable folder, refused",
                    path.c_str());
    return "";
}

std::optional<std::string> FileUtils::getContents(const std::string& path, bool binary) const {
    (void)binary;  // POSIX reads text and binary alike
    const std::string full = fullPath(path);
    if (full.empty())
        return std::nullopt;
    std::FILE* file = std::fopen(full.c_str(), "rb");
    // errno must be read straight after the failed fopen, before another call can change it. Only
    // a file that does not exist is worth fetching; a permission error, for instance, goes
    // straight to the nullopt below.
    if (!file && errno == ENOENT && fetchMissingAsset(full))
        file = std::fopen(full.c_str(), "rb");
    if (!file)
        return std::nullopt;
    std::string data;
    struct stat info;
    // The size is only a hint to avoid regrowing the string. The loop below reads until fread
    // returns nothing, so a file that changes length meanwhile is still read to its end.
    if (fstat(fileno(file), &info) == 0 && info.st_size > 0)
        data.reserve(size_t(info.st_size));
    char buffer[64 * 1024];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0)
        data.append(buffer, n);
    // fread returns 0 both at the end and on an error, so ferror tells them apart, and it has to
    // be asked before fclose. An empty file gives an empty string, not nullopt.
    const bool failed = std::ferror(file) != 0;
    std::fclose(file);
    if (failed) {
        ENGINE_LOG_ERROR("FileUtils: reading '%s' failed", full.c_str());
        return std::nullopt;
    }
    return data;
}

// May do more than look: when no regular file is there, the fetcher is called and its answer
// becomes the result.
bool FileUtils::isFileExist(const std::string& path) const {
    const std::string full = fullPath(path);
    if (full.empty())
        return false;
    std::error_code ec;
    return fs::is_regular_file(full, ec) || fetchMissingAsset(full);
}

std::string FileUtils::getWritablePath() const {
    std::lock_guard<std::mutex> lock(mutex_);
    // The default folder is worked out and created on first use, unless setWritablePath has
    // already set one. If creation fails, the path is kept and returned all the same, so the error
    // is logged once rather than on each call.
    if (writablePath_.empty()) {
        writablePath_ = normalizedFolder(defaultWritablePath());
        std::error_code ec;
        fs::create_directories(writablePath_, ec);
        if (ec) {
            ENGINE_LOG_ERROR("FileUtils: cannot create the writable folder '%s': %s",
                             writablePath_.c_str(), ec.message().c_str());
        }
    }
    return writablePath_;
}

void FileUtils::setWritablePath(const std::string& path) {
    std::lock_guard<std::mutex> lock(mutex_);
    // An empty path clears the choice, and the next getWritablePath falls back to the default
    // folder.
    writablePath_ = normalizedFolder(path);
    if (writablePath_.empty())
        return;
    std::error_code ec;
    fs::create_directories(writablePath_, ec);
}

std::string FileUtils::useTemporaryWritablePath() {
    std::error_code ec;
    fs::path base = fs::temp_directory_path(ec);
    if (ec)
        base = "/tmp";
    std::string pattern = (base / "ironmeadow-XXXXXX").string();
    // mkdtemp replaces the XXXXXX in place, so after success the pattern holds the name of the new
    // folder. On failure the previous writable path stays in force.
    if (!mkdtemp(pattern.data())) {
        ENGINE_LOG_ERROR("FileUtils: cannot create a temporary folder under '%s'",
                         base.string().c_str());
        return "";
    }
    setWritablePath(pattern);
    return getWritablePath();
}

void FileUtils::setMissingAssetFetcher(std::function<bool(const std::string&)> fetcher) {
    std::lock_guard<std::mutex> lock(mutex_);
    fetcher_ = std::move(fetcher);
}

bool FileUtils::fetchMissingAsset(const std::string& full) const {
    std::function<bool(const std::string&)> fetcher;
    std::string assets;
    {
        // The fetcher is copied under the lock but called after its release, so it may use
        // FileUtils itself without deadlocking. Paths outside the asset root, such as those in a
        // separate writable folder, are not passed to it.
        std::lock_guard<std::mutex> lock(mutex_);
        fetcher = fetcher_;
        assets = assetRoot_;
    }
    return fetcher && isInside(full, assets) && fetcher(full);
}

void FileUtils::setWritableFileListener(std::function<void(const std::string&)> listener) {
    std::lock_guard<std::mutex> lock(mutex_);
    writableListener_ = std::move(listener);
}

void FileUtils::notifyWritableFileReplaced(const std::string& fullPath) const {
    std::function<void(const std::string&)> listener;
    {
        // Copied and then called unlocked, for the same reason as in fetchMissingAsset.
        std::lock_guard<std::mutex> lock(mutex_);
        listener = writableListener_;
    }
    if (listener)
        listener(fullPath);
}

}  // namespace engine
