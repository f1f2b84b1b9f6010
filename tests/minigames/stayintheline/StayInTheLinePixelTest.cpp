// Stay in the Line drawn once by the real GL renderer: the road under the point, the grass
// beside it and the panels at both ends. With IRONMEADOW_SHOTS set the picture is saved there.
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
#include "minigames/stayintheline/GameScene.h"

using engine::Color4B;
using engine::Vec2;

namespace {

class StayInTheLinePixelTest : public render_test::GLTestContext {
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
            image->saveToPng(std::string(dir) + "/stayintheline.png");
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

TEST_F(StayInTheLinePixelTest, ThePointRidesTheRoadBetweenGrassAndPanels) {
    td->run(stayintheline::GameScene::scene());
    td->step();
    auto* scene = dynamic_cast<stayintheline::GameScene*>(
        td->director()->getRunningScene()->getChildren().front());
    ASSERT_NE(scene, nullptr);
    td->touchDown(1, Vec2(400, 500));
    td->touchMove(1, Vec2(410, 500));
    td->stepSeconds(0.5);
    ASSERT_FALSE(scene->isTrackStopped());
    engine::Image* image = shot();
    ASSERT_NE(image, nullptr);
    const Color4B point = at(image, Vec2(400, 300));
    EXPECT_GT(point.r, point.g + 60) << "the red point";
    const Color4B road = at(image, Vec2(400 + 60, 400));
    EXPECT_NEAR(road.r, road.b, 30) << "grey asphalt beside the point";
    EXPECT_LT(road.g, 120);
    const Color4B grass = at(image, Vec2(60, 600));
    EXPECT_GT(grass.g, grass.r + 20) << "green grass off the road";
    const Color4B bottomPanel = at(image, Vec2(400, 40));
    EXPECT_GT(bottomPanel.b, bottomPanel.r) << "the blue panel under the track";
    const Color4B topPanel = at(image, Vec2(600, 1270));
    EXPECT_GT(topPanel.b, topPanel.r);
}
