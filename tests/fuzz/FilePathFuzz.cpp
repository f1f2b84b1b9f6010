// Feeds arbitrary names to the file utilities' path check. Names come out of files (font pages,
// particle textures) and from the host; whatever they say, an accepted path must stay inside the
// asset root or the writable folder once its "." and ".." parts are resolved.
#include <cstdint>
#include <filesystem>
#include <string>

#include "tests/fuzz/FuzzSupport.h"

namespace {

bool within(const std::string& path, const std::string& folder) {
    return path.size() >= folder.size() && path.compare(0, folder.size(), folder) == 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::silenceLogs();
    engine::FileUtils* files = engine::FileUtils::getInstance();
    static const bool rooted = [files] {
        files->setAssetRoot("/fuzz/assets");
        files->setWritablePath(fuzz::scratchFolder());
        return true;
    }();
    (void)rooted;

    const std::string name(reinterpret_cast<const char*>(data), size);
    const std::string full = files->fullPath(name);
    if (full.empty())
        return 0;
    FUZZ_CHECK(full[0] == '/');
    // Only the part before a NUL reaches the system.
    const std::string opened = full.substr(0, full.find('\0'));
    const std::string resolved = (std::filesystem::path(opened) / "").lexically_normal().string();
    FUZZ_CHECK(within(resolved, files->getAssetRoot()) ||
               within(resolved, files->getWritablePath()));
    return 0;
}
