// Downloads through the engine's HTTP client; the sprite holds itself while a response is
// outstanding, so it may leave the scene before the picture comes.
#include "external/TWKit/common/social/UrlSprite.h"

#include "engine/base/Log.h"
#include "engine/render/Texture2D.h"
#include "engine/services/HttpClient.h"
#include "engine/services/Image.h"
#include "engine/services/TextureCache.h"

namespace tw {

UrlSprite* UrlSprite::create() {
    return engine::createWith<UrlSprite>([](UrlSprite* s) { return s->init(); });
}

UrlSprite::~UrlSprite() {
    dropCallback();
}

void UrlSprite::setOnLoadCallback(engine::Ref* target, Selector selector) {
    selector_ = std::move(selector);
    target_ = target;
}

void UrlSprite::dropCallback() {
    selector_ = nullptr;
    target_ = nullptr;
}

void UrlSprite::cleanup() {
    dropCallback();
    Sprite::cleanup();
}

void UrlSprite::show(engine::Texture2D* texture) {
    setTexture(texture);
    setTextureRect(
        engine::Rect(0, 0, float(texture->getPixelsWide()), float(texture->getPixelsHigh())));
    if (selector_) {
        // The callback may replace itself or drop this sprite's last other reference.
        Selector selector = selector_;
        const engine::RefPtr<UrlSprite> keep(this);
        selector(this);
    }
}

void UrlSprite::load(const std::string& url) {
    auto* cache = engine::TextureCache::getInstance();
    if (engine::Texture2D* cached = cache->getTextureForKey(url)) {
        show(cached);
        return;
    }
    // Held until the answer, released by hand in it: an unanswered request is dropped on the
    // client's own thread at shutdown, where a scoped hold would be released off this thread.
    retain();
    engine::HttpClient::getInstance()->get(url, [this, url](const engine::HttpResponse& response) {
        if (!response.succeeded) {
            ENGINE_LOG_WARN("UrlSprite: download failed (%s)", response.error.c_str());
        } else {
            engine::Image image;
            const auto* bytes = reinterpret_cast<const uint8_t*>(response.body.data());
            if (!image.initWithImageData(bytes, response.body.size())) {
                ENGINE_LOG_WARN("UrlSprite: the download is no picture (%s)",
                                image.getLastError().c_str());
            } else if (engine::Texture2D* texture =
                           engine::TextureCache::getInstance()->addImage(&image, url)) {
                show(texture);
            }
        }
        release();
    });
}

}  // namespace tw
