// Run-wide state of the generator.
#include "tools/contentgen/common/Context.h"

#include <cstdio>
#include <fstream>
#include <system_error>

namespace contentgen {

// Turns root-relative names into files and keeps the tally of the run. Text goes through
// writeBinary, which has prepare make the folders, writes the bytes and reports the outcome to
// recordWrite. One mutex guards the written list, the failure count and the progress lines, so
// workers can report at once.
Context::Context(std::filesystem::path outRoot, uint32_t seed)
    : outRoot_(std::move(outRoot)), seed_(seed) {}

Rng Context::rng(std::string_view stream) const {
    // Each call builds a new generator, so asking for the same stream again starts its numbers
    // over.
    return Rng(seed_, Rng::hash(stream));
}

std::filesystem::path Context::prepare(const std::string& relative) const {
    std::filesystem::path full = outRoot_ / relative;
    std::error_code ec;
    // An error is not reported here; it shows when writeBinary cannot open the file and records a
    // failure.
    std::filesystem::create_directories(full.parent_path(), ec);
    return full;
}

bool Context::writeText(const std::string& relative, const std::string& content) {
    std::vector<uint8_t> bytes(content.begin(), content.end());
    return writeBinary(relative, bytes);
}

bool Context::writeBinary(const std::string& relative, const std::vector<uint8_t>& bytes) {
    std::filesystem::path full = prepare(relative);
    std::ofstream out(full, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    bool ok = static_cast<bool>(out);
    // Call this without holding mutex_, which recordWrite locks itself and which is not recursive.
    recordWrite(relative, ok);
    return ok;
}

void Context::recordWrite(const std::string& relative, bool ok) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (ok) {
        written_.push_back(relative);
    } else {
        ++failures_;
        std::fprintf(stderr, "contentgen: could not write %s\n", relative.c_str());
    }
}

std::vector<std::string> Context::writtenPaths() const {
    std::lock_guard<std::mutex> lock(mutex_);
    // Returns a copy made under the lock, so the caller can walk it while workers add more.
    return written_;
}

int Context::failures() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return failures_;
}

bool Context::wants(std::string_view part) const {
    return only_.empty() || only_.count(std::string(part)) > 0;
}

void Context::progress(const std::string& line) const {
    std::lock_guard<std::mutex> lock(mutex_);
    std::fprintf(stdout, "contentgen: %s\n", line.c_str());
    std::fflush(stdout);
}

}  // namespace contentgen
