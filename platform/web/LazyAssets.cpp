// Fetching an asset when it is first read. The read that asks for it waits: a loader thread (a
// worker of the page) with a synchronous request, the main thread with the browser's text-mode
// synchronous request, the only one a page's main thread may make for binary data. The file is
// written under a unique name and renamed into place, so two threads asking at once both find a
// whole file.
#include "LazyAssets.h"

#include <emscripten.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/base/Log.h"

namespace {

// clang-format off
// The status of a GET of `url`; on 200 the body is left in *body (malloc'ed) and *length.
EM_JS(int, imFetchSync, (const char* urlText, unsigned char** body, int* length), {
    var url = UTF8ToString(urlText);
    var request = new XMLHttpRequest();
    var page = typeof document !== "undefined";
    try {
        request.open("GET", url, false);
        if (page)
            request.overrideMimeType("text/plain; charset=x-user-defined");
        else
            request.responseType = "arraybuffer";
        request.send(null);
    } catch (e) {
        return 0;
    }
    if (request.status !== 200) return request.status;
    var bytes;
    if (page) {
        var text = request.responseText;
        bytes = new Uint8Array(text.length);
        for (var i = 0; i < text.length; ++i) bytes[i] = text.charCodeAt(i) & 0xff;
    } else {
        bytes = new Uint8Array(request.response);
    }
    var at = _malloc(Math.max(1, bytes.length));
    HEAPU8.set(bytes, at);
    HEAPU32[body >> 2] = at;
    HEAP32[length >> 2] = bytes.length;
    return 200;
});
// clang-format on

}  // namespace

namespace web {

bool LazyAssets::init(const std::string& assetRoot, const std::string& listFile,
                      const std::string& baseUrl) {
    assetRoot_ = assetRoot;
    if (assetRoot_.empty() || assetRoot_.back() != '/')
        assetRoot_ += '/';
    baseUrl_ = baseUrl;
    std::ifstream in(listFile);
    if (!in) {
        ENGINE_LOG_ERROR("web: the list of assets fetched on demand (%s) is missing",
                         listFile.c_str());
        return false;
    }
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (!line.empty())
            paths_.insert(line);
    }
    return true;
}

bool LazyAssets::fetch(const std::string& fullPath) const {
    if (fullPath.compare(0, assetRoot_.size(), assetRoot_) != 0)
        return false;
    const std::string relative = fullPath.substr(assetRoot_.size());
    if (!paths_.count(relative))
        return false;
    unsigned char* body = nullptr;
    int length = 0;
    const int status = imFetchSync((baseUrl_ + relative).c_str(), &body, &length);
    if (status != 200) {
        ENGINE_LOG_ERROR("web: fetching %s%s failed (%s)", baseUrl_.c_str(), relative.c_str(),
                         status ? ("HTTP status " + std::to_string(status)).c_str() : "no answer");
        return false;
    }
    static std::atomic<unsigned> serial{0};
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(fullPath).parent_path(), ec);
    const std::string partial = fullPath + ".part" + std::to_string(serial++);
    std::FILE* file = std::fopen(partial.c_str(), "wb");
    bool ok = file && std::fwrite(body, 1, size_t(length), file) == size_t(length);
    ok = file && std::fclose(file) == 0 && ok;
    std::free(body);
    ok = ok && std::rename(partial.c_str(), fullPath.c_str()) == 0;
    if (!ok) {
        std::remove(partial.c_str());
        ENGINE_LOG_ERROR("web: cannot keep the fetched %s", fullPath.c_str());
    }
    return ok;
}

}  // namespace web
