// Quick match drawn once by the real GL renderer: a candy between the green YES and the red NO
// under the running time bar. With IRONMEADOW_SHOTS set the picture is saved there to be
// looked at.
#include <gtest/gtest.h>

#include <cmath>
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
#include "minigames/quickmatch/GameScene.h"

using engine::Color4B;
using engine::Vec2;

namespace {

class QuickMatchPixelTest : public render_test::GLTestContext {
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

TEST_F(QuickMatchPixelTest, TheCandyStandsBetweenTheAnswersUnderTheTimeBar) {
    td->run(quickmatch::GameScene::scene());
    td->stepSeconds(0.5);
    auto* scene = dynamic_cast<quickmatch::GameScene*>(
        td->director()->getRunningScene()->getChildren().front());
    ASSERT_NE(scene, nullptr);
    td->tap(Vec2(400, 700));
    td->stepSeconds(1.0);
    engine::Image* image = shot("quickmatch");
    ASSERT_NE(image, nullptr);
    const Color4B yes = at(image, Vec2(220 - 100, 290));
    const Color4B no = at(image, Vec2(580 + 100, 290));
    EXPECT_GT(yes.g, yes.r + 40) << "the green YES";
    EXPECT_GT(no.r, no.g + 60) << "the red NO";
    const Color4B sweet = at(image, Vec2(400, 820));
    const Color4B rays = at(image, Vec2(60, 640));
    EXPECT_GT(std::abs(sweet.r - rays.r) + std::abs(sweet.g - rays.g) + std::abs(sweet.b - rays.b),
              80)
        << "the candy stands out of the rays";
    // Part of the 2.5 s bar is gone: its yellow ends before the right end of its track.
    const Color4B barStart = at(image, Vec2(360 - 206 + 10, 1215 - 38 + 30));
    const Color4B barEnd = at(image, Vec2(360 + 206 - 10, 1215 - 38 + 30));
    EXPECT_GT(barStart.r, 200) << "the yellow bar";
    EXPECT_LT(barEnd.r, 120) << "the dark track where the bar has shrunk";

    // A wrong answer: the game-over window with the score over the dimmed game.
    const bool same = scene->getPreviousCandy() == scene->getCurrentCandy();
    Button* wrong = same ? scene->getNoButton() : scene->getYesButton();
    td->tap(wrong->convertToWorldSpace(
        Vec2(wrong->getContentSize().width / 2, wrong->getContentSize().height / 2)));
    td->stepSeconds(2.0);
    engine::Image* over = shot("quickmatch-over");
    ASSERT_NE(over, nullptr);
    const Color4B window = at(over, Vec2(400, 760));
    EXPECT_GT(window.r, window.g + 40) << "the plum score window";
    EXPECT_LT(at(over, Vec2(60, 640)).r, rays.r - 60) << "the game dimmed behind it";
}
