// What the fuzz targets share: a log sink that drops the parsers' complaints (damaged input is
// the normal case here), a check that stops the run on a broken property, and a scratch folder
// for parsers that only read files.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/services/FileUtils.h"
#include "engine/services/Image.h"

namespace fuzz {

inline void silenceLogs() {
    static const bool done = [] {
        engine::setLogSink([](engine::LogLevel, const std::string&) {});
        return true;
    }();
    (void)done;
}

// A broken property is a finding like a crash: abort so libFuzzer keeps the input.
#define FUZZ_CHECK(cond)                                                                        \
    do {                                                                                        \
        if (!(cond)) {                                                                          \
            std::fprintf(stderr, "fuzz check failed: %s (%s:%d)\n", #cond, __FILE__, __LINE__); \
            std::abort();                                                                       \
        }                                                                                       \
    } while (0)

// The writable folder of this process, made once under the temporary directory and removed at
// exit. Pointing TMPDIR at a memory file system keeps file-based targets fast.
inline const std::string& scratchFolder() {
    static const std::string folder = [] {
        std::string path = engine::FileUtils::getInstance()->useTemporaryWritablePath();
        FUZZ_CHECK(!path.empty());
        static const std::string removeAtExit = path;
        std::atexit([] {
            std::error_code ec;
            std::filesystem::remove_all(removeAtExit, ec);
        });
        return path;
    }();
    return folder;
}

// An asset root of this process under the scratch folder, made the engine's asset root once:
// the target writes the file under test there, and the small pictures its reader needs.
inline const std::string& scratchAssets() {
    static const std::string root = [] {
        const std::string path = scratchFolder() + "assets/";
        std::error_code ec;
        std::filesystem::create_directories(path, ec);
        FUZZ_CHECK(!ec);
        engine::FileUtils::getInstance()->setAssetRoot(path);
        return path;
    }();
    return root;
}

inline void writeFile(const std::string& path, const uint8_t* data, size_t size) {
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
    std::FILE* file = std::fopen(path.c_str(), "wb");
    FUZZ_CHECK(file != nullptr);
    FUZZ_CHECK(size == 0 || std::fwrite(data, 1, size, file) == size);
    FUZZ_CHECK(std::fclose(file) == 0);
}

// A small opaque picture at `asset` (relative to scratchAssets()), for readers that put sprites up.
inline void writePicture(const std::string& asset) {
    const std::string path = scratchAssets() + asset;
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
    engine::Image* image = engine::Image::create();
    FUZZ_CHECK(image && image->initWithRawData(std::vector<uint8_t>(8 * 8 * 4, 200), 8, 8));
    FUZZ_CHECK(image->saveToPng(path));
}

}  // namespace fuzz
