// The texture cache and its loader threads. The loaders only decode and premultiply; textures
// are made and cached on the main thread, so the cache's map needs no lock.
#include "engine/services/TextureCache.h"

#include <chrono>
#include <memory>

#include "engine/base/Log.h"
#include "engine/base/MainThreadQueue.h"
#include "engine/render/Texture2D.h"
#include "engine/services/FileUtils.h"
#include "engine/services/Image.h"

namespace engine {
namespace {

// Maps keys to textures, holding one reference to each until it is removed. A synchronous load
// decodes and stores within the call. An asynchronous one passes through queue_ to a loader
// thread, which decodes the file and puts a completion in finished_; completions are posted to the
// main thread in request order, where deliver() makes the texture and runs the callback. mutex_
// guards the queue, the counters and finished_, while textures_ belongs to the main thread alone.
struct DecodedPixels {
    std::vector<uint8_t> pixels;
    int width = 0;
    int height = 0;
};

// Runs on the main thread and on loader threads, so it works only on its arguments and a local
// image. On failure out is left untouched.
bool decodeFile(const std::string& fullPath, DecodedPixels& out) {
    Image image;
    if (!image.initWithImageFile(fullPath))
        return false;
    out.width = image.getWidth();
    out.height = image.getHeight();
    out.pixels = image.takeData();
    // The pixel count is the byte count over four: a 2 by 2 picture has 16 bytes and passes 4.
    premultiplyAlpha(out.pixels.data(), out.pixels.size() / 4);
    return true;
}

}  // namespace

TextureCache* TextureCache::getInstance() {
    // The worker posts to the main-thread queue until the destructor joins it at exit: the queue
    // is made first so that it is destroyed last.
    MainThreadQueue::instance();
    static TextureCache instance;
    return &instance;
}

TextureCache::~TextureCache() {
    {
        // Setting the flag under the lock keeps a loader from missing it between its check and its
        // wait. Requests still queued are dropped and their callbacks do not run; a decode in
        // progress is finished before the join returns.
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
        queue_.clear();
    }
    wake_.notify_all();
    for (std::thread& loader : loaders_)
        loader.join();
    // Textures are not released here: at process exit the renderer that owns their handles may
    // already be gone.
}

std::string TextureCache::keyFor(const std::string& path) const {
    return FileUtils::getInstance()->fullPath(path);
}

Texture2D* TextureCache::addImage(const std::string& path) {
    // The resolved path is the key, so different spellings that resolve to the same file share one
    // texture.
    const std::string key = keyFor(path);
    if (key.empty())
        return nullptr;
    if (auto it = textures_.find(key); it != textures_.end())
        return it->second;
    DecodedPixels decoded;
    if (!decodeFile(key, decoded)) {
        ENGINE_LOG_ERROR("TextureCache: cannot load '%s'", path.c_str());
        return nullptr;
    }
    Texture2D* texture = Texture2D::createWithPremultipliedData(std::move(decoded.pixels),
                                                                decoded.width, decoded.height);
    if (!texture)
        return nullptr;
    // This is the cache's own reference; the remove methods release it.
    texture->retain();
    // reloadAllTextures() decodes from this path again.
    texture->setSourcePath(key);
    textures_[key] = texture;
    return texture;
}

Texture2D* TextureCache::addImage(const Image* image, const std::string& key) {
    if (key.empty()) {
        ENGINE_LOG_ERROR("TextureCache: an image needs a key");
        return nullptr;
    }
    // An existing entry wins, and the image passed in is then ignored.
    if (auto it = textures_.find(key); it != textures_.end())
        return it->second;
    Texture2D* texture = Texture2D::createWithImage(image);
    if (!texture)
        return nullptr;
    texture->retain();
    // There is no file to decode again, so the pixels are kept with the texture.
    texture->setKeepsPixelData(true);
    textures_[key] = texture;
    return texture;
}

void TextureCache::addImageAsync(const std::string& path,
                                 std::function<void(Texture2D*)> callback) {
    const std::string key = keyFor(path);
    if (key.empty()) {
        ENGINE_LOG_ERROR("TextureCache: no picture '%s'", path.c_str());
        // Even a failure goes through the queue, so the callback does not run inside this call.
        MainThreadQueue::instance().post([callback = std::move(callback)] {
            if (callback)
                callback(nullptr);
        });
        return;
    }
    // A cached texture is posted at once and takes no order number, so it can arrive before
    // requests made earlier that are still decoding.
    if (auto it = textures_.find(key); it != textures_.end()) {
        Texture2D* texture = it->second;
        texture->retain();  // survives a removal before the drain
        MainThreadQueue::instance().post([texture, callback = std::move(callback)] {
            if (callback)
                callback(texture);
            texture->release();
        });
        return;
    }
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // The number is taken under the same lock as the push, so numbers follow queue order.
        queue_.push_back(Request{key, std::move(callback), nextOrder_++});
        startLoaderLocked();
    }
    wake_.notify_one();
}

// Expects mutex_ to be held. Threads are started by the first request that needs loading, and each
// blocks on the mutex until the caller lets go.
void TextureCache::startLoaderLocked() {
    while (loaders_.size() < size_t(kLoaderThreads))
        loaders_.emplace_back([this] { loaderMain(); });
}

void TextureCache::loaderMain() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
        if (stopping_)
            return;
        Request request = std::move(queue_.front());
        queue_.pop_front();
        // Counted under the same lock as the pop, so a waiter cannot see an empty queue while this
        // request is uncounted.
        ++busy_;
        // Decoding runs unlocked, so new requests and the other loaders are not held up.
        lock.unlock();

        // Copied out now because the request is moved away below.
        const uint64_t order = request.order;
        auto decoded = std::make_shared<DecodedPixels>();
        std::function<void()> completion;
        if (decodeFile(request.key, *decoded)) {
            // std::function needs a copyable callable, so request and pixels sit behind shared
            // pointers. The completion moves their contents out and is good for one run.
            auto shared = std::make_shared<Request>(std::move(request));
            completion = [this, shared, decoded] {
                deliver(std::move(*shared), std::move(decoded->pixels), decoded->width,
                        decoded->height);
            };
        } else {
            ENGINE_LOG_ERROR("TextureCache: cannot decode '%s'", request.key.c_str());
            // A failed decode also needs a completion: without one its number would never come up
            // and all later requests would stay in finished_.
            completion = [callback = std::move(request.callback)] {
                if (callback)
                    callback(nullptr);
            };
        }

        lock.lock();
        // If request 6 is decoded before request 5, it waits here; the loader that finishes 5 then
        // posts both.
        finished_.emplace(order, std::move(completion));
        // Post every completion whose turn has come; a later one waits for those before it.
        while (!finished_.empty() && finished_.begin()->first == nextToPost_) {
            // Posting under the lock keeps two loaders from swapping the order of their
            // completions.
            MainThreadQueue::instance().post(std::move(finished_.begin()->second));
            finished_.erase(finished_.begin());
            ++nextToPost_;
        }
        // Lowered only after posting, so when the queue is empty and no loader is busy, every
        // completion has been posted.
        --busy_;
        if (queue_.empty() && busy_ == 0)
            idle_.notify_all();
    }
}

void TextureCache::deliver(Request request, std::vector<uint8_t> pixels, int width, int height) {
    Texture2D* texture = nullptr;
    if (auto it = textures_.find(request.key); it != textures_.end()) {
        texture = it->second;  // a synchronous load or an earlier request got there first
    } else {
        texture = Texture2D::createWithPremultipliedData(std::move(pixels), width, height);
        if (!texture)
            return;
        // The cache's reference is taken before the callback can see the texture.
        texture->retain();
        texture->setSourcePath(request.key);
        textures_[request.key] = texture;
    }
    if (request.callback)
        request.callback(texture);
}

Texture2D* TextureCache::getTextureForKey(const std::string& key) const {
    // The key is tried as given first, which finds images stored under a caller's own key; only
    // then is it resolved as a file path.
    if (auto it = textures_.find(key); it != textures_.end())
        return it->second;
    if (key.find("://") != std::string::npos)
        return nullptr;
    const std::string full = keyFor(key);
    if (full.empty())
        return nullptr;
    auto it = textures_.find(full);
    return it == textures_.end() ? nullptr : it->second;
}

void TextureCache::removeTexture(Texture2D* texture) {
    if (!texture)
        return;
    for (auto it = textures_.begin(); it != textures_.end(); ++it) {
        if (it->second == texture) {
            // The entry goes before the release, which may destroy the texture, so the map never
            // holds a dead pointer.
            textures_.erase(it);
            texture->release();
            return;
        }
    }
}

void TextureCache::removeTextureForKey(const std::string& key) {
    auto it = textures_.find(key);
    if (it == textures_.end() && key.find("://") == std::string::npos) {
        const std::string full = keyFor(key);
        if (!full.empty())
            it = textures_.find(full);
    }
    if (it == textures_.end())
        return;
    Texture2D* texture = it->second;
    textures_.erase(it);
    texture->release();
}

void TextureCache::removeAllTextures() {
    // Entries are moved out first, so code run by a release sees an empty cache and cannot disturb
    // this loop. The clear() is needed because a moved-from map has no specified contents.
    auto textures = std::move(textures_);
    textures_.clear();
    for (auto& entry : textures)
        entry.second->release();
}

void TextureCache::reloadAllTextures() {
    Texture2D::markAllTexturesLost();
    for (auto& [key, texture] : textures_) {
        // Skips textures that hold their own pixels or have no file to read.
        if (texture->pixelData() || texture->getSourcePath().empty())
            continue;
        DecodedPixels decoded;
        // The new pixels go into the existing texture, so a file whose size has changed since is
        // refused.
        if (!decodeFile(texture->getSourcePath(), decoded) ||
            decoded.width != texture->getPixelsWide() ||
            decoded.height != texture->getPixelsHigh()) {
            ENGINE_LOG_ERROR("TextureCache: cannot reload '%s'", key.c_str());
            continue;
        }
        texture->replacePixelData(std::move(decoded.pixels));
    }
}

bool TextureCache::waitForPendingLoads(double timeoutSeconds) {
    std::unique_lock<std::mutex> lock(mutex_);
    // True means every completion has been posted, not that callbacks have run; the main-thread
    // queue must still be drained. False means the time ran out.
    return idle_.wait_for(lock, std::chrono::duration<double>(timeoutSeconds),
                          [this] { return queue_.empty() && busy_ == 0; });
}

}  // namespace engine
