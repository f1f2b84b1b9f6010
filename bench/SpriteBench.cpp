// Sprite throughput: N moving 32x32 sprites on one texture drawn off-screen into a 600x1024
// frame on llvmpipe with two rasterizer threads, by the engine's batched renderer and, side by
// side, by SDL2's own SDL_Renderer (its GL ES 2 back end) drawing the same sprites. Reports the
// frame time, how many sprites fit in one 60 Hz frame (16.7 ms) at that rate, and the CPU
// instructions per sprite spent on the main thread (when the kernel lets us count them).
// Where perf events are refused, count them with callgrind instead; only the measured part of
// each frame is collected:
//   valgrind --tool=callgrind --collect-atstart=no bench/bench_sprites --benchmark_filter=/1000
//   (instructions per sprite = "Collected" / (60 iterations x 1000 sprites))
#include <GLES2/gl2.h>
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <linux/perf_event.h>
#include <sys/ioctl.h>
#include <sys/syscall.h>
#include <unistd.h>
#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_TOGGLE_COLLECT
#endif

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <vector>

#include "engine/base/AutoreleasePool.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/GLRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Node.h"

namespace {

constexpr int kWidth = 600, kHeight = 1024, kSprite = 32;

// Before any GL or SDL start-up: the same conditions on every machine.
const bool gEnvironment = [] {
    setenv("LP_NUM_THREADS", "2", 1);
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    return true;
}();

// Counts user-space instructions of this thread; inactive when perf events are not allowed.
class InstructionCounter {
public:
    InstructionCounter() {
        perf_event_attr attr;
        std::memset(&attr, 0, sizeof attr);
        attr.size = sizeof attr;
        attr.type = PERF_TYPE_HARDWARE;
        attr.config = PERF_COUNT_HW_INSTRUCTIONS;
        attr.disabled = 1;
        attr.exclude_kernel = 1;
        attr.exclude_hv = 1;
        fd_ = int(syscall(SYS_perf_event_open, &attr, 0, -1, -1, 0));
    }
    ~InstructionCounter() {
        if (fd_ >= 0)
            close(fd_);
    }
    bool ok() const { return fd_ >= 0; }
    void start() {
        CALLGRIND_TOGGLE_COLLECT;
        if (!ok())
            return;
        ioctl(fd_, PERF_EVENT_IOC_RESET, 0);
        ioctl(fd_, PERF_EVENT_IOC_ENABLE, 0);
    }
    uint64_t stop() {
        CALLGRIND_TOGGLE_COLLECT;
        if (!ok())
            return 0;
        ioctl(fd_, PERF_EVENT_IOC_DISABLE, 0);
        uint64_t n = 0;
        if (read(fd_, &n, sizeof n) != sizeof n)
            return 0;
        return n;
    }

private:
    int fd_ = -1;
};

struct Mover {
    float x, y, dx, dy;
    void step() {
        x += dx;
        y += dy;
        if (x < 0 || x > kWidth - kSprite)
            dx = -dx;
        if (y < 0 || y > kHeight - kSprite)
            dy = -dy;
    }
};

std::vector<Mover> movers(int n) {
    std::vector<Mover> m;
    uint32_t s = 12345;
    auto next = [&] {
        s = s * 1664525u + 1013904223u;
        return float(s >> 8) / float(1 << 24);
    };
    for (int i = 0; i < n; ++i)
        m.push_back({next() * (kWidth - kSprite), next() * (kHeight - kSprite), next() * 4 - 2,
                     next() * 4 - 2});
    return m;
}

std::vector<uint8_t> spritePixels() {
    std::vector<uint8_t> px(kSprite * kSprite * 4);
    for (int y = 0; y < kSprite; ++y)
        for (int x = 0; x < kSprite; ++x) {
            const bool inside = (x - 16) * (x - 16) + (y - 16) * (y - 16) < 15 * 15;
            uint8_t* p = &px[size_t(y * kSprite + x) * 4];
            p[0] = inside ? 240 : 0;
            p[1] = inside ? uint8_t(120 + y * 4) : 0;
            p[2] = inside ? uint8_t(x * 6) : 0;
            p[3] = inside ? 255 : 0;
        }
    return px;
}

// CPU time of this thread, for a per-sprite cost where instructions cannot be counted.
double threadSeconds() {
    timespec t;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

void report(benchmark::State& state, int n, double seconds, uint64_t instructions, bool counted,
            double cpuSeconds) {
    const double frameMs = seconds * 1000.0 / double(state.iterations());
    state.counters["main_cpu_ns_per_sprite"] =
        cpuSeconds * 1e9 / double(state.iterations()) / double(n);
    state.counters["frame_ms"] = frameMs;
    state.counters["sprites_in_16.7ms"] = double(n) * 16.7 / frameMs;
    if (counted)
        state.counters["instr_per_sprite"] =
            double(instructions) / double(state.iterations()) / double(n);
    else
        state.SetLabel("instructions not counted: perf events refused here");
}

void EngineSprites(benchmark::State& state) {
    const int n = int(state.range(0));
    SDL_Init(SDL_INIT_VIDEO);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_Window* window = SDL_CreateWindow("bench", 0, 0, kWidth, kHeight, SDL_WINDOW_OPENGL);
    SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
    if (!context) {
        state.SkipWithError("no GL ES context");
        return;
    }
    {
        engine::GLRenderer renderer;
        renderer.init();
        engine::Texture2D* texture =
            engine::Texture2D::createWithPremultipliedData(spritePixels(), kSprite, kSprite);
        engine::Node* root = engine::Node::create();
        root->retain();
        std::vector<engine::Sprite*> sprites;
        for (int i = 0; i < n; ++i) {
            engine::Sprite* s = engine::Sprite::createWithTexture(texture);
            s->setAnchorPoint({0, 0});
            root->addChild(s);
            sprites.push_back(s);
        }
        engine::AutoreleasePool::instance().drain();
        std::vector<Mover> m = movers(n);
        InstructionCounter counter;
        uint64_t instructions = 0;
        double seconds = 0, cpu = 0;
        for (auto _ : state) {
            const uint64_t t0 = SDL_GetPerformanceCounter();
            const double c0 = threadSeconds();
            counter.start();
            for (int i = 0; i < n; ++i) {
                m[size_t(i)].step();
                sprites[size_t(i)]->setPosition(m[size_t(i)].x, m[size_t(i)].y);
            }
            renderer.beginFrame({kWidth, kHeight}, {kWidth, kHeight});
            renderer.clear({0.1f, 0.1f, 0.2f, 1});
            root->visit(renderer, engine::AffineTransform::identity());
            renderer.endFrame();
            instructions += counter.stop();
            cpu += threadSeconds() - c0;
            glFinish();
            seconds +=
                double(SDL_GetPerformanceCounter() - t0) / double(SDL_GetPerformanceFrequency());
        }
        state.counters["draw_calls"] = double(renderer.drawCallCount());
        if (const char* shot = std::getenv("SPRITE_BENCH_SHOT"))
            renderer.saveFrameToPng(shot);
        report(state, n, seconds, instructions, counter.ok(), cpu);
        root->release();
    }
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
}

void SdlRendererSprites(benchmark::State& state) {
    const int n = int(state.range(0));
    SDL_Init(SDL_INIT_VIDEO);
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengles2");
    SDL_Window* window = SDL_CreateWindow("bench", 0, 0, kWidth, kHeight, 0);
    SDL_Renderer* sdl = window ? SDL_CreateRenderer(window, -1, 0) : nullptr;
    if (!sdl) {
        state.SkipWithError("no SDL renderer");
        return;
    }
    std::vector<uint8_t> px = spritePixels();
    SDL_Texture* texture = SDL_CreateTexture(sdl, SDL_PIXELFORMAT_ABGR8888,
                                             SDL_TEXTUREACCESS_STATIC, kSprite, kSprite);
    SDL_UpdateTexture(texture, nullptr, px.data(), kSprite * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    std::vector<Mover> m = movers(n);
    std::vector<SDL_FRect> rects(static_cast<size_t>(n));
    InstructionCounter counter;
    uint64_t instructions = 0;
    double seconds = 0, cpu = 0;
    uint32_t probe = 0;
    for (auto _ : state) {
        const uint64_t t0 = SDL_GetPerformanceCounter();
        const double c0 = threadSeconds();
        counter.start();
        SDL_SetRenderDrawColor(sdl, 25, 25, 50, 255);
        SDL_RenderClear(sdl);
        for (int i = 0; i < n; ++i) {
            m[size_t(i)].step();
            rects[size_t(i)] = {m[size_t(i)].x, m[size_t(i)].y, float(kSprite), float(kSprite)};
            SDL_RenderCopyF(sdl, texture, nullptr, &rects[size_t(i)]);
        }
        SDL_RenderFlush(sdl);
        instructions += counter.stop();
        cpu += threadSeconds() - c0;
        // Reading one pixel waits for the frame to be finished.
        SDL_Rect one{0, 0, 1, 1};
        SDL_RenderReadPixels(sdl, &one, SDL_PIXELFORMAT_ABGR8888, &probe, 4);
        seconds += double(SDL_GetPerformanceCounter() - t0) / double(SDL_GetPerformanceFrequency());
    }
    benchmark::DoNotOptimize(probe);
    report(state, n, seconds, instructions, counter.ok(), cpu);
    SDL_DestroyTexture(texture);
    SDL_DestroyRenderer(sdl);
    SDL_DestroyWindow(window);
}

}  // namespace

BENCHMARK(EngineSprites)
    ->Arg(250)
    ->Arg(1000)
    ->Arg(4000)
    ->Arg(8000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(60);
BENCHMARK(SdlRendererSprites)
    ->Arg(250)
    ->Arg(1000)
    ->Arg(4000)
    ->Arg(8000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(60);
