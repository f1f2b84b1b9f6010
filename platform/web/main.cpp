// ironmeadow for the browser: the page's entry. The assets needed to reach the title menu are in
// the in-memory asset folder when this runs (the page's preloaded package); the rest come when
// first read. The progress is read back from the browser's storage before the game starts.
#include <emscripten.h>

#include <cstdio>

#include "LazyAssets.h"
#include "WebHost.h"
#include "WritableStorage.h"
#include "engine/base/Log.h"
#include "engine/services/FileUtils.h"

namespace {

constexpr const char* kAssetRoot = "/assets/";
constexpr const char* kWritableFolder = "/data";
constexpr const char* kLazyList = "/web/lazy-assets.txt";
constexpr const char* kLazyBaseUrl = "assets/";

web::LazyAssets& lazyAssets() {
    static web::LazyAssets assets;
    return assets;
}

void startGame() {
    engine::FileUtils* files = engine::FileUtils::getInstance();
    files->setWritablePath(kWritableFolder);
    files->setWritableFileListener([](const std::string&) { web::WritableStorage::save(); });
    if (!web::WebHost::instance().start())
        EM_ASM({ Module.ironmeadowFailed&& Module.ironmeadowFailed(); });
}

}  // namespace

int main() {
    engine::FileUtils* files = engine::FileUtils::getInstance();
    files->setAssetRoot(kAssetRoot);
    if (lazyAssets().init(kAssetRoot, kLazyList, kLazyBaseUrl))
        files->setMissingAssetFetcher(
            [](const std::string& fullPath) { return lazyAssets().fetch(fullPath); });
    web::WritableStorage::open(kWritableFolder, startGame);
    return 0;
}
