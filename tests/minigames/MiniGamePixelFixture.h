// A mini-game drawn by the real GL renderer into an off-screen picture of its whole 800 x 1280
// layout at half size, on the generated assets and a fresh writable folder. With IRONMEADOW_SHOTS
// set, every picture taken is also saved there to be looked at.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Director.h"
#include "engine/nodes/BitmapFont.h"
#include "engine/nodes/RenderTexture.h"
#include "engine/scene/Scene.h"
#include "engine/services/FileUtils.h"
#include "engine/services/Image.h"
#include "engine/services/TextureCache.h"
#include "engine/services/UserDefaults.h"
#include "tests/engine/render/GLTestContext.h"
#include "tests/support/TestDirector.h"

namespace minigames_test {

class MiniGamePixelFixture : public render_test::GLTestContext {
protected:
    void SetUp() override {
        GLTestContext::SetUp();
        auto* files = engine::FileUtils::getInstance();
        const char* assets = std::getenv("IRONMEADOW_ASSETS");
        ASSERT_NE(assets, nullptr);
        files->setAssetRoot(std::string(assets) + "/");
        writable_ = files->useTemporaryWritablePath();
        engine::UserDefaults::getInstance()->reload();
        td = std::make_unique<testing_support::TestDirector>(engine::Size(400, 640), renderer());
        srand48(7);
    }
    void TearDown() override {
        engine::TextureCache::getInstance()->waitForPendingLoads();
        td.reset();
        // Fonts keep their pages; the next test has a new GL context.
        engine::BitmapFont::purgeCache();
        engine::TextureCache::getInstance()->removeAllTextures();
        std::error_code ignored;
        std::filesystem::remove_all(writable_, ignored);
        GLTestContext::TearDown();
    }

    // The running scene at half size; the picture's points are design points / 2.
    engine::Image* shot(const std::string& name) {
        engine::RenderTexture* target = engine::RenderTexture::create(400, 640);
        EXPECT_NE(target, nullptr);
        if (!target)
            return nullptr;
        target->setDrawingSpace(engine::Size(800, 1280));
        target->beginWithClear(engine::Color4F(0, 0, 0, 1));
        target->render(td->director()->getRunningScene());
        target->end();
        engine::Image* image = target->newImage();
        if (const char* dir = std::getenv("IRONMEADOW_SHOTS"); dir && image)
            image->saveToPng(std::string(dir) + "/" + name + ".png");
        return image;
    }
    // Colour at a design point of the 800 x 1280 layout.
    static engine::Color4B at(engine::Image* image, engine::Vec2 design) {
        return image->getPixel(static_cast<int>(design.x / 2),
                               image->getHeight() - 1 - static_cast<int>(design.y / 2));
    }

    std::unique_ptr<testing_support::TestDirector> td;
    std::string writable_;
};

}  // namespace minigames_test
