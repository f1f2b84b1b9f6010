// Each stage of level 1 drawn by the real GL renderer off-screen (Mesa), half size: the panel
// shows its slots, silhouettes stand out from their slots by a contrast a player reads at a
// glance, and under the flashlight only the light spot is bright.
// With IRONMEADOW_PLAY_SHOTS set to a folder the frames are also written there to look at.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "engine/base/AutoreleasePool.h"
#include "engine/core/Director.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/GLRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Scene.h"
#include "engine/services/FileUtils.h"
#include "engine/services/Image.h"
#include "engine/services/TextureCache.h"
#include "game/level/Flashlight.h"
#include "game/level/GameScene.h"
#include "game/level/GameView.h"
#include "game/level/HiddenItem.h"
#include "game/progress/GameInfo.h"
#include "tests/support/OffscreenGLWindow.h"
#include "tests/support/TestDirector.h"

namespace {

constexpr int kWidth = 300;
constexpr int kHeight = 512;

class PlayRenderTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { gl.open("play", kWidth, kHeight); }
    static void TearDownTestSuite() { gl.close(); }
    void SetUp() override {
        if (!engine::FileUtils::getInstance()->isFileExist("texts/1.txt"))
            GTEST_SKIP() << "no generated content";
        ASSERT_TRUE(gl.isOpen()) << SDL_GetError();
        gl.makeCurrent();
        ASSERT_TRUE(renderer.init());
        GameInfo::setChallenge(true);
    }
    void TearDown() override {
        engine::TextureCache::getInstance()->removeAllTextures();
        GameInfo::setChallenge(false);
    }

    // Plays into `stage`, draws one frame and reads it back.
    engine::Image* shoot(testing_support::TestDirector& harness, int stage) {
        harness.run(GameScene::scene(0, 1, stage));
        harness.stepSeconds(1.0);
        engine::Image* image = renderer.readPixels();
        if (const char* folder = std::getenv("IRONMEADOW_PLAY_SHOTS"))
            renderer.saveFrameToPng(std::string(folder) + "/stage-" + std::to_string(stage) +
                                    ".png");
        return image;
    }
    static int brightness(engine::Image* image, float designX, float designY) {
        const engine::Color4B c =
            image->getPixel(int(designX / 2), image->getHeight() - 1 - int(designY / 2));
        return c.r + c.g + c.b;
    }
    // Relative luminance of a pixel (sRGB, as contrast between text and its background is rated).
    static double luminance(engine::Color4B c) {
        auto channel = [](uint8_t v) {
            const double s = v / 255.0;
            return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(c.r) + 0.7152 * channel(c.g) + 0.0722 * channel(c.b);
    }
    // Contrast of what a slot shows against its empty slot, as (L1 + 0.05) / (L2 + 0.05): the
    // shape is the points the picture changed most, taken at their median; the slot at its
    // brightest point, the worst case behind any part of the shape.
    static double slotContrast(engine::Image* shown, engine::Image* empty, float slotX) {
        std::vector<double> shape;
        std::vector<double> changes;
        double brightestSlot = 0, largestChange = 0;
        const int x0 = int((slotX - 35) / 2), x1 = int((slotX + 35) / 2);
        const int y0 = shown->getHeight() - 1 - int((43 + 32) / 2);
        const int y1 = shown->getHeight() - 1 - int((43 - 32) / 2);
        for (int pass = 0; pass < 2; ++pass) {
            for (int y = y0; y <= y1; ++y) {
                for (int x = x0; x <= x1; ++x) {
                    const double a = luminance(shown->getPixel(x, y));
                    const double b = luminance(empty->getPixel(x, y));
                    if (pass == 0) {
                        largestChange = std::max(largestChange, std::fabs(a - b));
                        brightestSlot = std::max(brightestSlot, b);
                    } else if (largestChange > 0 && std::fabs(a - b) > largestChange * 0.5) {
                        shape.push_back(a);
                    }
                }
            }
        }
        if (shape.empty())
            return 1.0;  // nothing shows: no contrast at all
        std::nth_element(shape.begin(), shape.begin() + long(shape.size() / 2), shape.end());
        const double ink = shape[shape.size() / 2];
        return (std::max(ink, brightestSlot) + 0.05) / (std::min(ink, brightestSlot) + 0.05);
    }
    // Mean brightness of a square around a design point.
    static double area(engine::Image* image, float designX, float designY, int half = 20) {
        double sum = 0;
        int n = 0;
        for (int dy = -half; dy <= half; dy += 4) {
            for (int dx = -half; dx <= half; dx += 4) {
                sum += brightness(image, designX + float(dx), designY + float(dy));
                ++n;
            }
        }
        return sum / n;
    }

    engine::GLRenderer renderer;
    static inline testing_support::OffscreenGLWindow gl;
};

TEST_F(PlayRenderTest, EachStageLooksAsAPlayerExpects) {
    testing_support::TestDirector harness({kWidth, kHeight}, &renderer);
    double picture[4] = {};
    double litSpot = 0, darkCorner = 0, spotUnlit = 0, cornerUnlit = 0;
    for (int stage = 0; stage < 4; ++stage) {
        SCOPED_TRACE(stage);
        engine::Image* image = shoot(harness, stage);
        ASSERT_NE(image, nullptr);
        ASSERT_EQ(image->getWidth(), kWidth);
        picture[stage] = area(image, 300, 700, 200);
        if (stage == 0) {
            spotUnlit = area(image, 300, 512, 16);
            cornerUnlit = area(image, 60, 960, 30);
        }
        if (stage == 3) {
            litSpot = area(image, 300, 512, 16);
            darkCorner = area(image, 60, 960, 30);
        }
        if (stage == 1) {
            // The same frame without the slot pictures gives the slots' own background.
            GameScene* game = dynamic_cast<GameScene*>(
                harness.director()->getRunningScene()->getChildren().front());
            ASSERT_NE(game, nullptr);
            for (int i = 0; i < GameScene::kSlotCount; ++i)
                game->getPictureSlot(i)->setVisible(false);
            image->retain();  // the frame's autorelease pool would free it
            harness.step(1);
            engine::Image* empty = renderer.readPixels();
            ASSERT_NE(empty, nullptr);
            for (int i = 0; i < GameScene::kSlotCount; ++i) {
                const double contrast = slotContrast(image, empty, 180.0f + 120.0f * float(i));
                std::printf("silhouette contrast, slot %d: %.1f : 1\n", i, contrast);
                EXPECT_GE(contrast, 4.5) << "slot " << i;
            }
            image->release();
            image = nullptr;
        }
    }
    EXPECT_GT(picture[0], 60.0) << "the level picture is drawn";
    EXPECT_NEAR(picture[1], picture[0], picture[0] * 0.3) << "the picture itself is not darkened";
    EXPECT_LT(picture[3], picture[0] * 0.5) << "the flashlight stage is dark";
    // Judged against the same places without the flashlight, whatever the picture shows there.
    EXPECT_GT(litSpot, spotUnlit * 0.6) << "except under the light";
    EXPECT_LT(darkCorner, cornerUnlit * 0.35 + 5) << "the rest is darkened";
}

TEST_F(PlayRenderTest, TheItemsDrawFromOneTextureAndEveryStageInFewCalls) {
    testing_support::TestDirector harness({kWidth, kHeight}, &renderer);
    for (int stage = 0; stage < 4; ++stage) {
        SCOPED_TRACE(stage);
        engine::Scene* scene = GameScene::scene(0, 1, stage);
        harness.run(scene);
        size_t most = 0;
        for (int frame = 0; frame < 60; ++frame) {
            harness.step();
            most = std::max(most, renderer.drawCallCount());
        }
        // Picture, items under the foreground, foreground, items over it, the panel.
        EXPECT_LE(most, 20u);
        auto* game = dynamic_cast<GameScene*>(scene->getChildren().front());
        ASSERT_NE(game, nullptr);
        std::vector<HiddenItem*> items;
        for (engine::Node* layer : {static_cast<engine::Node*>(game->getView()->getBackground()),
                                    static_cast<engine::Node*>(game->getView()->getForeground())})
            for (engine::Node* child : layer->getChildren())
                if (auto* item = dynamic_cast<HiddenItem*>(child))
                    items.push_back(item);
        ASSERT_EQ(items.size(), 50u);
        for (HiddenItem* item : items) {
            EXPECT_EQ(item->getSprite()->getTexture(), items[0]->getSprite()->getTexture());
            // The panel shows an item's own picture, whole.
            EXPECT_NE(item->getTexture(), item->getSprite()->getTexture());
            EXPECT_EQ(item->getTexture()->getContentSize(), item->getSprite()->getContentSize());
        }
    }
}

}  // namespace
