// Every texture the game loads by path, shared and kept until removed. Asynchronous loads decode
// on two loader threads and hand the texture over on the main thread, through MainThreadQueue,
// during the next frame: once per request, in the order they were asked for, with null for an
// image that is missing or cannot be decoded, so that nobody waits for ever.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

namespace engine {

class Image;
class Texture2D;

class TextureCache {
public:
    static TextureCache* getInstance();
    ~TextureCache();

    // Decodes now; the cached texture (owned by the cache) or null, logged.
    Texture2D* addImage(const std::string& path);
    // Makes a texture of an already decoded image under `key` (a URL, say). The texture keeps its
    // pixels so that it can be restored after a context loss.
    Texture2D* addImage(const Image* image, const std::string& key);
    // `callback` runs on the main thread with the cached texture, or with null (logged) when the
    // image cannot be had. An image already in the cache is handed over at the next drain too,
    // never from inside this call.
    void addImageAsync(const std::string& path, std::function<void(Texture2D*)> callback);

    // `key` is the path given to addImage (asset-relative or full) or the key of an image.
    Texture2D* getTextureForKey(const std::string& key) const;
    void removeTexture(Texture2D* texture);
    void removeTextureForKey(const std::string& key);
    void removeAllTextures();
    size_t getTextureCount() const { return textures_.size(); }

    // After the graphics context was lost: every texture must be uploaded again, and those that
    // had let their pixels go are decoded again from their files.
    void reloadAllTextures();

    // Blocks until every asynchronous load asked for so far has been decoded and its completion
    // posted to MainThreadQueue (the callbacks run at the next drain). False on timeout.
    bool waitForPendingLoads(double timeoutSeconds = 10.0);

    static constexpr int kLoaderThreads = 2;

private:
    TextureCache() = default;

    struct Request {
        std::string key;  // full path
        std::function<void(Texture2D*)> callback;
        uint64_t order = 0;  // completions are posted in this order
    };

    std::string keyFor(const std::string& path) const;
    void startLoaderLocked();
    void loaderMain();
    void deliver(Request request, std::vector<uint8_t> pixels, int width, int height);

    std::unordered_map<std::string, Texture2D*> textures_;  // retained; main thread only

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<Request> queue_;
    size_t busy_ = 0;  // requests taken by a loader and not yet posted
    uint64_t nextOrder_ = 0;
    uint64_t nextToPost_ = 0;
    // Answered requests (a texture or null) waiting for an earlier one to be posted first.
    std::map<uint64_t, std::function<void()>> finished_;
    bool stopping_ = false;
    std::vector<std::thread> loaders_;
};

}  // namespace engine
