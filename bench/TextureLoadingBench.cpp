// What one level's pictures cost to load: a 600x1024 JPEG background, a 600x1024 PNG foreground
// with alpha and fifty ~100x100 object PNGs, decoded into textures synchronously on the calling
// thread and through the texture cache's loader thread. The pictures are made here, in a
// temporary folder, with noise so that they compress like painted art.
#include <benchmark/benchmark.h>
#include <jpeglib.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "engine/base/MainThreadQueue.h"
#include "engine/services/FileUtils.h"
#include "engine/services/Image.h"
#include "engine/services/TextureCache.h"

namespace {

// Makes one level's pictures on disk and measures what turning them into images and textures
// costs. The picture maker and JPEG writer feed a folder object that is built once, on first use,
// and shared by the benchmarks. That object also lists the file names in a fixed order, which the
// decode-only benchmark uses to choose a kind of picture by index. The two level benchmarks empty
// the shared texture cache at the start of every pass, so no pass can reuse textures from the one
// before.
std::vector<uint8_t> paintedPixels(int width, int height, bool withAlpha, uint32_t seed) {
    std::mt19937 random(seed);
    std::vector<uint8_t> rgba(size_t(width) * height * 4);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            uint8_t* p = &rgba[(size_t(y) * width + x) * 4];
            // One draw per pixel, shared by the three colour channels. The generator is seeded, so
            // a given seed gives the same picture on every run.
            const unsigned noise = random() & 31u;
            // The mask makes bright values wrap instead of clamp: at x = 599 of 600 the ramp is
            // 254, and noise of 31 gives 285, stored as 29.
            p[0] = uint8_t((x * 255 / width + noise) & 255);
            p[1] = uint8_t((y * 255 / height + noise) & 255);
            p[2] = uint8_t(((x + y) / 4 + noise) & 255);
            // A circle of radius width / 2, not an ellipse: at 600x1024 it is centred on (300,
            // 512), so rows 0 to 212 are wholly outside it.
            const bool inside =
                (x - width / 2) * (x - width / 2) + (y - height / 2) * (y - height / 2) <
                (width / 2) * (width / 2);
            p[3] = withAlpha ? (inside ? 255 : 0) : 255;
        }
    }
    return rgba;
}

bool writeJpeg(const std::string& path, const std::vector<uint8_t>& rgba, int width, int height) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        return false;
    jpeg_compress_struct info;
    jpeg_error_mgr error;
    info.err = jpeg_std_error(&error);
    jpeg_create_compress(&info);
    jpeg_stdio_dest(&info, file);
    info.image_width = JDIMENSION(width);
    info.image_height = JDIMENSION(height);
    info.input_components = 4;
    // Has to be set before jpeg_set_defaults, which picks the file's colour space from it. The
    // fourth byte of each pixel is skipped, as JPEG holds no alpha.
    info.in_color_space = JCS_EXT_RGBA;
    jpeg_set_defaults(&info);
    // Comes after the defaults, which would otherwise put their own quality back.
    jpeg_set_quality(&info, 85, TRUE);
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        // libjpeg takes a non-const row but only reads it. jpeg_write_scanlines moves
        // next_scanline on, which ends the loop.
        JSAMPROW row = const_cast<uint8_t*>(&rgba[size_t(info.next_scanline) * width * 4]);
        jpeg_write_scanlines(&info, &row, 1);
    }
    // Writes out what libjpeg still buffers, so it must come before fclose.
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    std::fclose(file);
    return true;
}

// Order of `paths` is a contract: 0 is the JPEG, 1 the large PNG, 2 to 51 the items.
struct LevelFolder {
    std::string root;
    std::vector<std::string> paths;

    LevelFolder() {
        auto* files = engine::FileUtils::getInstance();
        root = files->useTemporaryWritablePath();
        // The paths kept below are relative to this root, while the files are written with the
        // root joined straight to their names.
        files->setAssetRoot(root);
        writeJpeg(root + "background.jpg", paintedPixels(600, 1024, false, 1), 600, 1024);
        paths.push_back("background.jpg");
        engine::Image foreground;
        foreground.initWithRawData(paintedPixels(600, 1024, true, 2), 600, 1024);
        foreground.saveToPng(root + "foreground.png");
        paths.push_back("foreground.png");
        for (int i = 1; i <= 50; ++i) {
            // Sides run from 90 to 109: i = 1 gives 91, i = 19 gives 109 and i = 20 is back at 90.
            const int side = 90 + i % 20;
            engine::Image item;
            item.initWithRawData(paintedPixels(side, side, true, uint32_t(100 + i)), side, side);
            char name[16];
            std::snprintf(name, sizeof name, "%02d.png", i);
            item.saveToPng(root + name);
            paths.push_back(name);
        }
    }
    ~LevelFolder() {
        std::error_code ec;
        // The error_code form reports failure without throwing, which a destructor must not do.
        std::filesystem::remove_all(root, ec);
    }
};

LevelFolder& level() {
    // Built by the first caller, ahead of its timing loop, so making the pictures is not measured.
    static LevelFolder folder;
    return folder;
}

void BM_LevelSynchronous(benchmark::State& state) {
    auto& folder = level();
    auto* cache = engine::TextureCache::getInstance();
    for (auto _ : state) {
        cache->removeAllTextures();
        for (const auto& path : folder.paths)
            benchmark::DoNotOptimize(cache->addImage(path));
    }
    cache->removeAllTextures();
    state.counters["images"] = double(folder.paths.size());
}

void BM_LevelAsynchronous(benchmark::State& state) {
    auto& folder = level();
    auto* cache = engine::TextureCache::getInstance();
    size_t delivered = 0;
    for (auto _ : state) {
        cache->removeAllTextures();
        // Reset on each pass, so the check after the loop looks at the last pass alone.
        delivered = 0;
        for (const auto& path : folder.paths) {
            // The callback holds `delivered` by reference, so it must not run after this function
            // returns.
            cache->addImageAsync(path, [&](engine::Texture2D*) { ++delivered; });
        }
        // Waiting and then draining the queue are both inside the timed loop, so a pass covers
        // delivery as well as decoding.
        cache->waitForPendingLoads(60.0);
        engine::MainThreadQueue::instance().drain();
    }
    cache->removeAllTextures();
    if (delivered != folder.paths.size())
        state.SkipWithError("not every image was delivered");
    state.counters["images"] = double(folder.paths.size());
}

// Where a synchronous level load goes: decoding alone, by kind of picture (first path, second
// path, the fifty items).
void BM_DecodeOnly(benchmark::State& state) {
    auto& folder = level();
    // Turns the argument into a half-open range of `paths`: 0 gives [0, 1), 1 gives [1, 2) and 2
    // gives [2, 52).
    const size_t first = state.range(0) == 2 ? 2 : size_t(state.range(0));
    const size_t last = state.range(0) == 2 ? folder.paths.size() : first + 1;
    for (auto _ : state) {
        for (size_t i = first; i < last; ++i) {
            engine::Image image;
            benchmark::DoNotOptimize(image.initWithImageFile(folder.paths[i]));
        }
    }
    state.SetLabel(state.range(0) == 0   ? "600x1024 jpeg"
                   : state.range(0) == 1 ? "600x1024 png"
                                         : "50 item pngs");
}

}  // namespace

BENCHMARK(BM_DecodeOnly)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);
// Both level benchmarks use wall-clock time: the calling thread's CPU time would leave out work
// done on a loader thread, and the two could not be compared.
BENCHMARK(BM_LevelSynchronous)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_LevelAsynchronous)->Unit(benchmark::kMillisecond)->UseRealTime();
