// Several pictures packed into one texture, so that sprites showing any of them share a texture
// and go out in one draw call. Each picture keeps a border of its own edge pixels, so that
// filtering at its edges samples what it would sample from the picture alone.
#pragma once

#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "engine/base/Types.h"

namespace engine {

class Texture2D;

class TextureAtlas : public Ref {
public:
    // Pictures whose pixels are no longer on the CPU side are decoded again from their files;
    // those that cannot be, or do not fit in a square of `maxSide`, are left out. Null when none
    // could be packed.
    static TextureAtlas* create(const std::vector<Texture2D*>& pictures, int maxSide = 2048);
    ~TextureAtlas() override;
    bool init(const std::vector<Texture2D*>& pictures, int maxSide);

    Texture2D* getTexture() const { return texture_.get(); }
    // Where pictures[index] lies in the atlas (pixels, origin top-left); false when it was left
    // out.
    bool getFrame(size_t index, Rect& frame) const;

private:
    RefPtr<Texture2D> texture_;
    std::vector<Rect> frames_;  // empty size: left out
};

}  // namespace engine
