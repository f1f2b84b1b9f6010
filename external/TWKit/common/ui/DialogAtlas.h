// The pictures of one dialog packed into one texture when the dialog is built, so that its
// sprites and button backgrounds share draw calls instead of each picture breaking the batch
// (between its labels' font pages). A picture that cannot be packed is drawn from its own texture.
#pragma once

#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "engine/base/Types.h"

namespace engine {
class NinePatchSprite;
class Node;
class Sprite;
class Texture2D;
class TextureAtlas;
}  // namespace engine

namespace tw {

class DialogAtlas : public engine::Ref {
public:
    // Reads `files` through the texture cache and packs those it can have; never null.
    static DialogAtlas* create(const std::vector<std::string>& files);
    ~DialogAtlas() override;
    bool init(const std::vector<std::string>& files);

    // A sprite or a nine-patch (default insets) showing `file`: from the atlas when the file was
    // packed, else from the file's own texture; null (logged) when the picture cannot be loaded.
    engine::Sprite* createSprite(const std::string& file) const;
    engine::NinePatchSprite* createNinePatch(const std::string& file) const;

    // ---- inspection: tests ----
    // Whether `node` (a sprite or a nine-patch) shows the picture of `file`.
    bool shows(const engine::Node* node, const std::string& file) const;
    engine::Texture2D* getTexture() const;

private:
    bool frameOf(const std::string& file, engine::Rect& frame) const;

    engine::RefPtr<engine::TextureAtlas> atlas_;  // null when nothing could be packed
    std::vector<std::string> files_;              // in the order they were packed
};

}  // namespace tw
