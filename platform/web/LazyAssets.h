// The asset files the page does not download at start (level pictures, mini-game art): the page
// fetches each from the server the first time the game reads it and keeps it in the in-memory
// asset folder from then on. Installed as the engine's fetcher of missing assets.
#pragma once

#include <string>
#include <unordered_set>

namespace web {

class LazyAssets {
public:
    // `listFile` names one asset-relative path a line; `baseUrl` is where those paths are served
    // ("assets/"). False (logged) when the list cannot be read.
    bool init(const std::string& assetRoot, const std::string& listFile,
              const std::string& baseUrl);
    // FileUtils' fetcher: any thread. True once `fullPath` is in the asset folder.
    bool fetch(const std::string& fullPath) const;
    size_t size() const { return paths_.size(); }

private:
    std::string assetRoot_;  // ends with '/'
    std::string baseUrl_;
    std::unordered_set<std::string> paths_;  // asset-relative; never changed after init
};

}  // namespace web
