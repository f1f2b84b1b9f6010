// The desktop host's window, input mapping and frame loop.
#include "platform/desktop/DesktopHost.h"

#include <GLES2/gl2.h>
#include <SDL.h>
#include <cxxabi.h>
#include <malloc.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <typeinfo>
#include <utility>

#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/input/BackKeyDispatcher.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/render/GLRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transition.h"
#include "engine/services/DurableFile.h"
#include "engine/services/FileUtils.h"
#include "engine/services/TextureCache.h"

namespace desktop {

namespace {

constexpr int kMouseFinger = 0;
constexpr float kPinchHalfSpan = 40;  // pixels from the pointer to each pinching finger

double monotonicMs() {
    timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) * 1e-6;
}

long residentKilobytes() {
    long pages = 0, resident = 0;
    if (std::FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(f);
    }
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// What the player sees: "transition" while scenes change, else the class of the running scene's
// first layer.
std::string runningSceneName() {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (!scene)
        return "none";
    if (dynamic_cast<engine::TransitionScene*>(scene))
        return "transition";
    const engine::Node* shown = scene;
    if (!scene->getChildren().empty())
        shown = scene->getChildren().front();
    int status = 0;
    char* name = abi::__cxa_demangle(typeid(*shown).name(), nullptr, nullptr, &status);
    std::string result = status == 0 && name ? name : typeid(*shown).name();
    std::free(name);
    return result;
}

}  // namespace

DesktopHost::DesktopHost(HostOptions options, GameEntry entry)
    : options_(std::move(options)), entry_(std::move(entry)) {}

DesktopHost::~DesktopHost() {
    if (stats_)
        std::fclose(stats_);
    engine::Director::reset();
    delete renderer_;
    if (context_)
        SDL_GL_DeleteContext(context_);
    if (window_)
        SDL_DestroyWindow(window_);
    SDL_Quit();
}

bool DesktopHost::setUpFolders() {
    engine::FileUtils* files = engine::FileUtils::getInstance();
    if (!options_.assets.empty()) {
        files->setAssetRoot(options_.assets);
    } else if (const char* env = std::getenv("IRONMEADOW_ASSETS")) {
        files->setAssetRoot(env);
    }
    std::string data = options_.data;
    if (data.empty()) {
        const char* xdg = std::getenv("XDG_DATA_HOME");
        const char* home = std::getenv("HOME");
        if (xdg && *xdg)
            data = std::string(xdg) + "/ironmeadow";
        else if (home && *home)
            data = std::string(home) + "/.local/share/ironmeadow";
        else
            data = "ironmeadow-data";
    }
    std::error_code ec;
    std::filesystem::create_directories(data, ec);
    if (ec)
        ENGINE_LOG_WARN("host: cannot create \"%s\": %s", data.c_str(), ec.message().c_str());
    files->setWritablePath(data);
    std::string message;
    switch (lock_.acquire(files->getWritablePath(), message)) {
        case DataFolderLock::Result::Busy:
            std::fprintf(stderr, "ironmeadow: %s\n", message.c_str());
            folderBusy_ = true;
            return false;
        case DataFolderLock::Result::Unavailable:
            ENGINE_LOG_WARN("host: %s", message.c_str());
            break;
        case DataFolderLock::Result::Held:
            // Alone on the folder: what a copy killed mid-save left behind can go.
            engine::DurableFile::removeStaleTemporaries(files->getWritablePath());
            break;
    }
    return true;
}

bool DesktopHost::setUp() {
    // Pictures come and go by the megabyte (decoded pixels, the rasterizer's copies, render
    // targets). glibc would raise its threshold for giving such blocks their own mapping after
    // the first is freed, and then keep them in its heaps, where a few live blocks pin the pages
    // of many freed ones until the next trim. A fixed threshold returns each one when it goes.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
    // The data folder first: a second copy of the game on it stops before it opens a window.
    if (!setUpFolders())
        return false;
    // Off-screen runs need no display at all: SDL draws through Mesa without one.
    if (options_.headless)
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        ENGINE_LOG_ERROR("host: SDL_Init failed: %s", SDL_GetError());
        return false;
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
    window_ = SDL_CreateWindow("Iron Meadow", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               options_.width, options_.height,
                               SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) {
        ENGINE_LOG_ERROR("host: no window: %s", SDL_GetError());
        return false;
    }
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) {
        ENGINE_LOG_ERROR("host: no GL ES 2.0 context: %s", SDL_GetError());
        return false;
    }
    SDL_GL_MakeCurrent(window_, context_);
    SDL_GL_SetSwapInterval(options_.headless ? 0 : 1);
    renderer_ = new engine::GLRenderer();
    if (!renderer_->init())
        return false;
    engine::Director* director = engine::Director::getInstance();
    director->setRenderer(renderer_);
    updateFrameSize();
    return true;
}

void DesktopHost::updateFrameSize() {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    if (w <= 0 || h <= 0)
        SDL_GetWindowSize(window_, &w, &h);
    if (w > 0 && h > 0)
        engine::Director::getInstance()->setFrameSize(float(w), float(h));
}

engine::Vec2 DesktopHost::mousePixels(int x, int y) const {
    int ww = 0, wh = 0, dw = 0, dh = 0;
    SDL_GetWindowSize(window_, &ww, &wh);
    SDL_GL_GetDrawableSize(window_, &dw, &dh);
    const float sx = ww > 0 && dw > 0 ? float(dw) / float(ww) : 1;
    const float sy = wh > 0 && dh > 0 ? float(dh) / float(wh) : 1;
    return {float(x) * sx, float(y) * sy};
}

std::vector<engine::Vec2> DesktopHost::toScreen(const std::vector<engine::Vec2>& design) const {
    std::vector<engine::Vec2> out;
    for (const engine::Vec2& p : design)
        out.push_back(engine::Director::getInstance()->convertToUI(p));
    return out;
}

void DesktopHost::touchesDown(const std::vector<int>& ids, const std::vector<engine::Vec2>& d) {
    engine::Director::getInstance()->getTouchDispatcher()->handleTouchesBegan(ids, toScreen(d));
}
void DesktopHost::touchesMove(const std::vector<int>& ids, const std::vector<engine::Vec2>& d) {
    engine::Director::getInstance()->getTouchDispatcher()->handleTouchesMoved(ids, toScreen(d));
}
void DesktopHost::touchesUp(const std::vector<int>& ids, const std::vector<engine::Vec2>& d) {
    engine::Director::getInstance()->getTouchDispatcher()->handleTouchesEnded(ids, toScreen(d));
}

void DesktopHost::back() {
    engine::Director::getInstance()->getBackKeyDispatcher()->dispatchBack();
}

void DesktopHost::loseContext() {
    contextLossPending_ = true;
}

void DesktopHost::recreateContext() {
    // Everything the old context held is gone; the game hears of it through the same callback
    // the phone's host calls when its surface comes back.
    SDL_GL_DeleteContext(context_);
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) {
        ENGINE_LOG_ERROR("host: no new GL ES 2.0 context: %s", SDL_GetError());
        quit_ = failed_ = true;
        return;
    }
    SDL_GL_MakeCurrent(window_, context_);
    const engine::Size frame = engine::Director::getInstance()->getFrameSize();
    if (entry_.surfaceCreated)
        entry_.surfaceCreated(int(frame.width), int(frame.height));
}

void DesktopHost::mark(const std::string& name) {
    pendingMark_ = name;
}

void DesktopHost::writeFrameFigures(long frame, double mainMs, double totalMs) {
    if (!stats_)
        return;
    std::fprintf(stats_, "%ld %.3f %.3f %zu %zu %ld %s %s\n", frame, mainMs, totalMs,
                 renderer_->drawCallCount(), renderer_->quadCount(), residentKilobytes(),
                 runningSceneName().c_str(), pendingMark_.empty() ? "-" : pendingMark_.c_str());
    pendingMark_.clear();
    if (frame == 1) {
        // A launcher that gives its own start time learns how long the first frame took to show.
        if (const char* t0 = std::getenv("IRONMEADOW_T0_MS"))
            std::fprintf(stats_, "# first-frame-ms %.1f\n", monotonicMs() - std::atof(t0));
    }
}

void DesktopHost::sendToBackground() {
    if (background_)
        return;
    background_ = true;
    if (entry_.enteredBackground)
        entry_.enteredBackground();
}

void DesktopHost::bringToForeground() {
    if (!background_)
        return;
    background_ = false;
    if (entry_.enteringForeground)
        entry_.enteringForeground();
}

bool DesktopHost::openScreen(const std::string& name) {
    return entry_.openScreen && entry_.openScreen(name);
}

bool DesktopHost::gameEnded() const {
    return engine::Director::getInstance()->hasEnded();
}

void DesktopHost::relaunch() {
    if (entry_.relaunch)
        entry_.relaunch();
}

engine::Size DesktopHost::designSize() const {
    return engine::Director::getInstance()->getWinSize();
}

void DesktopHost::screenshot(const std::string& file) {
    pendingShots_.push_back(file);
}

void DesktopHost::pinchAt(engine::Vec2 centre, float factor) {
    // One wheel notch is a whole two-finger gesture about the pointer.
    auto* touches = engine::Director::getInstance()->getTouchDispatcher();
    const engine::Vec2 d(kPinchHalfSpan, 0);
    const engine::Vec2 e = d * factor;
    touches->handleTouchesBegan({1, 2}, {centre - d, centre + d});
    touches->handleTouchesMoved({1, 2}, {centre - e, centre + e});
    touches->handleTouchesEnded({1, 2}, {centre - e, centre + e});
}

void DesktopHost::handleEvents() {
    SDL_Event ev;
    while (SDL_PollEvent(&ev))
        handleEvent(ev);
}

void DesktopHost::handleEvent(const SDL_Event& ev) {
    auto* touches = engine::Director::getInstance()->getTouchDispatcher();
    switch (ev.type) {
        case SDL_QUIT:
            quit_ = true;
            break;
        case SDL_WINDOWEVENT:
            if (ev.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
                updateFrameSize();
            if (ev.window.event == SDL_WINDOWEVENT_MINIMIZED && !background_) {
                background_ = true;
                if (entry_.enteredBackground)
                    entry_.enteredBackground();
            }
            if ((ev.window.event == SDL_WINDOWEVENT_RESTORED ||
                 ev.window.event == SDL_WINDOWEVENT_SHOWN) &&
                background_) {
                background_ = false;
                if (entry_.enteringForeground)
                    entry_.enteringForeground();
            }
            break;
        case SDL_KEYDOWN:
            if (!ev.key.repeat &&
                (ev.key.keysym.sym == SDLK_ESCAPE || ev.key.keysym.sym == SDLK_BACKSPACE ||
                 ev.key.keysym.sym == SDLK_AC_BACK))
                back();
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (ev.button.button == SDL_BUTTON_LEFT && !rightDown_) {
                mouseDown_ = true;
                touches->handleTouchesBegan({kMouseFinger},
                                            {mousePixels(ev.button.x, ev.button.y)});
            } else if (ev.button.button == SDL_BUTTON_RIGHT && !mouseDown_) {
                // Two fingers mirrored about where the button went down; moving away from
                // that point spreads them, moving back pinches.
                rightDown_ = true;
                rightAnchor_ = mousePixels(ev.button.x, ev.button.y);
                const engine::Vec2 d(kPinchHalfSpan, 0);
                touches->handleTouchesBegan({1, 2}, {rightAnchor_ - d, rightAnchor_ + d});
            }
            break;
        case SDL_MOUSEMOTION:
            if (mouseDown_) {
                touches->handleTouchesMoved({kMouseFinger},
                                            {mousePixels(ev.motion.x, ev.motion.y)});
            } else if (rightDown_) {
                const engine::Vec2 d = engine::Vec2(kPinchHalfSpan, 0) +
                                       (mousePixels(ev.motion.x, ev.motion.y) - rightAnchor_);
                touches->handleTouchesMoved({1, 2}, {rightAnchor_ - d, rightAnchor_ + d});
            }
            break;
        case SDL_MOUSEBUTTONUP:
            if (ev.button.button == SDL_BUTTON_LEFT && mouseDown_) {
                mouseDown_ = false;
                touches->handleTouchesEnded({kMouseFinger},
                                            {mousePixels(ev.button.x, ev.button.y)});
            } else if (ev.button.button == SDL_BUTTON_RIGHT && rightDown_) {
                rightDown_ = false;
                const engine::Vec2 d = engine::Vec2(kPinchHalfSpan, 0) +
                                       (mousePixels(ev.button.x, ev.button.y) - rightAnchor_);
                touches->handleTouchesEnded({1, 2}, {rightAnchor_ - d, rightAnchor_ + d});
            }
            break;
        case SDL_MOUSEWHEEL:
            if ((SDL_GetModState() & KMOD_CTRL) && ev.wheel.y != 0) {
                int x = 0, y = 0;
                SDL_GetMouseState(&x, &y);
                pinchAt(mousePixels(x, y), ev.wheel.y > 0 ? 1.1f : 1 / 1.1f);
            }
            break;
        default:
            break;
    }
}

bool DesktopHost::writeShot(const std::string& file) {
    if (!renderer_->saveFrameToPng(file)) {
        ENGINE_LOG_ERROR("host: screenshot \"%s\" failed", file.c_str());
        return false;
    }
    ENGINE_LOG_INFO("host: wrote %s", file.c_str());
    return true;
}

bool DesktopHost::start() {
    if (!setUp())
        return false;
    if (!options_.script.empty()) {
        std::vector<std::string> errors;
        const bool opened = script_.load(options_.script, errors);
        for (const std::string& e : errors)
            ENGINE_LOG_ERROR("host: %s", e.c_str());
        if (!opened)
            return false;
    }
    if (!options_.stats.empty()) {
        stats_ = std::fopen(options_.stats.c_str(), "w");
        if (!stats_) {
            ENGINE_LOG_ERROR("host: cannot write \"%s\"", options_.stats.c_str());
            return false;
        }
        std::fputs("# frame main-ms total-ms draw-calls quads rss-kb scene mark\n", stats_);
    }
    const engine::Size frame = engine::Director::getInstance()->getFrameSize();
    if (entry_.surfaceCreated)
        entry_.surfaceCreated(int(frame.width), int(frame.height));
    return true;
}

int DesktopHost::run() {
    if (!start())
        return folderBusy_ ? kDataFolderBusy : 1;
    engine::Director* director = engine::Director::getInstance();

    engine::AssertHandler previousAssertHandler;
    if (options_.monkey > 0) {
        const long seed = options_.seed ? *options_.seed : long(SDL_GetPerformanceCounter());
        std::fprintf(stderr, "monkey: %ld events from seed %ld\n", options_.monkey, seed);
        monkey_ = std::make_unique<Monkey>(options_.monkey, uint64_t(seed), entry_.screens,
                                           options_.monkeyMemoryMb);
        previousAssertHandler = engine::setAssertHandler([this](const std::string& message) {
            monkey_->noteAssertion(message);
            ENGINE_LOG_ERROR("%s", message.c_str());
        });
    }
    // Headless runs stop by themselves (a monkey when its events are played); a window runs
    // until it is closed.
    const long frames = options_.frames > 0 ? options_.frames
                        : monkey_           ? -1
                                            : (options_.headless ? 600 : -1);
    const double step = 1.0 / 60.0;
    Uint64 last = SDL_GetPerformanceCounter();
    const double ticksPerSecond = double(SDL_GetPerformanceFrequency());
    double time = 0;
    // Headless, a run is the same every time: the game's clock moves with the frames, and an
    // image asked for in one frame has arrived by the next (as on a fast phone), so a script's
    // "wait 2" means two seconds of game time whatever the machine's speed.
    engine::ManualClock headlessClock;
    if (options_.headless)
        engine::Clock::install(&headlessClock);
    for (long n = 1; !quit_ && (frames < 0 || n <= frames); ++n) {
        handleEvents();
        if (quit_)
            break;
        script_.step(*this);
        if (monkey_) {
            if (monkey_->finished())
                break;
            monkey_->step(*this);
        }
        if (contextLossPending_) {
            contextLossPending_ = false;
            recreateContext();
            if (quit_)
                break;
        }
        double dt = step;
        if (!options_.headless) {
            const Uint64 now = SDL_GetPerformanceCounter();
            dt = double(now - last) / ticksPerSecond;
            if (dt < step) {
                SDL_Delay(Uint32((step - dt) * 1000));
                const Uint64 after = SDL_GetPerformanceCounter();
                dt = double(after - last) / ticksPerSecond;
            }
            last = SDL_GetPerformanceCounter();
            // A stall (a dragged window, a debugger) must not throw the game's clocks forward.
            if (dt > 0.25)
                dt = 0.25;
        }
        time += dt;
        if (options_.headless) {
            headlessClock.advance(dt);
            engine::TextureCache::getInstance()->waitForPendingLoads();
        }
        renderer_->setTime(float(time));
        const double frameStart = stats_ ? monotonicMs() : 0;
        director->mainLoop(float(dt));
        const double mainEnd = stats_ ? monotonicMs() : 0;
        for (const std::string& shot : pendingShots_)
            if (!writeShot(shot))
                failed_ = true;
        pendingShots_.clear();
        if (!options_.screenshot.empty() && frames > 0 && n == frames &&
            !writeShot(options_.screenshot))
            failed_ = true;
        // Without a finish the software rasterizer queues frame after frame behind a swap that
        // shows nothing (off-screen), and memory grows with every frame.
        glFinish();
        SDL_GL_SwapWindow(window_);
        if (stats_)
            writeFrameFigures(n, mainEnd - frameStart, monotonicMs() - frameStart);
        // A scene that has just left freed its pictures; hand the memory back to the system
        // instead of keeping the high-water mark of the busiest scene for the whole session.
        const void* shown = director->getRunningScene();
        if (shown != lastScene_) {
            lastScene_ = shown;
            malloc_trim(0);
        }
        if (director->hasEnded() && !monkey_)  // the monkey starts an ended game again
            break;
    }
    if (!options_.screenshot.empty() && frames < 0 && !writeShot(options_.screenshot))
        failed_ = true;
    if (options_.headless)
        engine::Clock::install(nullptr);
    if (monkey_) {
        engine::setAssertHandler(previousAssertHandler);
        monkey_->printReport(stderr);
        if (monkey_->failed())
            return kMonkeyFailed;
    }
    return failed_ ? 1 : 0;
}

}  // namespace desktop
