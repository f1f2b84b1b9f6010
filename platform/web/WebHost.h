// The browser host: a WebGL (GL ES 2.0) context on the page's canvas, which keeps the design
// aspect and fills the window; mouse and touches through the engine's touch dispatcher, Escape
// as Back, the page hidden and shown again as background and foreground, a lost context made
// anew; and the frame loop on the browser's animation frames.
#pragma once

#include <emscripten/html5.h>

#include <vector>

#include "engine/base/Types.h"

namespace engine {
class GLRenderer;
}

namespace web {

// What the frames of the page cost: the main thread's work in the game's frame and the time
// between two animation frames, both in milliseconds, for the last few hundred frames.
struct FrameTimes {
    std::vector<float> work;
    std::vector<float> interval;
};

class WebHost {
public:
    static WebHost& instance();

    // Makes the context, sizes the canvas, hooks the page's events and starts the game and its
    // frame loop. False (logged) when the browser gives no WebGL context.
    bool start();

    const FrameTimes& getFrameTimes() const { return times_; }
    void clearFrameTimes();
    // Canvas pixels per CSS pixel.
    double getPixelRatio() const { return pixelRatio_; }

private:
    WebHost() = default;

    bool createContext();
    // The canvas's own listeners; a context destroyed takes them with it.
    void listenOnCanvas();
    void fitCanvas();
    void frame();
    engine::Vec2 canvasPixels(double cssX, double cssY) const;
    void recordTime(std::vector<float>& list, float milliseconds);

    static void frameThunk(void* host);
    static EM_BOOL onResize(int type, const EmscriptenUiEvent* event, void* host);
    static EM_BOOL onMouse(int type, const EmscriptenMouseEvent* event, void* host);
    static EM_BOOL onTouch(int type, const EmscriptenTouchEvent* event, void* host);
    static EM_BOOL onKey(int type, const EmscriptenKeyboardEvent* event, void* host);
    static EM_BOOL onVisibility(int type, const EmscriptenVisibilityChangeEvent* event, void* host);
    static EM_BOOL onContextLost(int type, const void* reserved, void* host);
    static EM_BOOL onContextRestored(int type, const void* reserved, void* host);

    EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context_ = 0;
    engine::GLRenderer* renderer_ = nullptr;
    double pixelRatio_ = 1;
    double lastFrame_ = 0;
    double time_ = 0;
    bool mouseDown_ = false;
    bool background_ = false;
    bool contextLost_ = false;
    FrameTimes times_;
};

}  // namespace web
