// A sprite whose picture is downloaded: empty until the picture has arrived, then showing it
// whole. Pictures are kept in the texture cache under their URL, so a second sprite for the same
// URL shows it at once, without a download.
#pragma once

#include <functional>
#include <string>

#include "engine/base/RefPtr.h"
#include "engine/nodes/Sprite.h"

namespace tw {

class UrlSprite : public engine::Sprite {
public:
    using Selector = std::function<void(engine::Ref* sprite)>;

    static UrlSprite* create();
    ~UrlSprite() override;

    // Called with the sprite once its picture shows. The target is retained until the sprite is
    // cleaned up or destroyed (a parent that listens to its own child is no reference cycle).
    void setOnLoadCallback(engine::Ref* target, Selector selector);
    template <typename T>
    void setOnLoadCallback(T* target, void (T::*selector)(engine::Ref*)) {
        setOnLoadCallback(target, [target, selector](engine::Ref* s) { (target->*selector)(s); });
    }

    // From the cache at once, else over HTTP(S); the response is handled on the rendering
    // thread. A failed download or a body that is no picture leaves the sprite empty, logged,
    // and calls nobody.
    void load(const std::string& url);

    void cleanup() override;

private:
    void show(engine::Texture2D* texture);
    void dropCallback();

    engine::RefPtr<engine::Ref> target_;
    Selector selector_;
};

}  // namespace tw
