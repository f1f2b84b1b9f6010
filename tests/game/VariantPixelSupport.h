// Off-screen pictures of a variant's scene: an SDL window that is never shown, a GL ES 2.0
// context on Mesa and the real renderer, at half the design size. With IRONMEADOW_PLAY_SHOTS set
// to a folder the frames are also written there to look at.
#pragma once

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/render/GLRenderer.h"
#include "engine/services/Image.h"

namespace variants_test {

class VariantPixelContext {
public:
    static constexpr int kWidth = 300;
    static constexpr int kHeight = 512;

    static void open() {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        if (SDL_Init(SDL_INIT_VIDEO) != 0)
            return;
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
        SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
        window() = SDL_CreateWindow("variant", 0, 0, kWidth, kHeight,
                                    SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        if (window())
            context() = SDL_GL_CreateContext(window());
    }
    static void close() {
        if (context())
            SDL_GL_DeleteContext(context());
        if (window())
            SDL_DestroyWindow(window());
        context() = nullptr;
        window() = nullptr;
    }
    static bool makeCurrent() { return context() && SDL_GL_MakeCurrent(window(), context()) == 0; }

    // The last frame the renderer drew, saved under `name` when asked.
    static engine::Image* read(engine::GLRenderer& renderer, const std::string& name) {
        engine::Image* image = renderer.readPixels();
        if (const char* folder = std::getenv("IRONMEADOW_PLAY_SHOTS"))
            renderer.saveFrameToPng(std::string(folder) + "/" + name + ".png");
        return image;
    }
    // Red + green + blue at a design point.
    static int brightness(engine::Image* image, float designX, float designY) {
        const engine::Color4B c =
            image->getPixel(int(designX / 2), image->getHeight() - 1 - int(designY / 2));
        return c.r + c.g + c.b;
    }

private:
    static SDL_Window*& window() {
        static SDL_Window* w = nullptr;
        return w;
    }
    static SDL_GLContext& context() {
        static SDL_GLContext c = nullptr;
        return c;
    }
};

}  // namespace variants_test
