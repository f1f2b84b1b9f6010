// The bare GL ES 2.0 program a game frame is held against: it draws the pictures one frame of
// the game drew (the same textures at the same corners, in the same order), the least way a
// hand-written program would — nothing invisible, opaque pictures without blending, one draw
// call per run of quads that share a texture and blending.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace bench {

struct ReplayVertex {
    float x, y;
    uint8_t rgba[4];  // premultiplied
    float u, v;
};

struct ReplayQuads {
    uint32_t texture = 0;        // GL name, shared with whoever drew the frame first
    bool opaqueTexture = false;  // every pixel of the texture has full alpha
    uint32_t blendSource = 1, blendDestination = 0x0303;
    std::vector<ReplayVertex>
        vertices;  // four per quad: bottom-left, bottom-right, top-left, top-right
};

class BareGlesReplay {
public:
    // Needs a current GL ES 2.0 context. Drops quads that cannot be seen (zero alpha) and the
    // blending of fully opaque quads of opaque textures.
    bool init(std::vector<ReplayQuads> frame, float designWidth, float designHeight);
    ~BareGlesReplay();
    void drawFrame(int framePixelsWide, int framePixelsHigh);
    size_t drawCalls() const { return runs_.size(); }

private:
    struct Run {
        uint32_t texture;
        bool blend;
        uint32_t src, dst;
        size_t firstQuad, quadCount;
    };
    uint32_t program_ = 0, vertexBuffer_ = 0, indexBuffer_ = 0;
    int mvpLocation_ = -1;
    float designWidth_ = 1, designHeight_ = 1;
    std::vector<ReplayVertex> vertices_;
    std::vector<Run> runs_;
};

}  // namespace bench
