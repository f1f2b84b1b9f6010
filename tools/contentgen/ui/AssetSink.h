// Where the UI, font, sound and particle generators put their files: one asset root, paths
// relative to it, every written path remembered so the run can list what it made.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace contentgen::ui {

class UiCanvas;

class AssetSink {
public:
    explicit AssetSink(std::filesystem::path root) : root_(std::move(root)) {}

    bool png(const std::string& relative, const UiCanvas& canvas);
    bool jpeg(const std::string& relative, const UiCanvas& canvas, int quality = 88);
    bool text(const std::string& relative, const std::string& content);
    bool binary(const std::string& relative, const std::vector<uint8_t>& bytes);

    std::filesystem::path fullPath(const std::string& relative) const { return root_ / relative; }
    const std::filesystem::path& root() const { return root_; }
    // Paths written so far, in order; a failed write is counted but not listed.
    const std::vector<std::string>& written() const { return written_; }
    int failures() const { return failures_; }

private:
    bool finish(const std::string& relative, bool ok);

    std::filesystem::path root_;
    std::vector<std::string> written_;
    int failures_ = 0;
};

}  // namespace contentgen::ui
