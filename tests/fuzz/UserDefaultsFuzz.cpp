// Puts arbitrary bytes where the settings store keeps its file and reloads it. A damaged file is
// moved aside and the store starts empty; a file it accepts must write back to a file that it
// accepts again, byte for byte the same.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/services/UserDefaults.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

std::string readAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Empties the folder but for the store's own file, and tells whether anything was there.
bool removeOthers(const std::string& folder, const std::string& keep) {
    bool found = false;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        if (entry.path().filename() == keep)
            continue;
        found = true;
        std::filesystem::remove_all(entry.path(), ec);
    }
    return found;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::silenceLogs();
    const std::string& folder = fuzz::scratchFolder();
    engine::UserDefaults* store = engine::UserDefaults::getInstance();
    const std::string path = folder + engine::UserDefaults::kFileName;
    removeOthers(folder, "");
    fuzz::writeFile(path, data, size);

    store->reload();
    const bool damaged = removeOthers(folder, engine::UserDefaults::kFileName);
    FUZZ_CHECK(damaged != std::filesystem::exists(path));
    if (damaged) {
        FUZZ_CHECK(!store->hasKey("KEY_MUSIC"));
        return 0;
    }
    // Reading some keys of every type must not disturb the file.
    store->getBoolForKey("KEY_MUSIC", true);
    store->getIntForKey("KEY_BEST", 7);
    store->getFloatForKey("KEY_VOLUME", 0.5f);
    store->getDoubleForKey("KEY_TIME", 1.5);
    store->getStringForKey("KEY_NICKNAME", "");
    FUZZ_CHECK(readAll(path) == std::string(reinterpret_cast<const char*>(data), size));

    FUZZ_CHECK(store->flush());
    const std::string written = readAll(path);
    store->reload();
    FUZZ_CHECK(!removeOthers(folder, engine::UserDefaults::kFileName));
    FUZZ_CHECK(store->flush());
    FUZZ_CHECK(readAll(path) == written);
    return 0;
}
