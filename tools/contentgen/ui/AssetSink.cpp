// File output of the UI-side generators; failures are logged and counted, never fatal.
#include "ui/AssetSink.h"

#include <cstdio>
#include <fstream>

#include "ui/UiCanvas.h"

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
    return finish(relative, canvas.savePng(fullPath(relative)));
}

bool AssetSink::jpeg(const std::string& relative, const UiCanvas& canvas, int quality) {
    return finish(relative, canvas.saveJpeg(fullPath(relative), quality));
}

bool AssetSink::text(const std::string& relative, const std::string& content) {
    std::vector<uint8_t> bytes(content.begin(), content.end());
    return binary(relative, bytes);
}

bool AssetSink::binary(const std::string& relative, const std::vector<uint8_t>& bytes) {
    std::filesystem::path file = fullPath(relative);
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    if (out)
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
    return finish(relative, static_cast<bool>(out));
}

}  // namespace contentgen::ui
