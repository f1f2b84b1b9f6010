// Sprite throughput, fairly compared. Three sides draw the same moving 32x32 sprites into a
// 600x1024 frame on llvmpipe: the engine (scene graph and batched renderer), a bare GL ES 2.0
// loop and SDL2's own renderer, all blending premultiplied pixels with linear filtering.
//
//   bench_sprites fit            the largest N each side draws within 16.7 ms (first-quartile
//                                frame, finish included), searched by measuring, the sides
//                                interleaved frame by frame, warm-up frames excluded
//   bench_sprites instructions   under callgrind (--instr-atstart=no --separate-threads=yes):
//                                warmed frames of the engine and the bare loop at two counts,
//                                each dumped on its own, so the cost per sprite is the
//                                difference over the extra sprites, the driver's calls apart;
//                                also still sprites, left where they are between frames
#include <GLES2/gl2.h>
#include <SDL.h>
#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_START_INSTRUMENTATION
#define CALLGRIND_ZERO_STATS
#define CALLGRIND_DUMP_STATS_AT(name)
#endif

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <functional>
#include <string>
#include <vector>

#include "bench/reference/BareGlesSprites.h"
#include "bench/reference/SdlRendererSprites.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/RefPtr.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/GLRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Node.h"

namespace {

using bench::Mover;

double nowMs() {
    timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) * 1e-6;
}

// The engine's side: a root node with N sprites, drawn as the director draws a scene.
class EngineSprites {
public:
    explicit EngineSprites(engine::GLRenderer& renderer) : renderer_(renderer) {
        texture_ = engine::Texture2D::createWithPremultipliedData(
            bench::spritePixels(), bench::kSpriteSize, bench::kSpriteSize);
        root_ = engine::Node::create();
    }
    void resize(size_t n) {
        while (sprites_.size() > n) {
            root_->removeChild(sprites_.back());
            sprites_.pop_back();
        }
        while (sprites_.size() < n) {
            engine::Sprite* s = engine::Sprite::createWithTexture(texture_.get());
            root_->addChild(s);
            sprites_.push_back(s);
        }
        engine::AutoreleasePool::instance().drain();
    }
    // `still`: the sprites are left where they are, as most of a game's are from frame to frame.
    void drawFrame(std::vector<Mover>& movers, bool turning, bool still = false) {
        const float half = bench::kSpriteSize / 2.0f;
        for (size_t i = 0; i < sprites_.size() && !still; ++i) {
            Mover& m = movers[i];
            engine::Sprite* s = sprites_[i];
            if (turning) {
                m.stepTurning();
                s->setRotation(m.degrees);
                s->setScale(m.scale);
            } else {
                m.step();
            }
            s->setPosition(m.x + half, m.y + half);
        }
        renderer_.beginFrame({bench::kFrameWidth, bench::kFrameHeight},
                             {bench::kFrameWidth, bench::kFrameHeight});
        renderer_.clear({0.1f, 0.1f, 0.2f, 1});
        root_->visit(renderer_, engine::AffineTransform::identity());
        renderer_.endFrame();
    }

private:
    engine::GLRenderer& renderer_;
    engine::RefPtr<engine::Texture2D> texture_;
    engine::RefPtr<engine::Node> root_;
    std::vector<engine::Sprite*> sprites_;
};

struct Side {
    std::string name;
    std::function<void(size_t n)> prepare;           // N sprites from now on
    std::function<void(std::vector<Mover>&)> frame;  // one frame, finished
    std::vector<Mover> movers;
    // Search state: `fits` drew within the budget, `fails` did not (0: not yet found).
    size_t fits = 0, fails = 0, probe = 0;
    double fitsMs = 0;
    bool done() const { return fails != 0 && (fails - fits) <= std::max<size_t>(16, fits / 100); }
};

// The first quartile: on a machine shared with other work, the frames that others interrupted
// least, taken alike on every side.
double lowerQuartile(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 4];
}

int fit(SDL_Window* window, SDL_GLContext context, engine::GLRenderer& renderer,
        bench::SdlRendererSprites& sdl, bench::BareGlesSprites& bare) {
    constexpr double kBudgetMs = 1000.0 / 60.0;
    constexpr int kWarmUp = 10, kRounds = 40;
    EngineSprites engineSprites(renderer);
    auto ours = [&] { SDL_GL_MakeCurrent(window, context); };
    std::vector<Side> sides(3);
    sides[0].name = "engine";
    sides[0].prepare = [&](size_t n) {
        ours();
        engineSprites.resize(n);
    };
    sides[0].frame = [&](std::vector<Mover>& m) { engineSprites.drawFrame(m, false); };
    sides[1].name = "bare-gles2";
    sides[1].prepare = [&](size_t) { ours(); };
    sides[1].frame = [&](std::vector<Mover>& m) { bare.drawFrame(m, false); };
    sides[2].name = "sdl-renderer";
    sides[2].prepare = [](size_t) {};
    sides[2].frame = [&](std::vector<Mover>& m) { sdl.drawFrame(m, false); };
    for (Side& s : sides)
        s.probe = 2000;

    for (int step = 0; step < 40; ++step) {
        std::vector<Side*> active;
        for (Side& s : sides)
            if (!s.done())
                active.push_back(&s);
        if (active.empty())
            break;
        for (Side* s : active)
            s->movers = bench::makeMovers(int(s->probe));
        std::vector<std::vector<double>> times(active.size());
        for (int round = 0; round < kWarmUp + kRounds; ++round) {
            for (size_t k = 0; k < active.size(); ++k) {
                Side& s = *active[k];
                s.prepare(s.probe);
                const double t0 = nowMs();
                s.frame(s.movers);
                glFinish();
                if (round >= kWarmUp)
                    times[k].push_back(nowMs() - t0);
            }
        }
        for (size_t k = 0; k < active.size(); ++k) {
            Side& s = *active[k];
            const double ms = lowerQuartile(times[k]);
            if (std::getenv("BENCH_VERBOSE"))
                std::fprintf(stderr, "%s %zu: %.2f ms\n", s.name.c_str(), s.probe, ms);
            if (ms <= kBudgetMs) {
                s.fits = s.probe;
                s.fitsMs = ms;
            } else {
                s.fails = s.probe;
            }
            s.probe = s.fails == 0 ? s.probe * 2 : (s.fits + s.fails) / 2;
        }
    }
    for (const Side& s : sides)
        std::printf("fit %s %zu %.2f\n", s.name.c_str(), s.fits, s.fitsMs);
    return 0;
}

// Each call is one dump of its own in callgrind's output, named by `phase`: the counts are
// zeroed after the warm frames and dumped after the measured ones.
void measured(const char* phase, const std::function<void()>& frame, int frames) {
    for (int i = 0; i < 3; ++i)
        frame();  // warm: buffers grown, first uploads done
    glFinish();
    CALLGRIND_ZERO_STATS;
    for (int i = 0; i < frames; ++i)
        frame();
    CALLGRIND_DUMP_STATS_AT(phase);
    glFinish();
}

int instructions(engine::GLRenderer& renderer, bench::BareGlesSprites& bare) {
    constexpr int kFrames = 5;
    const size_t counts[2] = {500, 1500};
    EngineSprites engineSprites(renderer);
    // The program and the first frame's shader variants are compiled before anything counts.
    engineSprites.resize(10);
    std::vector<Mover> warm = bench::makeMovers(10);
    for (int i = 0; i < 3; ++i) {
        engineSprites.drawFrame(warm, true);
        bare.drawFrame(warm, true);
    }
    glFinish();
    CALLGRIND_START_INSTRUMENTATION;
    for (const char* kind : {"translate", "turning", "still"}) {
        const bool turning = std::strcmp(kind, "turning") == 0;
        const bool still = std::strcmp(kind, "still") == 0;
        for (size_t n : counts) {
            const std::string tag = std::string(kind) + "-" + std::to_string(n);
            std::vector<Mover> m = bench::makeMovers(int(n));
            engineSprites.resize(n);
            engineSprites.drawFrame(m, false);  // placed once where the still frames keep them
            measured(("engine-" + tag).c_str(), [&] { engineSprites.drawFrame(m, turning, still); },
                     kFrames);
            // The bare loop keeps nothing between frames: it writes its still sprites anew.
            std::vector<Mover> b = bench::makeMovers(int(n));
            if (still)
                for (Mover& mover : b)
                    mover.dx = mover.dy = 0;
            measured(("bare-" + tag).c_str(), [&] { bare.drawFrame(b, turning); }, kFrames);
        }
    }
    std::printf("instructions frames %d counts %zu %zu\n", kFrames, counts[0], counts[1]);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string mode = argc > 1 ? argv[1] : "fit";
    if (mode != "fit" && mode != "instructions") {
        std::fprintf(stderr, "usage: bench_sprites fit | instructions\n");
        return 2;
    }
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "bench_sprites: SDL_Init: %s\n", SDL_GetError());
        return 1;
    }
    const std::vector<uint8_t> pixels = bench::spritePixels();
    // SDL's renderer first: it asks for its own context attributes.
    bench::SdlRendererSprites sdl;
    std::string error;
    if (mode == "fit" && !sdl.init(pixels, bench::kSpriteSize, bench::kSpriteSize, error)) {
        std::fprintf(stderr, "bench_sprites: %s\n", error.c_str());
        return 1;
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_Window* window = SDL_CreateWindow("engine", 0, 0, bench::kFrameWidth, bench::kFrameHeight,
                                          SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
    if (!context) {
        std::fprintf(stderr, "bench_sprites: no GL ES context: %s\n", SDL_GetError());
        return 1;
    }
    SDL_GL_MakeCurrent(window, context);
    int result = 1;
    {
        engine::GLRenderer renderer;
        bench::BareGlesSprites bare;
        if (!renderer.init() || !bare.init(pixels, bench::kSpriteSize, bench::kSpriteSize, true)) {
            std::fprintf(stderr, "bench_sprites: GL set-up failed\n");
        } else {
            result = mode == "fit" ? fit(window, context, renderer, sdl, bare)
                                   : instructions(renderer, bare);
        }
    }
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    return result;
}
