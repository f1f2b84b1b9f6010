// Where the UI, font, sound and particle painters put their files: the run's asset root, paths
// relative to it, every write recorded in the run's context (failures too, so the run fails).
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "tools/contentgen/common/Context.h"

namespace contentgen::ui {

class UiCanvas;

class AssetSink {
public:
    explicit AssetSink(Context& ctx) : ctx_(ctx) {}

    bool png(const std::string& relative, const UiCanvas& canvas);
    bool jpeg(const std::string& relative, const UiCanvas& canvas, int quality = 88);
    bool text(const std::string& relative, const std::string& content);
    bool binary(const std::string& relative, const std::vector<uint8_t>& bytes);

    std::filesystem::path fullPath(const std::string& relative) const {
        return ctx_.outRoot() / relative;
    }
    Context& context() const { return ctx_; }
    // Paths this sink wrote, in order; failed writes are counted instead.
    const std::vector<std::string>& written() const { return written_; }
    int failures() const { return failures_; }

private:
    bool finish(const std::string& relative, bool ok);

    Context& ctx_;
    std::vector<std::string> written_;
    int failures_ = 0;
};

}  // namespace contentgen::ui
