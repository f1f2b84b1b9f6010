// The SDL_Renderer sprite loop.
#include "bench/reference/SdlRendererSprites.h"

#include <SDL.h>

#include <cstring>

namespace bench {

// Draws the moving sprites through SDL's renderer in a hidden window of its own. Setup gives the
// driver and batching hints before creating the renderer, because SDL reads them then, and
// afterwards checks which renderer it got. It goes on to upload the picture and choose blending
// and filtering. Each frame advances the caller's movers and queues one copy per sprite, then
// flushes the queue. Drawing requires that setup returned true.
bool SdlRendererSprites::init(const std::vector<uint8_t>& pixels, int width, int height,
                              std::string& error) {
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengles2");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    window_ = SDL_CreateWindow("sdl-renderer", 0, 0, kFrameWidth, kFrameHeight, SDL_WINDOW_HIDDEN);
    renderer_ = window_ ? SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED) : nullptr;
    if (!renderer_) {
        error = std::string("no SDL renderer: ") + SDL_GetError();
        return false;
    }
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer_, &info) != 0 || std::strcmp(info.name, "opengles2") != 0 ||
        (info.flags & SDL_RENDERER_SOFTWARE) || !(info.flags & SDL_RENDERER_ACCELERATED)) {
        error = std::string("SDL made the renderer \"") + info.name + "\", not opengles2";
        return false;
    }
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC,
                                 width, height);
    if (!texture_) {
        error = std::string("no SDL texture: ") + SDL_GetError();
        return false;
    }
    SDL_UpdateTexture(texture_, nullptr, pixels.data(), width * 4);
    // The pixels are premultiplied, as the engine's are: blend them the same way.
    const SDL_BlendMode premultiplied = SDL_ComposeCustomBlendMode(
        SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
        SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
    if (SDL_SetTextureBlendMode(texture_, premultiplied) != 0)
        SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture_, SDL_ScaleModeLinear);
    return true;
}

// Goes in reverse order of creation, since the texture belongs to the renderer and the renderer to
// the window. The checks allow for a setup that stopped part way.
SdlRendererSprites::~SdlRendererSprites() {
    if (texture_)
        SDL_DestroyTexture(texture_);
    if (renderer_)
        SDL_DestroyRenderer(renderer_);
    if (window_)
        SDL_DestroyWindow(window_);
}

void SdlRendererSprites::drawFrame(std::vector<Mover>& movers, bool turning) {
    // About the same background as the GL loop's 0.1, 0.1, 0.2: 25 / 255 is 0.098 and 50 / 255 is
    // 0.196.
    SDL_SetRenderDrawColor(renderer_, 25, 25, 50, 255);
    SDL_RenderClear(renderer_);
    // SDL's y runs down: mirror so the picture matches the other sides'.
    for (Mover& m : movers) {
        if (!turning) {
            m.step();
            // The rectangle starts at its top edge, so the sprite's height is taken off as well: y
            // = 0 gives 1024 - 0 - 32 = 992, resting on the bottom.
            const SDL_FRect r{m.x, float(kFrameHeight) - m.y - kSpriteSize, float(kSpriteSize),
                              float(kSpriteSize)};
            SDL_RenderCopyF(renderer_, texture_, nullptr, &r);
            continue;
        }
        m.stepTurning();
        const float size = kSpriteSize * m.scale;
        // Scaling is about the centre, so the centre is found from the unscaled size: y = 0 puts
        // it at 1024 - 16 = 1008 whatever the scale.
        const float cx = m.x + kSpriteSize / 2.0f,
                    cy = float(kFrameHeight) - m.y - kSpriteSize / 2.0f;
        const SDL_FRect r{cx - size / 2, cy - size / 2, size, size};
        // SDL turns clockwise for positive angles, so the angle needs no change of sign. The null
        // centre means the middle of the rectangle.
        SDL_RenderCopyExF(renderer_, texture_, nullptr, &r, m.degrees, nullptr, SDL_FLIP_NONE);
    }
    // With batching on, copies are only queued until something flushes them; this puts their
    // submission inside the frame.
    SDL_RenderFlush(renderer_);
}

}  // namespace bench
