// The other reference: SDL2's own 2D renderer drawing the same sprites, on its GL ES 2.0 back
// end with its command batching on (naming a driver turns batching off unless it is asked for)
// and the same linear filtering as the engine. The renderer SDL made is checked, so a silent
// fall-back to the software renderer cannot pass for a result.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "bench/reference/SpriteWorkload.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;

namespace bench {

class SdlRendererSprites {
public:
    // Opens its own hidden window of the frame's size; false (with `error` set) when SDL gives
    // anything but a batched, accelerated GL ES 2.0 renderer.
    bool init(const std::vector<uint8_t>& premultipliedPixels, int width, int height,
              std::string& error);
    ~SdlRendererSprites();
    // One frame: moves the sprites, clears, copies each one and flushes SDL's batch; SDL's own
    // context is current afterwards.
    void drawFrame(std::vector<Mover>& movers, bool turning);

private:
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
};

}  // namespace bench
