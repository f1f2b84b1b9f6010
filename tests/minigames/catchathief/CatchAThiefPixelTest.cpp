// Catch a thief drawn once by the real GL renderer: the cobbled board under the coins, a thief,
// a manhole and a roadblock where their cells are. With IRONMEADOW_SHOTS set the picture is
// saved there to be looked at.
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
#include "engine/services/UserDefaults.h"
#include "minigames/catchathief/Board.h"
#include "minigames/catchathief/GameScene.h"

using engine::Color4B;
using engine::Vec2;

namespace {

class CatchAThiefPixelTest : public render_test::GLTestContext {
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

    engine::Image* shot(const char* name) {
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
    static Color4B at(engine::Image* image, Vec2 design) {
        return image->getPixel(static_cast<int>(design.x / 2),
                               image->getHeight() - 1 - static_cast<int>(design.y / 2));
    }

    std::unique_ptr<testing_support::TestDirector> td;
    std::string writable_;
};

}  // namespace

TEST_F(CatchAThiefPixelTest, PiecesStandOnTheirCellsOfTheBoard) {
    td->run(catchathief::GameScene::scene());
    td->step();
    auto* scene = dynamic_cast<catchathief::GameScene*>(
        td->director()->getRunningScene()->getChildren().front());
    ASSERT_NE(scene, nullptr);
    catchathief::Board* board = scene->getBoard();
    board->clear();
    board->addShape(catchathief::Shape::kThief, 21);
    board->addShape(catchathief::Shape::kHole, 0);
    board->addShape(catchathief::Shape::kStar, 59);
    board->addShape(catchathief::Shape::kThief, 45)->animateThiefLose();
    td->stepSeconds(1.0);
    engine::Image* image = shot("catchathief");
    ASSERT_NE(image, nullptr);
    auto cell = [&](int c, Vec2 offset) {
        return board->getBoardImage()->convertToWorldSpace(catchathief::Board::getCellPosition(c) +
                                                           offset);
    };
    const Color4B stone = at(image, cell(40, Vec2(0, 0)));
    EXPECT_GT(stone.r, 150) << "an empty cobble";
    EXPECT_GT(stone.g, 140);
    const Color4B hole = at(image, cell(0, Vec2(0, 0)));
    EXPECT_LT(hole.r + hole.g + hole.b, 200) << "the dark manhole";
    int red = 0;
    for (float dx = -24; dx <= 24; dx += 4) {
        const Color4B p = at(image, cell(59, Vec2(dx, 0)));
        red += p.r > p.g + 60;
    }
    EXPECT_GE(red, 3) << "the red stripes of the roadblock";
    const Color4B thief = at(image, cell(21, Vec2(2, 48)));
    EXPECT_LT(thief.r + thief.g + thief.b, 250) << "the thief's dark coat above his cell";
    const Color4B lamp = at(image, cell(45, Vec2(14, 151)));
    EXPECT_GT(lamp.r, 200) << "the lamp over the caught thief";
    EXPECT_GT(lamp.g, 180);
}
