// File output of the UI-side painters through the run's writers; a failed write is logged,
// counted and recorded, never fatal.
#include "tools/contentgen/ui/AssetSink.h"

#include <cstdio>

#include "tools/contentgen/common/ImageWriter.h"
#include "tools/contentgen/ui/UiCanvas.h"

namespace contentgen::ui {

bool AssetSink::finish(const std::string& relative, bool ok) {
    if (ok) {
        written_.push_back(relative);
    } else {
        ++failures_;
        std::fprintf(stderr, "contentgen: failed to write %s\n", relative.c_str());
    }
    return ok;
}

bool AssetSink::png(const std::string& relative, const UiCanvas& canvas) {
    return finish(relative, savePng(ctx_, relative, canvas.surface()));
}

bool AssetSink::jpeg(const std::string& relative, const UiCanvas& canvas, int quality) {
    return finish(relative, saveJpeg(ctx_, relative, canvas.surface(), quality));
}

bool AssetSink::text(const std::string& relative, const std::string& content) {
    return finish(relative, ctx_.writeText(relative, content));
}

bool AssetSink::binary(const std::string& relative, const std::vector<uint8_t>& bytes) {
    return finish(relative, ctx_.writeBinary(relative, bytes));
}

}  // namespace contentgen::ui
