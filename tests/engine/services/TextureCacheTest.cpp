// The texture cache on real picture files: synchronous loads, the loader thread's deliveries on
// the main thread, removal, and reload after a lost graphics context.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <thread>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/MainThreadQueue.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Scene.h"
#include "engine/services/FileUtils.h"
#include "engine/services/Image.h"
#include "engine/services/TextureCache.h"
#include "tests/engine/services/ServiceFixtures.h"
#include "tests/support/TestDirector.h"

namespace {

using engine::Color4B;
using engine::Texture2D;
using engine::TextureCache;

// Runs the shared TextureCache on PNG files written to a temporary folder. A synchronous load
// returns its texture at once, while an asynchronous one hands its result to a completion that
// waits in the MainThreadQueue until the main thread drains it, directly or through a stage step.
// The tests therefore first wait for the loads, check that nothing has arrived, then drain and
// look at what did. The cache outlives each test, so it is emptied before and after.
class TextureCacheTest : public ::testing::Test {
protected:
    void SetUp() override { cache_->removeAllTextures(); }
    void TearDown() override {
        // Loads are finished first, so that their completions are in the queue when it is drained
        // and no late one can refill the cache after it is emptied. The pool goes last, to let go
        // of the textures still waiting there.
        cache_->waitForPendingLoads();
        engine::MainThreadQueue::instance().drain();
        cache_->removeAllTextures();
        engine::AutoreleasePool::instance().drain();
    }

    // A small opaque PNG whose top-left pixel tells which file it is.
    std::string writePng(const std::string& name, int index, int width = 6, int height = 4) {
        // Index 60 gives red 240 and green 195. Red stays distinct up to index 63, beyond which
        // index * 4 wraps.
        const Color4B color(uint8_t(index * 4), uint8_t(255 - index), 77, 255);
        // writeFile creates no folders, so nested names such as levels/3/01.png need theirs made
        // first.
        std::filesystem::create_directories(std::filesystem::path(root_.file(name)).parent_path());
        testfiles::writeFile(
            root_.file(name),
            testfiles::encodePng(testfiles::patternPixels(width, height, color), width, height));
        return name;
    }

    // Destroyed only after TearDown has run, so the folder still exists while pending loads
    // finish.
    testfiles::TempRoot root_;
    TextureCache* cache_ = TextureCache::getInstance();
};

TEST_F(TextureCacheTest, SynchronousLoadsAreSharedUntilRemoved) {
    writePng("levels/1/01.png", 1, 10, 20);
    Texture2D* texture = cache_->addImage("levels/1/01.png");
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->getPixelsWide(), 10);
    EXPECT_EQ(texture->getPixelsHigh(), 20);
    EXPECT_EQ(cache_->addImage("levels/1/01.png"), texture);
    const std::string full = engine::FileUtils::getInstance()->fullPath("levels/1/01.png");
    // The relative name and the full path must lead to the same entry, which the count of 1 below
    // confirms.
    EXPECT_EQ(cache_->addImage(full), texture);
    EXPECT_EQ(cache_->getTextureForKey("levels/1/01.png"), texture);
    EXPECT_EQ(cache_->getTextureForKey(full), texture);
    EXPECT_EQ(cache_->getTextureCount(), 1u);

    // Without this hold the texture could be destroyed by the drain, and reading its reference
    // count afterwards would touch freed memory.
    texture->retain();
    cache_->removeTextureForKey(full);
    EXPECT_EQ(cache_->getTextureForKey("levels/1/01.png"), nullptr);
    engine::AutoreleasePool::instance().drain();
    EXPECT_EQ(texture->getReferenceCount(), 1u);  // only our hold is left
    texture->release();

    Texture2D* again = cache_->addImage("levels/1/01.png");
    ASSERT_NE(again, nullptr);
    cache_->removeTexture(again);
    EXPECT_EQ(cache_->getTextureCount(), 0u);

    // A missing file, a path climbing out of the asset root, an absolute path outside it and an
    // empty name all give null and leave no entry behind.
    for (const char* bad : {"levels/1/99.png", "../secret.png", "/etc/hostname", ""}) {
        EXPECT_EQ(cache_->addImage(bad), nullptr) << bad;
    }
    EXPECT_EQ(cache_->getTextureCount(), 0u);
}

TEST_F(TextureCacheTest, AsyncLoadsDeliverOncePerImageOnTheMainThreadInTheOrderAsked) {
    // The first picture takes the longest to decode: the loaders finish the small ones first.
    std::vector<std::string> paths{writePng("levels/3/background.png", 60, 600, 1024),
                                   writePng("levels/3/foreground.png", 61, 60, 102)};
    for (int i = 1; i <= 50; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "levels/3/%02d.png", i);
        paths.push_back(writePng(name, i));
    }
    // One file that is damaged and one that does not exist: each reports once, with nothing.
    testfiles::writeFile(root_.file("levels/3/damaged.png"), "\x89PNG\r\n\x1a\nnothing");
    const auto mainThread = std::this_thread::get_id();
    std::map<std::string, int> calls;
    std::map<std::string, Texture2D*> delivered;
    std::vector<std::string> order;
    auto request = [&](const std::string& path) {
        // The path is copied because the completion runs long after this call; the other captures
        // are locals that live until the drain below.
        cache_->addImageAsync(path, [&, path](Texture2D* texture) {
            EXPECT_EQ(std::this_thread::get_id(), mainThread);
            ++calls[path];
            delivered[path] = texture;
            order.push_back(path);
        });
    };
    request(paths[0]);
    request("levels/3/damaged.png");  // answered in its turn, holding none of the later ones back
    for (size_t i = 1; i < paths.size(); ++i)
        request(paths[i]);
    request("levels/3/missing.png");

    // Waiting only lets the loaders finish. It must not run completions, so the map is still empty
    // on the next line.
    ASSERT_TRUE(cache_->waitForPendingLoads(30.0));
    EXPECT_TRUE(calls.empty()) << "a completion ran off the main thread's drain";
    engine::MainThreadQueue::instance().drain();

    // 2 large pictures, 50 numbered ones, the damaged file and the missing one: 54 distinct paths.
    EXPECT_EQ(calls.size(), 54u);
    std::vector<std::string> asked = paths;
    // Rebuilds the request order, with the damaged file second and the missing one last.
    asked.insert(asked.begin() + 1, "levels/3/damaged.png");
    asked.push_back("levels/3/missing.png");
    EXPECT_EQ(order, asked);
    for (size_t i = 0; i < paths.size(); ++i) {
        SCOPED_TRACE(paths[i]);
        EXPECT_EQ(calls[paths[i]], 1);
        Texture2D* texture = delivered[paths[i]];
        ASSERT_NE(texture, nullptr);
        EXPECT_EQ(cache_->getTextureForKey(paths[i]), texture);
        // Undoes the order in which paths was filled: positions 0 and 1 hold indexes 60 and 61,
        // position 2 holds index 1 and position 51 holds index 50.
        const int index = i < 2 ? 60 + int(i) : int(i) - 1;
        ASSERT_NE(texture->pixelData(), nullptr);
        // The pattern adds nothing at pixel (0, 0), and full alpha leaves the colour unchanged
        // when premultiplied, so the bytes match writePng's colour exactly.
        EXPECT_EQ(texture->pixelData()[0], uint8_t(index * 4));
        EXPECT_EQ(texture->pixelData()[1], uint8_t(255 - index));
    }
    for (const char* bad : {"levels/3/missing.png", "levels/3/damaged.png"}) {
        EXPECT_EQ(calls[bad], 1) << bad;
        EXPECT_EQ(delivered[bad], nullptr) << bad;
    }
    // Only the 52 readable pictures have entries; the two failures add none.
    EXPECT_EQ(cache_->getTextureCount(), 52u);

    // Nothing more is delivered later.
    engine::MainThreadQueue::instance().drain();
    EXPECT_EQ(calls.size(), 54u);
    for (const auto& [path, count] : calls)
        EXPECT_EQ(count, 1) << path;
}

TEST_F(TextureCacheTest, AsyncCompletionsArriveDuringTheNextFrame) {
    testing_support::TestDirector stage;
    stage.run(engine::Scene::create());
    writePng("menu/bg.png", 5, 60, 102);
    writePng("map/bg.png", 6, 60, 102);
    std::vector<std::string> arrived;
    for (const char* path : {"menu/bg.png", "map/bg.png"}) {
        cache_->addImageAsync(path, [&arrived, path](Texture2D*) { arrived.push_back(path); });
    }
    ASSERT_TRUE(cache_->waitForPendingLoads());
    EXPECT_TRUE(arrived.empty());
    // One frame has to deliver both completions, with no drain called by the test itself.
    stage.step(1);
    // Sorted because this test is about when completions arrive, not in which order.
    std::sort(arrived.begin(), arrived.end());
    EXPECT_EQ(arrived, (std::vector<std::string>{"map/bg.png", "menu/bg.png"}));
    stage.step(3);
    EXPECT_EQ(arrived.size(), 2u);
}

TEST_F(TextureCacheTest, AsyncLoadOfACachedImageWaitsForTheDrain) {
    writePng("a.png", 1);
    Texture2D* texture = cache_->addImage("a.png");
    ASSERT_NE(texture, nullptr);
    std::vector<Texture2D*> got;
    std::vector<int> widths;
    auto keep = [&](Texture2D* t) {
        got.push_back(t);
        // Reads from the texture at delivery, so the test depends on a live object and not just on
        // an equal pointer.
        widths.push_back(t->getPixelsWide());
    };
    cache_->addImageAsync("a.png", keep);
    cache_->addImageAsync("a.png", keep);
    EXPECT_TRUE(got.empty());
    cache_->removeTexture(texture);  // removed before the frame: still handed over alive
    // Drained before the queue on purpose: with the cache entry and the pool's hold both gone,
    // only the waiting requests can keep the texture alive.
    engine::AutoreleasePool::instance().drain();
    engine::MainThreadQueue::instance().drain();
    EXPECT_EQ(got, (std::vector<Texture2D*>{texture, texture}));
    EXPECT_EQ(widths, (std::vector<int>{6, 6}));

    // Two requests racing for an uncached image end on one texture.
    writePng("b.png", 2);
    got.clear();
    cache_->addImageAsync("b.png", [&](Texture2D* t) { got.push_back(t); });
    cache_->addImageAsync("b.png", [&](Texture2D* t) { got.push_back(t); });
    ASSERT_TRUE(cache_->waitForPendingLoads());
    engine::MainThreadQueue::instance().drain();
    ASSERT_EQ(got.size(), 2u);
    // Both were asked for before either was delivered, yet the second must not produce a texture
    // of its own.
    EXPECT_EQ(got[0], got[1]);
    EXPECT_EQ(cache_->getTextureForKey("b.png"), got[0]);
}

TEST_F(TextureCacheTest, ReloadAfterContextLossRestoresPixelsForUpload) {
    writePng("levels/9/01.png", 9, 5, 3);
    Texture2D* fromFile = cache_->addImage("levels/9/01.png");
    ASSERT_NE(fromFile, nullptr);
    // Copied now, since releasePixelData drops these 60 bytes (5 x 3 x 4) and the reload has to
    // bring back the same ones.
    const std::vector<uint8_t> original(fromFile->pixelData(), fromFile->pixelData() + 5 * 3 * 4);

    engine::Image picture;  // say, a downloaded profile picture
    ASSERT_TRUE(picture.initWithRawData(std::vector<uint8_t>(16, 200), 2, 2));
    // This key names no file in the asset root, so the pixels cannot be read again from there.
    Texture2D* fromMemory = cache_->addImage(&picture, "http://127.0.0.1/picture?type=large");
    ASSERT_NE(fromMemory, nullptr);
    EXPECT_EQ(cache_->getTextureForKey("http://127.0.0.1/picture?type=large"), fromMemory);

    // The renderer uploads and lets the pixels go; then the context dies.
    for (Texture2D* t : {fromFile, fromMemory}) {
        t->setName(7);
        t->releasePixelData();
    }
    EXPECT_EQ(fromFile->pixelData(), nullptr);
    // A texture made from memory keeps its pixels through the release, unlike the one from a file.
    ASSERT_NE(fromMemory->pixelData(), nullptr);
    // Resets both names to 0 and makes both ready for upload: the file's pixels are restored, and
    // the picture still has its own.
    cache_->reloadAllTextures();
    for (Texture2D* t : {fromFile, fromMemory}) {
        EXPECT_EQ(t->getName(), 0u);
        EXPECT_TRUE(t->needsUpload());
    }
    EXPECT_EQ(std::vector<uint8_t>(fromFile->pixelData(), fromFile->pixelData() + original.size()),
              original);
    // 200 * 200 / 255 = 156.86, which rounds to 157.
    EXPECT_EQ(fromMemory->pixelData()[0], 157);  // 200 at alpha 200, premultiplied
}

}  // namespace
