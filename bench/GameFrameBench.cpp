// Figures of the game's own frames on the real GL renderer, off-screen on llvmpipe:
//
//   bench_game_frames draws     draw calls of every stage of every level (the most of each
//                               stage), counted exactly by the renderer
//   bench_game_frames explain L S   the draw commands of level L stage S (1-4) in order, one
//                               line each, marked where a new draw call starts
//   bench_game_frames explain-picker   the same for the stage picker over the map
//   bench_game_frames frame     a level frame against a bare GL ES 2.0 program drawing the same
//                               pictures (recorded from the engine's own frame), frames of the
//                               two interleaved, warm-up excluded: the ratio of their medians
//   bench_game_frames textures  the texture memory of a level's stage and of the map, each shown
//                               alone from an empty cache: what the GPU side holds (llvmpipe keeps
//                               it in main memory) and the CPU copies still kept
//   bench_game_frames load      a level start as the stage picker makes it: the 52 pictures
//                               loaded through the texture cache against a plain single-thread
//                               decode of the same files (rounds interleaved), then the frames
//                               of the load and of the level coming in, each timed on the main
//                               thread with the frame finished
#include <GLES2/gl2.h>
#include <SDL.h>
#include <cxxabi.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <map>
#include <string>
#include <typeinfo>
#include <vector>

#include "bench/reference/BareGlesReplay.h"
#include "bench/reference/PlainDecodeLoop.h"
#include "engine/core/Director.h"
#include "engine/render/GLRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Transition.h"
#include "engine/services/FileUtils.h"
#include "engine/services/Image.h"
#include "engine/services/TextureCache.h"
#include "game/level/GameScene.h"
#include "game/map/Map.h"
#include "game/map/MapScene.h"
#include "game/picker/SelectModeDialog.h"
#include "tests/support/TestDirector.h"

namespace {

double nowMs() {
    timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) * 1e-6;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

int mapIndexOf(int levelNumber) {
    const std::vector<int> order = Map::levelOrder();
    for (size_t i = 0; i < order.size(); ++i)
        if (order[i] == levelNumber)
            return int(i);
    return 0;
}

// Passes everything to the GL renderer; while recording, also keeps the frame's quads for the
// bare replay.
class RecordingRenderer : public engine::Renderer {
public:
    explicit RecordingRenderer(engine::GLRenderer& gl) : gl_(gl) {}
    void beginFrame(const engine::Size& pixels, const engine::Size& design) override {
        gl_.beginFrame(pixels, design);
    }
    void clear(const engine::Color4F& color) override { gl_.clear(color); }
    void drawQuads(const engine::QuadCommand& command) override {
        const size_t before = gl_.currentDrawCalls();
        gl_.drawQuads(command);
        if (explaining) {
            int status = 0;
            char* name = command.node ? abi::__cxa_demangle(typeid(*command.node).name(), nullptr,
                                                            nullptr, &status)
                                      : nullptr;
            const engine::Texture2D* t = command.texture;
            std::printf("%s %-28s %3zu quads  texture %p %s %dx%d  blend %x/%x%s\n",
                        gl_.currentDrawCalls() != before ? "|" : " ", name ? name : "?",
                        command.quadCount, static_cast<const void*>(t),
                        t ? t->getSourcePath().c_str() : "-", t ? t->getPixelsWide() : 0,
                        t ? t->getPixelsHigh() : 0, command.blend.src, command.blend.dst,
                        command.program ? " (own program)" : "");
            std::free(name);
        }
        if (!recording || !command.quads || command.quadCount == 0)
            return;
        bench::ReplayQuads q;
        q.texture = gl_.bindableTexture(command.texture);
        q.opaqueTexture = isOpaque(command.texture);
        q.blendSource = command.blend.src;
        q.blendDestination = command.blend.dst;
        for (size_t i = 0; i < command.quadCount; ++i) {
            const engine::Quad& quad = command.quads[i];
            for (const engine::QuadVertex* v : {&quad.bl, &quad.br, &quad.tl, &quad.tr})
                q.vertices.push_back({v->position.x,
                                      v->position.y,
                                      {v->color.r, v->color.g, v->color.b, v->color.a},
                                      v->u,
                                      v->v});
        }
        frame.push_back(std::move(q));
    }
    void drawTriangles(const engine::TriangleCommand& command) override {
        gl_.drawTriangles(command);
    }
    void pushClipRect(const engine::Rect& rect) override { gl_.pushClipRect(rect); }
    void popClipRect() override { gl_.popClipRect(); }
    void endFrame() override { gl_.endFrame(); }
    size_t drawCallCount() const override { return gl_.drawCallCount(); }
    size_t quadCount() const override { return gl_.quadCount(); }

    bool recording = false;
    bool explaining = false;  // print each command; "|" where the one before it was flushed
    std::vector<bench::ReplayQuads> frame;

private:
    bool isOpaque(engine::Texture2D* texture) {
        if (!texture)
            return true;  // the renderer's white texture
        auto it = opaque_.find(texture);
        if (it != opaque_.end())
            return it->second;
        bool result = false;
        engine::Image* image = nullptr;
        const uint8_t* px = texture->pixelData();
        if (!px && !texture->getSourcePath().empty()) {
            image = engine::Image::create();
            if (image->initWithImageFile(texture->getSourcePath()))
                px = image->getData();
        }
        if (px) {
            result = true;
            const size_t n = size_t(texture->getPixelsWide()) * size_t(texture->getPixelsHigh());
            for (size_t i = 0; i < n && result; ++i)
                result = px[i * 4 + 3] == 255;
        }
        opaque_[texture] = result;
        return result;
    }
    engine::GLRenderer& gl_;
    std::map<engine::Texture2D*, bool> opaque_;
};

struct Context {
    SDL_Window* window = nullptr;
    SDL_GLContext gl = nullptr;
    bool open(int w, int h) {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        if (SDL_Init(SDL_INIT_VIDEO) != 0)
            return false;
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
        SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
        window = SDL_CreateWindow("bench", 0, 0, w, h, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        gl = window ? SDL_GL_CreateContext(window) : nullptr;
        return gl && SDL_GL_MakeCurrent(window, gl) == 0;
    }
    ~Context() {
        if (gl)
            SDL_GL_DeleteContext(gl);
        if (window)
            SDL_DestroyWindow(window);
    }
};

int draws(engine::GLRenderer& gl) {
    // Draw calls do not depend on the frame's size: a small frame keeps this quick.
    testing_support::TestDirector harness({150, 256}, &gl);
    size_t most = 0;
    int mostLevel = 0, mostStage = 0;
    for (int level = 1; level <= Map::kPlaces; ++level) {
        for (int stage = 0; stage < 4; ++stage) {
            harness.run(GameScene::scene(mapIndexOf(level), level, stage));
            size_t stageMost = 0;
            for (int f = 0; f < 60; ++f) {
                harness.step();
                glFinish();
                stageMost = std::max(stageMost, gl.drawCallCount());
            }
            std::printf("draws level %d stage %d %zu\n", level, stage + 1, stageMost);
            if (stageMost > most) {
                most = stageMost;
                mostLevel = level;
                mostStage = stage + 1;
            }
        }
        engine::TextureCache::getInstance()->removeAllTextures();
    }
    std::printf("draws most %zu level %d stage %d\n", most, mostLevel, mostStage);
    return 0;
}

int explain(engine::GLRenderer& gl, int level, int stage) {
    RecordingRenderer recorder(gl);
    testing_support::TestDirector harness({150, 256}, &recorder);
    // The busiest of the first second's frames, after the stages before it, as the draws
    // figure counts them.
    for (int before = 0; before < stage - 1; ++before) {
        harness.run(GameScene::scene(mapIndexOf(level), level, before));
        harness.step(60);
    }
    harness.run(GameScene::scene(mapIndexOf(level), level, stage - 1));
    int busiest = 0;
    size_t most = 0;
    for (int f = 0; f < 60; ++f) {
        harness.step();
        if (gl.drawCallCount() > most) {
            most = gl.drawCallCount();
            busiest = f;
        }
    }
    for (int before = 0; before < stage - 1; ++before) {
        harness.run(GameScene::scene(mapIndexOf(level), level, before));
        harness.step(60);
    }
    harness.run(GameScene::scene(mapIndexOf(level), level, stage - 1));
    for (int f = 0; f < busiest; ++f)
        harness.step();
    recorder.explaining = true;
    harness.step();
    recorder.explaining = false;
    std::printf("explain level %d stage %d frame %d: %zu draw calls\n", level, stage, busiest + 1,
                gl.drawCallCount());
    return 0;
}

// The stage picker of the first bubble over the map, its first stage won, as a player sees it.
int explainPicker(engine::GLRenderer& gl) {
    RecordingRenderer recorder(gl);
    testing_support::TestDirector harness({150, 256}, &recorder);
    engine::Scene* map = MapScene::scene(-1);
    harness.run(map);
    harness.stepSeconds(1.0);
    auto* cover = dynamic_cast<engine::Layer*>(map->getChildren().front());
    SelectModeDialog* picker =
        cover ? SelectModeDialog::create(cover, 0, Map::levelOrder()[0], -1) : nullptr;
    if (!picker)
        return 1;
    picker->show(0.3f);
    harness.stepSeconds(1.0);
    recorder.explaining = true;
    harness.step();
    recorder.explaining = false;
    std::printf("explain picker: %zu draw calls\n", gl.drawCallCount());
    return 0;
}

int frame(engine::GLRenderer& gl) {
    RecordingRenderer recorder(gl);
    testing_support::TestDirector harness({600, 1024}, &recorder);
    harness.run(GameScene::scene(mapIndexOf(1), 1, 0));
    harness.stepSeconds(1.5);
    glFinish();
    recorder.recording = true;
    harness.step();
    recorder.recording = false;
    glFinish();
    bench::BareGlesReplay bare;
    if (!bare.init(recorder.frame, 600, 1024)) {
        std::fprintf(stderr, "bench_game_frames: the replay does not build\n");
        return 1;
    }
    std::vector<double> ours, theirs;
    for (int round = 0; round < 10 + 80; ++round) {
        double t0 = nowMs();
        harness.step();
        glFinish();
        const double engineMs = nowMs() - t0;
        t0 = nowMs();
        bare.drawFrame(600, 1024);
        glFinish();
        const double bareMs = nowMs() - t0;
        if (round >= 10) {
            ours.push_back(engineMs);
            theirs.push_back(bareMs);
        }
    }
    std::printf("frame engine-ms %.3f bare-ms %.3f ratio %.3f engine-draws %zu bare-draws %zu\n",
                median(ours), median(theirs), median(ours) / median(theirs), gl.drawCallCount(),
                bare.drawCalls());
    return 0;
}

void printTextureMemory(const char* what) {
    const engine::Texture2D::Memory memory = engine::Texture2D::liveTextureMemory();
    std::printf("textures %s count %zu gpu-kb %zu cpu-kb %zu\n", what, memory.count,
                memory.gpuBytes / 1024, memory.cpuBytes / 1024);
}

int textures(engine::GLRenderer& gl) {
    testing_support::TestDirector harness({600, 1024}, &gl);
    engine::TextureCache* cache = engine::TextureCache::getInstance();
    const auto show = [&](const std::function<engine::Scene*()>& make, const char* what) {
        // What the scene before held goes first, with the cache's hold on it.
        harness.run(engine::Scene::create());
        harness.step(2);
        cache->removeAllTextures();
        harness.step(2);
        harness.run(make());
        harness.stepSeconds(2.0);
        glFinish();
        printTextureMemory(what);
    };
    show([] { return GameScene::scene(mapIndexOf(7), 7, 0); }, "level");
    show([] { return MapScene::scene(-1); }, "map");
    return 0;
}

std::vector<std::string> levelFiles(int level) {
    std::vector<std::string> files = {"levels/" + std::to_string(level) + "/background.jpg",
                                      "levels/" + std::to_string(level) + "/foreground.png"};
    for (int i = 1; i <= 50; ++i) {
        char file[64];
        std::snprintf(file, sizeof file, "levels/%d/%02d.png", level, i);
        files.emplace_back(file);
    }
    return files;
}

int load(engine::GLRenderer& gl) {
    engine::TextureCache* cache = engine::TextureCache::getInstance();
    engine::FileUtils* files = engine::FileUtils::getInstance();
    // Rounds of the loader and the plain loop, interleaved, over different levels so that no
    // round finds its files warmer in the page cache than the other side's.
    std::vector<double> loader, plain;
    for (int round = 0; round < 12; ++round) {
        const int level = 2 + round % 10;
        std::vector<std::string> full;
        for (const std::string& f : levelFiles(level))
            full.push_back(files->fullPath(f));
        double t0 = nowMs();
        const int decoded = bench::decodeAll(full);
        const double plainMs = nowMs() - t0;
        int arrived = 0;
        t0 = nowMs();
        for (const std::string& f : levelFiles(level))
            cache->addImageAsync(f, [&arrived](engine::Texture2D*) { ++arrived; });
        cache->waitForPendingLoads();
        const double decodedMs = nowMs() - t0;
        engine::Director::getInstance()->mainLoop(0);  // delivers the completions
        const double loaderMs = nowMs() - t0;
        if (std::getenv("BENCH_VERBOSE"))
            std::fprintf(stderr, "load round %d: decoded %.1f ms, delivered %.1f ms, plain %.1f\n",
                         round, decodedMs, loaderMs - decodedMs, plainMs);
        cache->removeAllTextures();
        if (decoded != 52 || arrived != 52)
            std::fprintf(stderr, "load: level %d: %d decoded, %d arrived\n", level, decoded,
                         arrived);
        if (round >= 2) {
            plain.push_back(plainMs);
            loader.push_back(loaderMs);
        }
    }
    std::printf("load loader-ms %.2f plain-ms %.2f ratio %.3f\n", median(loader), median(plain),
                median(loader) / median(plain));

    // A level start as a player makes it: the stage picker over the map, Play, the picker's
    // loads and its wait of at least a second, the level built and its transition, then its
    // first frames. Each frame is timed whole, the frame finished. The first level start warms
    // what any run has warm by then (the rasterizer's compiled shader variants, the interface's
    // pictures); the second one counts.
    testing_support::TestDirector harness({600, 1024}, &gl);
    std::vector<double> frames;
    for (int mapIndex = 0; mapIndex < 2; ++mapIndex) {
        engine::Scene* map = MapScene::scene(-1);
        harness.run(map);
        harness.stepSeconds(1.0);
        auto* cover = dynamic_cast<engine::Layer*>(map->getChildren().front());
        SelectModeDialog* picker =
            cover
                ? SelectModeDialog::create(cover, mapIndex, Map::levelOrder()[size_t(mapIndex)], -1)
                : nullptr;
        if (!picker) {
            std::fprintf(stderr, "load: no stage picker\n");
            return 1;
        }
        picker->show(0.3f);
        harness.stepSeconds(1.0);
        glFinish();  // the frames above are queued in the rasterizer until something waits
        harness.tap(engine::Vec2(116, 441));
        frames.clear();
        bool inLevel = false;
        int after = 0;
        for (int n = 0; n < 600 && after < 60; ++n) {
            const double t0 = nowMs();
            harness.step();
            const double t1 = nowMs();
            glFinish();
            frames.push_back(nowMs() - t0);
            if (std::getenv("BENCH_VERBOSE") && frames.back() > 30)
                std::fprintf(stderr, "frame %d: main %.1f ms, finish %.1f ms\n", n, t1 - t0,
                             nowMs() - t1);
            engine::Scene* running = engine::Director::getInstance()->getRunningScene();
            if (running && !dynamic_cast<engine::TransitionScene*>(running) && running != map)
                inLevel = true;
            if (inLevel)
                ++after;
        }
    }
    const double worst = *std::max_element(frames.begin(), frames.end());
    const long over =
        std::count_if(frames.begin(), frames.end(), [](double ms) { return ms > 1000.0 / 60; });
    std::printf("load frames %zu worst-ms %.2f over-16.7 %ld\n", frames.size(), worst, over);
    if (std::getenv("BENCH_VERBOSE"))
        for (size_t i = 0; i < frames.size(); ++i)
            std::fprintf(stderr, "frame %zu %.2f\n", i, frames[i]);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode != "draws" && mode != "frame" && mode != "load" && mode != "textures" &&
        mode != "explain-picker" && !(mode == "explain" && argc == 4)) {
        std::fprintf(
            stderr,
            "usage: bench_game_frames draws | explain LEVEL STAGE | frame | textures | load\n");
        return 2;
    }
    Context context;
    if (!context.open(600, 1024)) {
        std::fprintf(stderr, "bench_game_frames: no GL ES context: %s\n", SDL_GetError());
        return 1;
    }
    engine::FileUtils::getInstance()->useTemporaryWritablePath();
    int result = 1;
    {
        engine::GLRenderer gl;
        if (gl.init())
            result = mode == "draws"     ? draws(gl)
                     : mode == "explain" ? explain(gl, std::atoi(argv[2]), std::atoi(argv[3]))
                     : mode == "explain-picker" ? explainPicker(gl)
                     : mode == "frame"          ? frame(gl)
                     : mode == "textures"       ? textures(gl)
                                                : load(gl);
        engine::TextureCache::getInstance()->removeAllTextures();
        engine::Director::reset();
    }
    return result;
}
