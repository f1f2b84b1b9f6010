// The matches puzzle drawn once by the real GL renderer: the matches of the digits and signs
// stand where the equation's layout puts them and empty slots show as faint marks. With
// IRONMEADOW_SHOTS set the picture is saved there.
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
#include "minigames/matches/Board.h"
#include "minigames/matches/Digit.h"
#include "minigames/matches/GameScene.h"

using engine::Color4B;
using engine::Vec2;

namespace {

class MatchesPixelTest : public render_test::GLTestContext {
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

    std::unique_ptr<testing_support::TestDirector> td;
    std::string writable_;
};

}  // namespace

TEST_F(MatchesPixelTest, MatchesFillTheSegmentsOfTheirDigits) {
    td->run(matchespuzzle::GameScene::scene());
    td->step();
    auto* scene = dynamic_cast<matchespuzzle::GameScene*>(
        td->director()->getRunningScene()->getChildren().front());
    ASSERT_NE(scene, nullptr);
    matchespuzzle::Board* board = scene->getBoard();
    ASSERT_TRUE(board->loadLevelFromText("1 + 7 0 7 7 8 1\n", 0));
    td->step();
    engine::RenderTexture* target = engine::RenderTexture::create(400, 640);
    ASSERT_NE(target, nullptr);
    target->setDrawingSpace(engine::Size(800, 1280));
    target->beginWithClear(engine::Color4F(0, 0, 0, 1));
    target->render(td->director()->getRunningScene());
    target->end();
    engine::Image* image = target->newImage();
    ASSERT_NE(image, nullptr);
    if (const char* dir = std::getenv("IRONMEADOW_SHOTS"))
        image->saveToPng(std::string(dir) + "/matches.png");
    auto at = [&](const matchespuzzle::Digit* digit, Vec2 local) {
        const Vec2 p = digit->convertToWorldSpace(local);
        return image->getPixel(static_cast<int>(p.x / 2),
                               image->getHeight() - 1 - static_cast<int>(p.y / 2));
    };
    const matchespuzzle::Digit* eight = board->getDigits()[1];
    const matchespuzzle::Digit* one = board->getDigits()[2];
    // Along a match's stick, below its head: the pale wood.
    const Color4B stick = at(eight, Vec2(260, 100));
    EXPECT_GT(stick.r, 150);
    EXPECT_GT(stick.r, stick.b + 40);
    const Color4B empty = at(one, Vec2(135, 490));
    const Color4B beside = at(one, Vec2(135, 420));
    EXPECT_LT(std::abs(empty.r - beside.r) + std::abs(empty.g - beside.g), 120)
        << "an empty slot is only a faint mark";
    EXPECT_LT(empty.r, stick.r);
}
