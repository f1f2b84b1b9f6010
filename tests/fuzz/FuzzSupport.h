// What the fuzz targets share: a log sink that drops the parsers' complaints (damaged input is
// the normal case here), a check that stops the run on a broken property, and a scratch folder
// for parsers that only read files.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/base/Log.h"
#include "engine/services/FileUtils.h"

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

inline void writeFile(const std::string& path, const uint8_t* data, size_t size) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    FUZZ_CHECK(file != nullptr);
    FUZZ_CHECK(size == 0 || std::fwrite(data, 1, size, file) == size);
    FUZZ_CHECK(std::fclose(file) == 0);
}

}  // namespace fuzz
