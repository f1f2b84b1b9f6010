// The state one generator run shares between its parts: where the asset root is, the seed every
// random stream comes from, which parts to make, and a thread-safe record of written files and
// progress lines.
#pragma once

#include <cstdint>
#include <filesystem>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "tools/contentgen/common/Rng.h"

namespace contentgen {

class Context {
public:
    Context(std::filesystem::path outRoot, uint32_t seed);

    const std::filesystem::path& outRoot() const { return outRoot_; }
    uint32_t seed() const { return seed_; }
    // A generator for one named stream ("level/7", "map"): same seed and name, same numbers.
    Rng rng(std::string_view stream) const;

    // Absolute path of an asset-root relative path; creates the parent folders.
    std::filesystem::path prepare(const std::string& relative) const;
    bool writeText(const std::string& relative, const std::string& content);
    bool writeBinary(const std::string& relative, const std::vector<uint8_t>& bytes);
    // Remembers a written asset (writers call it; thread-safe) and counts failures.
    void recordWrite(const std::string& relative, bool ok);
    std::vector<std::string> writtenPaths() const;
    int failures() const;

    // Parts to make: empty set means everything. Names: "levels", "map", "ui", "fonts",
    // "sounds", "particles", "legal".
    void setOnly(std::set<std::string> parts) { only_ = std::move(parts); }
    bool wants(std::string_view part) const;
    // Restrict level generation to some level numbers (tests); empty means 1..30.
    void setLevels(std::vector<int> levels) { levels_ = std::move(levels); }
    const std::vector<int>& levels() const { return levels_; }

    void setContactSheetDir(std::filesystem::path dir) { contactSheetDir_ = std::move(dir); }
    const std::optional<std::filesystem::path>& contactSheetDir() const { return contactSheetDir_; }

    // Worker threads for parallel parts (the build machine has two cores).
    int threads() const { return threads_; }
    void setThreads(int n) { threads_ = n < 1 ? 1 : n; }

    // One progress line on stdout, whole even when workers print at once.
    void progress(const std::string& line) const;

private:
    std::filesystem::path outRoot_;
    uint32_t seed_;
    std::set<std::string> only_;
    std::vector<int> levels_;
    std::optional<std::filesystem::path> contactSheetDir_;
    int threads_ = 2;
    mutable std::mutex mutex_;
    std::vector<std::string> written_;
    int failures_ = 0;
};

}  // namespace contentgen
