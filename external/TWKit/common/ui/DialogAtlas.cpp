// A dialog's pictures in one texture: the engine's atlas over the texture cache's pictures.
#include "external/TWKit/common/ui/DialogAtlas.h"

#include <algorithm>

#include "engine/nodes/NinePatchSprite.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureAtlas.h"
#include "engine/services/FileUtils.h"
#include "engine/services/TextureCache.h"

using namespace engine;

namespace tw {

DialogAtlas* DialogAtlas::create(const std::vector<std::string>& files) {
    return createWith<DialogAtlas>([&](DialogAtlas* a) { return a->init(files); });
}

DialogAtlas::~DialogAtlas() = default;

bool DialogAtlas::init(const std::vector<std::string>& files) {
    std::vector<Texture2D*> pictures;
    for (const std::string& file : files) {
        if (std::find(files_.begin(), files_.end(), file) != files_.end())
            continue;
        // A missing picture is left to the sprite that asks for it, which says so.
        Texture2D* picture = FileUtils::getInstance()->isFileExist(file)
                                 ? TextureCache::getInstance()->addImage(file)
                                 : nullptr;
        if (!picture)
            continue;
        files_.push_back(file);
        pictures.push_back(picture);
    }
    if (!pictures.empty()) {
        atlas_ = TextureAtlas::create(pictures);
    }
    return true;
}

bool DialogAtlas::frameOf(const std::string& file, Rect& frame) const {
    if (!atlas_)
        return false;
    const auto at = std::find(files_.begin(), files_.end(), file);
    return at != files_.end() && atlas_->getFrame(size_t(at - files_.begin()), frame);
}

Sprite* DialogAtlas::createSprite(const std::string& file) const {
    Rect frame;
    if (frameOf(file, frame))
        return Sprite::createWithTexture(atlas_->getTexture(), frame);
    return Sprite::create(file);
}

NinePatchSprite* DialogAtlas::createNinePatch(const std::string& file) const {
    Rect frame;
    if (frameOf(file, frame))
        return NinePatchSprite::createWithTexture(atlas_->getTexture(), frame, Rect());
    return NinePatchSprite::create(file, Rect());
}

bool DialogAtlas::shows(const Node* node, const std::string& file) const {
    Texture2D* texture = nullptr;
    Rect rect;
    if (const auto* sprite = dynamic_cast<const Sprite*>(node)) {
        texture = sprite->getTexture();
        rect = sprite->getTextureRect();
    } else if (const auto* patch = dynamic_cast<const NinePatchSprite*>(node)) {
        texture = patch->getTexture();
        rect = patch->getTextureRect();
    }
    if (!texture)
        return false;
    Rect frame;
    if (frameOf(file, frame))
        return texture == atlas_->getTexture() && rect == frame;
    return texture == TextureCache::getInstance()->getTextureForKey(file);
}

Texture2D* DialogAtlas::getTexture() const {
    return atlas_ ? atlas_->getTexture() : nullptr;
}

}  // namespace tw
