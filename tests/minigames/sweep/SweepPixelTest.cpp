// The sweep drawn once by the real GL renderer: the board picture with a coin in a known cell
// and empty wells elsewhere. With IRONMEADOW_SHOTS set the picture is saved there.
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
#include "minigames/sweep/Board.h"
#include "minigames/sweep/Chip.h"
#include "minigames/sweep/GameScene.h"

using engine::Color4B;
using engine::Vec2;

namespace {

class SweepPixelTest : public render_test::GLTestContext {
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
    }
    void TearDown() override {
        td.reset();
        engine::TextureCache::getInstance()->removeAllTextures();
        std::error_code ignored;
        std::filesystem::remove_all(writable_, ignored);
        GLTestContext::TearDown();
    }
    engine::Image* shot() {
        engine::RenderTexture* target = engine::RenderTexture::create(400, 640);
        if (!target)
            return nullptr;
        target->setDrawingSpace(engine::Size(800, 1280));
        target->beginWithClear(engine::Color4F(0, 0, 0, 1));
        target->render(td->director()->getRunningScene());
        target->end();
        engine::Image* image = target->newImage();
        if (const char* dir = std::getenv("IRONMEADOW_SHOTS"); dir && image)
            image->saveToPng(std::string(dir) + "/sweep.png");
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

TEST_F(SweepPixelTest, CoinsSitInTheirWellsOnTheBoard) {
    td->run(sweep::GameScene::scene());
    td->step();
    auto* scene =
        dynamic_cast<sweep::GameScene*>(td->director()->getRunningScene()->getChildren().front());
    ASSERT_NE(scene, nullptr);
    sweep::Board* board = scene->getBoard();
    board->setState({{0, 0, 1}, {4, 3, 2}, {8, 6, 3}});
    td->step();
    engine::Image* image = shot();
    ASSERT_NE(image, nullptr);
    auto cellPoint = [&](int x, int y) {
        return board->getBoardImage()->convertToWorldSpace(
            sweep::Chip::cellPosition(static_cast<float>(x), static_cast<float>(y)));
    };
    const Color4B red = at(image, cellPoint(0, 0) + Vec2(-14, 0));
    EXPECT_GT(red.r, red.b + 60) << "the red coin";
    const Color4B blue = at(image, cellPoint(4, 3) + Vec2(-14, 0));
    EXPECT_GT(blue.b, blue.r + 40) << "the blue coin";
    const Color4B well = at(image, cellPoint(2, 2));
    EXPECT_GT(well.g, well.r) << "an empty felt well";
    EXPECT_LT(well.g, 90);
}
