// Moving Boxes drawn once by the real GL renderer: walls, boxes, places and the figure stand on
// their cells of the first level. With IRONMEADOW_SHOTS set the picture is saved there.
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
#include "minigames/movingboxes/Board.h"
#include "minigames/movingboxes/GameScene.h"

using engine::Color4B;
using engine::Vec2;

namespace {

class MovingBoxesPixelTest : public render_test::GLTestContext {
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

TEST_F(MovingBoxesPixelTest, TheWarehouseShowsEachKindOfCellWhereTheLevelPutsIt) {
    td->run(movingboxes::GameScene::scene());
    td->step();
    auto* scene = dynamic_cast<movingboxes::GameScene*>(
        td->director()->getRunningScene()->getChildren().front());
    ASSERT_NE(scene, nullptr);
    movingboxes::Board* board = scene->getBoard();
    ASSERT_TRUE(
        board->loadLevelFromXml("<LevelCollection><Level Width=\"5\" Height=\"3\">"
                                "<L>#####</L><L>#@$.#</L><L>#####</L>"
                                "</Level></LevelCollection>",
                                0));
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
        image->saveToPng(std::string(dir) + "/movingboxes.png");
    auto at = [&](int x, int y, Vec2 offset = Vec2(0, 0)) {
        const Vec2 p = board->convertToWorldSpace(board->getChildPosition(x, y)) + offset;
        return image->getPixel(static_cast<int>(p.x / 2),
                               image->getHeight() - 1 - static_cast<int>(p.y / 2));
    };
    const float quarter = board->getCellSize() / 4;
    const Color4B wall = at(0, 0, Vec2(quarter, 0));
    EXPECT_LT(std::abs(wall.r - wall.b), 30) << "grey stone";
    const Color4B box = at(2, 1, Vec2(quarter * 1.2f, quarter * 0.4f));
    EXPECT_GT(box.r, box.b + 40) << "a wooden crate";
    const Color4B place = at(3, 1);
    EXPECT_GT(place.r, place.b + 40) << "the brass mark of a place";
    const Color4B helmet = at(1, 1, Vec2(-quarter * 0.3f, quarter * 0.3f));
    EXPECT_GT(helmet.r + helmet.g + helmet.b, 300) << "the figure's steel helmet";
}
