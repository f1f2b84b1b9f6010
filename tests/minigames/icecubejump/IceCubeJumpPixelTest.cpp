// Ice Cube Jump drawn once by the real GL renderer: the tinted blocks, the cube standing on
// them and the sky. With IRONMEADOW_SHOTS set the picture is saved there.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "GLTestContext.h"
#include "TestDirector.h"
#include "engine/nodes/RenderTexture.h"
#include "engine/services/FileUtils.h"
#include "engine/services/Image.h"
#include "engine/services/TextureCache.h"
#include "engine/services/UserDefaults.h"
#include "minigames/icecubejump/GameScene.h"

using engine::Color4B;
using engine::Vec2;

namespace {

class IceCubeJumpPixelTest : public render_test::GLTestContext {
protected:
    void SetUp() override {
        GLTestContext::SetUp();
        auto* files = engine::FileUtils::getInstance();
        const char* assets = std::getenv("IRONMEADOW_ASSETS");
        ASSERT_NE(assets, nullptr);
        files->setAssetRoot(std::string(assets) + "/");
        writable_ = files->useTemporaryWritablePath();
        engine::UserDefaults::getInstance()->reload();
        srand48(7);
        td = std::make_unique<testing_support::TestDirector>(engine::Size(400, 640), renderer());
    }
    void TearDown() override {
        td.reset();
        std::error_code ignored;
        std::filesystem::remove_all(writable_, ignored);
        GLTestContext::TearDown();
    }

    // The running scene at half size.
    engine::Image* shot() {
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
            image->saveToPng(std::string(dir) + "/icecubejump.png");
        return image;
    }
    static Color4B at(engine::Image* image, Vec2 design) {
        return image->getPixel(static_cast<int>(design.x / 2),
                               image->getHeight() - 1 - static_cast<int>(design.y / 2));
    }

    std::unique_ptr<testing_support::TestDirector> td;
    std::string writable_;
};

}  // namespace

TEST_F(IceCubeJumpPixelTest, TheCubeStandsOnTintedBlocksUnderTheSky) {
    td->run(icecubejump::GameScene::scene());
    td->step();
    auto* scene = dynamic_cast<icecubejump::GameScene*>(
        td->director()->getRunningScene()->getChildren().front());
    ASSERT_NE(scene, nullptr);
    td->tap(Vec2(400, 540));  // the play button
    td->stepSeconds(1.5);
    ASSERT_TRUE(scene->isPlaying());
    for (int i = 0; i < 5; ++i)
        scene->getTube(i)->setColorId(1, false);
    td->step();
    engine::Image* image = shot();
    ASSERT_NE(image, nullptr);
    icecubejump::Tube* tube = scene->getTube(2);
    const Color4B block =
        at(image, scene->getTubesNode()->convertToWorldSpace(tube->getPosition() + Vec2(0, 200)));
    EXPECT_GT(block.r, 200) << "the block tinted red (255, 98, 105)";
    EXPECT_LT(block.g, 130);
    const Vec2 cube = scene->getHero()->getPosition();
    const Color4B ice = at(image, cube + Vec2(-20, -20));
    EXPECT_GT(ice.b, 200) << "the pale ice cube";
    EXPECT_GT(ice.g, 200);
    const Color4B sky = at(image, Vec2(700, 1150));
    EXPECT_GT(sky.b, sky.r + 40) << "a blue sky";
}
