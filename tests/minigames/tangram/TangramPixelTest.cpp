// The tangram drawn once by the real GL renderer: the first figure's outlines above the pieces
// laid out as a square. With IRONMEADOW_SHOTS set the picture is saved there.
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
#include "minigames/tangram/Board.h"
#include "minigames/tangram/GameScene.h"
#include "minigames/tangram/Item.h"

using engine::Color4B;
using engine::Vec2;

namespace {

class TangramPixelTest : public render_test::GLTestContext {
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
            image->saveToPng(std::string(dir) + "/tangram.png");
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

TEST_F(TangramPixelTest, PiecesStartAsASquareBelowTheFigureOutlines) {
    td->run(tangram::GameScene::scene());
    td->step();
    auto* scene =
        dynamic_cast<tangram::GameScene*>(td->director()->getRunningScene()->getChildren().front());
    ASSERT_NE(scene, nullptr);
    tangram::Board* board = scene->getBoard();
    ASSERT_EQ(board->getLevel(), 0);
    engine::Image* image = shot();
    ASSERT_NE(image, nullptr);
    auto worldOf = [&](const engine::Node* node) {
        return board->getContainer()->convertToWorldSpace(node->getPosition());
    };
    // The red big triangle of the start square, and its dark outline in the figure above.
    const Color4B piece = at(image, worldOf(board->getItems()[0]));
    EXPECT_GT(piece.r, 180);
    EXPECT_LT(piece.g, 120);
    const Color4B outline = at(image, worldOf(board->getOutlines()[0]));
    EXPECT_LT(outline.r, 110) << "the dark outline";
    EXPECT_GT(worldOf(board->getOutlines()[0]).y, worldOf(board->getItems()[0]).y + 250);
}
