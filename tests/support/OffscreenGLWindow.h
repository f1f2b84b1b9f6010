// An SDL window that is never shown, with a GL ES 2.0 context on Mesa, for tests that draw with
// the real renderer off-screen. The window and the context go when it is closed or goes.
#pragma once

#include <SDL.h>

#include <cstdlib>

namespace testing_support {

class OffscreenGLWindow {
public:
    OffscreenGLWindow() = default;
    ~OffscreenGLWindow() { close(); }
    OffscreenGLWindow(const OffscreenGLWindow&) = delete;
    OffscreenGLWindow& operator=(const OffscreenGLWindow&) = delete;

    // False when SDL's video, the window or the context cannot be made (SDL_GetError says
    // why). `alpha8` asks for 8 bits of alpha in the frame buffer.
    bool open(const char* title, int width, int height, bool alpha8 = true) {
        close();
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        if (SDL_Init(SDL_INIT_VIDEO) != 0)
            return false;
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
        if (alpha8)
            SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
        window_ =
            SDL_CreateWindow(title, 0, 0, width, height, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        if (window_)
            context_ = SDL_GL_CreateContext(window_);
        return context_ != nullptr;
    }
    void close() {
        if (context_)
            SDL_GL_DeleteContext(context_);
        if (window_)
            SDL_DestroyWindow(window_);
        context_ = nullptr;
        window_ = nullptr;
    }
    bool isOpen() const { return context_ != nullptr; }
    bool makeCurrent() const { return context_ && SDL_GL_MakeCurrent(window_, context_) == 0; }

private:
    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
};

}  // namespace testing_support
