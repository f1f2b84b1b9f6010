// The browser host's canvas, input mapping, lifecycle and frame loop.
#include "WebHost.h"

#include <emscripten.h>

#include <algorithm>
#include <cstring>

#include "app/DesktopEntry.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/input/BackKeyDispatcher.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/render/GLRenderer.h"

// clang-format off
// The canvas's corner in the page's CSS pixels: moves and releases followed on the window carry
// points from the window's corner, not the canvas's.
EM_JS(double, imCanvasLeft, (), { return document.getElementById("canvas").getBoundingClientRect().left; });
EM_JS(double, imCanvasTop, (), { return document.getElementById("canvas").getBoundingClientRect().top; });
// clang-format on

namespace web {

namespace {

constexpr const char* kCanvas = "#canvas";
constexpr int kMouseFinger = 0;
// Browser touch identifiers start at 0 too; the mouse keeps 0 to itself.
constexpr int kFirstTouchFinger = 1;
constexpr double kDesignAspect = 600.0 / 1024.0;  // width over height of the game's design
constexpr size_t kFramesKept = 600;

engine::TouchDispatcher* touches() {
    return engine::Director::getInstance()->getTouchDispatcher();
}

}  // namespace

WebHost& WebHost::instance() {
    static WebHost host;
    return host;
}

bool WebHost::createContext() {
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    attributes.alpha = EM_FALSE;
    attributes.depth = EM_FALSE;
    attributes.stencil = EM_FALSE;
    attributes.antialias = EM_FALSE;
    attributes.majorVersion = 1;
    attributes.minorVersion = 0;
    // The frame stays readable after it is shown: screenshots of the page see the game.
    attributes.preserveDrawingBuffer = EM_TRUE;
    context_ = emscripten_webgl_create_context(kCanvas, &attributes);
    if (context_ <= 0) {
        ENGINE_LOG_ERROR("web: this browser gives no WebGL context (%d)", int(context_));
        context_ = 0;
        return false;
    }
    emscripten_webgl_make_context_current(context_);
    return true;
}

void WebHost::fitCanvas() {
    double windowWidth = 0, windowHeight = 0;
    emscripten_get_element_css_size("#stage", &windowWidth, &windowHeight);
    if (windowWidth <= 0 || windowHeight <= 0)
        return;
    // The largest rectangle of the design aspect that fits the window, centred by the page.
    double width = windowWidth, height = windowWidth / kDesignAspect;
    if (height > windowHeight) {
        height = windowHeight;
        width = windowHeight * kDesignAspect;
    }
    emscripten_set_element_css_size(kCanvas, width, height);
    pixelRatio_ = std::max(1.0, emscripten_get_device_pixel_ratio());
    const int pixelsWide = std::max(1, int(width * pixelRatio_ + 0.5));
    const int pixelsHigh = std::max(1, int(height * pixelRatio_ + 0.5));
    emscripten_set_canvas_element_size(kCanvas, pixelsWide, pixelsHigh);
    engine::Director::getInstance()->setFrameSize(float(pixelsWide), float(pixelsHigh));
}

engine::Vec2 WebHost::canvasPixels(double cssX, double cssY) const {
    return {float(cssX * pixelRatio_), float(cssY * pixelRatio_)};
}

bool WebHost::start() {
    if (!createContext())
        return false;
    renderer_ = new engine::GLRenderer();
    if (!renderer_->init())
        return false;
    engine::Director::getInstance()->setRenderer(renderer_);
    fitCanvas();

    emscripten_set_resize_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_FALSE, onResize);
    // Moves and releases are followed outside the canvas too, so that a drag ends where it ends.
    emscripten_set_mousemove_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, onMouse);
    emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, onMouse);
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, onKey);
    emscripten_set_visibilitychange_callback(this, EM_TRUE, onVisibility);
    listenOnCanvas();

    const engine::Size frame = engine::Director::getInstance()->getFrameSize();
    ironmeadowSurfaceCreated(int(frame.width), int(frame.height));
    lastFrame_ = emscripten_get_now();
    emscripten_set_main_loop_arg(frameThunk, this, 0, EM_FALSE);
    return true;
}

void WebHost::listenOnCanvas() {
    emscripten_set_mousedown_callback(kCanvas, this, EM_TRUE, onMouse);
    emscripten_set_touchstart_callback(kCanvas, this, EM_TRUE, onTouch);
    emscripten_set_touchmove_callback(kCanvas, this, EM_TRUE, onTouch);
    emscripten_set_touchend_callback(kCanvas, this, EM_TRUE, onTouch);
    emscripten_set_touchcancel_callback(kCanvas, this, EM_TRUE, onTouch);
    emscripten_set_webglcontextlost_callback(kCanvas, this, EM_TRUE, onContextLost);
    emscripten_set_webglcontextrestored_callback(kCanvas, this, EM_TRUE, onContextRestored);
}

void WebHost::frameThunk(void* host) {
    static_cast<WebHost*>(host)->frame();
}

void WebHost::recordTime(std::vector<float>& list, float milliseconds) {
    if (list.size() >= kFramesKept)
        list.erase(list.begin());
    list.push_back(milliseconds);
}

void WebHost::clearFrameTimes() {
    times_.work.clear();
    times_.interval.clear();
}

void WebHost::frame() {
    engine::Director* director = engine::Director::getInstance();
    if (contextLost_ || director->hasEnded())
        return;
    const double now = emscripten_get_now();
    double dt = (now - lastFrame_) / 1000.0;
    recordTime(times_.interval, float(now - lastFrame_));
    lastFrame_ = now;
    // A tab left in the background resumes without throwing the game's clocks forward.
    dt = std::clamp(dt, 0.0, 0.25);
    time_ += dt;
    renderer_->setTime(float(time_));
    director->mainLoop(float(dt));
    recordTime(times_.work, float(emscripten_get_now() - now));
    if (director->hasEnded()) {
        // The title menu's Back closes the game; a page cannot close itself, so it says so.
        emscripten_cancel_main_loop();
        EM_ASM({ Module.ironmeadowEnded&& Module.ironmeadowEnded(); });
    }
}

EM_BOOL WebHost::onResize(int, const EmscriptenUiEvent*, void* host) {
    static_cast<WebHost*>(host)->fitCanvas();
    return EM_FALSE;
}

EM_BOOL WebHost::onMouse(int type, const EmscriptenMouseEvent* event, void* host) {
    auto* self = static_cast<WebHost*>(host);
    if (self->contextLost_)
        return EM_FALSE;
    const engine::Vec2 at =
        self->canvasPixels(event->clientX - imCanvasLeft(), event->clientY - imCanvasTop());
    switch (type) {
        case EMSCRIPTEN_EVENT_MOUSEDOWN:
            if (event->button != 0 || self->mouseDown_)
                return EM_FALSE;
            self->mouseDown_ = true;
            touches()->handleTouchesBegan({kMouseFinger}, {at});
            return EM_TRUE;
        case EMSCRIPTEN_EVENT_MOUSEMOVE:
            if (!self->mouseDown_)
                return EM_FALSE;
            touches()->handleTouchesMoved({kMouseFinger}, {at});
            return EM_TRUE;
        case EMSCRIPTEN_EVENT_MOUSEUP:
            if (event->button != 0 || !self->mouseDown_)
                return EM_FALSE;
            self->mouseDown_ = false;
            touches()->handleTouchesEnded({kMouseFinger}, {at});
            return EM_TRUE;
        default:
            return EM_FALSE;
    }
}

// Only the touches that changed are passed on, as the phone's host does; the event's default
// (scrolling, the mouse events a browser makes up from touches) is prevented.
EM_BOOL WebHost::onTouch(int type, const EmscriptenTouchEvent* event, void* host) {
    auto* self = static_cast<WebHost*>(host);
    if (self->contextLost_)
        return EM_TRUE;
    std::vector<int> ids;
    std::vector<engine::Vec2> points;
    for (int i = 0; i < event->numTouches; ++i) {
        const EmscriptenTouchPoint& touch = event->touches[i];
        if (!touch.isChanged)
            continue;
        ids.push_back(int(touch.identifier) + kFirstTouchFinger);
        points.push_back(self->canvasPixels(touch.targetX, touch.targetY));
    }
    if (ids.empty())
        return EM_TRUE;
    switch (type) {
        case EMSCRIPTEN_EVENT_TOUCHSTART:
            touches()->handleTouchesBegan(ids, points);
            break;
        case EMSCRIPTEN_EVENT_TOUCHMOVE:
            touches()->handleTouchesMoved(ids, points);
            break;
        case EMSCRIPTEN_EVENT_TOUCHEND:
            touches()->handleTouchesEnded(ids, points);
            break;
        case EMSCRIPTEN_EVENT_TOUCHCANCEL:
            touches()->handleTouchesCancelled(ids, points);
            break;
        default:
            break;
    }
    return EM_TRUE;
}

EM_BOOL WebHost::onKey(int, const EmscriptenKeyboardEvent* event, void*) {
    const bool back = std::strcmp(event->key, "Escape") == 0 ||
                      std::strcmp(event->key, "Backspace") == 0 ||
                      std::strcmp(event->key, "BrowserBack") == 0;
    if (!back)
        return EM_FALSE;
    if (!event->repeat)
        engine::Director::getInstance()->getBackKeyDispatcher()->dispatchBack();
    return EM_TRUE;
}

EM_BOOL WebHost::onVisibility(int, const EmscriptenVisibilityChangeEvent* event, void* host) {
    auto* self = static_cast<WebHost*>(host);
    if (event->hidden && !self->background_) {
        self->background_ = true;
        ironmeadowEnteredBackground();
    } else if (!event->hidden && self->background_) {
        self->background_ = false;
        self->lastFrame_ = emscripten_get_now();
        ironmeadowEnteringForeground();
    }
    return EM_FALSE;
}

// Returning true keeps the default from happening, which is what lets the browser restore it.
EM_BOOL WebHost::onContextLost(int, const void*, void* host) {
    ENGINE_LOG_WARN("web: the WebGL context was lost; waiting for it to come back");
    static_cast<WebHost*>(host)->contextLost_ = true;
    return EM_TRUE;
}

// The restored context has none of the old objects: the game hears of it through the same
// callback the phone's host calls when its surface comes back. Destroying the old context drops
// every listener on the canvas, so they are set again.
EM_BOOL WebHost::onContextRestored(int, const void*, void* host) {
    auto* self = static_cast<WebHost*>(host);
    emscripten_webgl_destroy_context(self->context_);
    self->listenOnCanvas();
    if (!self->createContext())
        return EM_TRUE;
    self->contextLost_ = false;
    self->lastFrame_ = emscripten_get_now();
    const engine::Size frame = engine::Director::getInstance()->getFrameSize();
    ironmeadowSurfaceCreated(int(frame.width), int(frame.height));
    ENGINE_LOG_INFO("web: a new WebGL context took over");
    return EM_TRUE;
}

}  // namespace web
