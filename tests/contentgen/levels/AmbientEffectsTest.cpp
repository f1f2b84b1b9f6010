// The generator's idea of each level's ambient animation against the game's own effect table:
// the game builds every level's effect from the generated art, and what it shows must be what
// the painters built the scene around and where the placer kept objects away.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/nodes/Sprite.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "engine/services/FileUtils.h"
#include "engine/services/TextureCache.h"
#include "external/TWKit/common/effects/LevelEffects.h"
#include "tests/support/TestDirector.h"
#include "tools/contentgen/levels/AmbientEffects.h"

namespace {

using contentgen::EffectKind;

class AmbientEffectsTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!engine::FileUtils::getInstance()->isFileExist("effects/spider/0.png")) {
            GTEST_SKIP() << "no generated effect art at "
                         << engine::FileUtils::getInstance()->getAssetRoot();
        }
        scene = engine::Scene::create();
        harness.run(scene);
    }
    void TearDown() override { engine::TextureCache::getInstance()->removeAllTextures(); }

    // A fresh pair of pictures with the level's effect on them, `seconds` into its animation.
    void addEffectsOf(int level, double seconds = 0) {
        scene->removeAllChildren();
        background = engine::Node::create();
        foreground = engine::Node::create();
        scene->addChild(background);
        scene->addChild(foreground);
        tw::addEffects(level, background, foreground);
        if (seconds > 0) {
            harness.stepSeconds(seconds);
        }
    }

    static EffectKind kindOf(engine::Node* node) {
        if (auto* particles = dynamic_cast<engine::ParticleSystem*>(node)) {
            // Snow and rain are both particle files at the picture's centre: told apart by the
            // texture each file names.
            engine::ParticleSystem* snow = engine::ParticleSystem::create("effects/snow.plist");
            return snow && particles->getTexture() == snow->getTexture() ? EffectKind::Snow
                                                                         : EffectKind::Rain;
        }
        auto* sprite = dynamic_cast<engine::Sprite*>(node);
        if (!sprite) {
            return EffectKind::None;
        }
        auto* cache = engine::TextureCache::getInstance();
        const struct {
            const char* image;
            EffectKind kind;
        } images[] = {{"effects/frog/0.png", EffectKind::Frog},
                      {"effects/dark-frog/0.png", EffectKind::Frog},
                      {"effects/spider/0.png", EffectKind::Spider},
                      {"effects/bug/0.png", EffectKind::Bug},
                      {"effects/candle/0.png", EffectKind::Candle},
                      {"effects/bird/0.png", EffectKind::Bird},
                      {"effects/buterfly/0.png", EffectKind::Butterfly},
                      {"effects/star.png", EffectKind::Sparkles},
                      {"effects/rays.png", EffectKind::Rays},
                      {"effects/lightning.png", EffectKind::Lightning}};
        for (const auto& i : images) {
            if (sprite->getTexture() && sprite->getTexture() == cache->getTextureForKey(i.image)) {
                return i.kind;
            }
        }
        return EffectKind::None;
    }

    // Every point of the node's box on the picture (sampled every 3 pixels) lies in one of the
    // boxes the generator keeps clear; the first point outside them is reported.
    static void expectInsideClearBoxes(engine::Node* node, int level, const char* when) {
        const engine::Rect box = node->getBoundingBox();
        const auto clear = contentgen::effectClearBoxes(level);
        for (double x = box.getMinX(); x <= box.getMaxX(); x += 3) {
            for (double yUp = box.getMinY(); yUp <= box.getMaxY(); yUp += 3) {
                const double y = 1024 - yUp;  // picture pixels from the top
                if (x < 0 || x >= 600 || y < 0 || y >= 1024) {
                    continue;
                }
                bool inside = false;
                for (const contentgen::ClearBox& k : clear) {
                    inside = inside || (x >= k.x0 && x <= k.x1 && y >= k.y0 && y <= k.y1);
                }
                if (!inside) {
                    ADD_FAILURE() << "level " << level << " " << when << ": the effect shows at ("
                                  << x << ", " << y << ") outside the boxes kept clear";
                    return;
                }
            }
        }
    }

    testing_support::TestDirector harness;
    engine::Scene* scene = nullptr;
    engine::Node* background = nullptr;
    engine::Node* foreground = nullptr;
};

TEST_F(AmbientEffectsTest, EachLevelsEffectIsTheOneTheGameShowsWhereTheGameShowsIt) {
    for (int level = 1; level <= 30; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        const contentgen::AmbientEffect& expected = contentgen::ambientEffect(level);
        addEffectsOf(level);
        engine::Node* picture = background->getChildrenCount() > 0 ? background : foreground;
        ASSERT_GT(picture->getChildrenCount(), 0u);
        EXPECT_EQ(picture == background, expected.behindForeground);
        engine::Node* first = picture->getChildren()[0];
        ASSERT_EQ(kindOf(first), expected.kind);
        const engine::Vec2 at = first->getPosition();
        switch (expected.kind) {
            case EffectKind::Frog:
            case EffectKind::Candle:
            case EffectKind::Butterfly:
                EXPECT_FLOAT_EQ(at.x, expected.x);
                EXPECT_FLOAT_EQ(1024 - at.y, expected.y);
                EXPECT_EQ(dynamic_cast<engine::Sprite*>(first)->getTexture() ==
                              engine::TextureCache::getInstance()->getTextureForKey(
                                  "effects/dark-frog/0.png"),
                          expected.kind == EffectKind::Frog && expected.dark);
                break;
            case EffectKind::Spider:
                EXPECT_FLOAT_EQ(at.x, expected.x);
                break;
            case EffectKind::Bird:
                EXPECT_FLOAT_EQ(1024 - at.y, expected.y);
                break;
            case EffectKind::Bug: {
                EXPECT_FLOAT_EQ(at.x, expected.x);
                EXPECT_FLOAT_EQ(1024 - at.y, expected.y);
                // Half way through its 30 s crawl it is half way to its end point.
                addEffectsOf(level, 15);
                const engine::Vec2 half = foreground->getChildren()[0]->getPosition();
                EXPECT_NEAR(half.x, (expected.x + expected.toX) / 2, 1);
                EXPECT_NEAR(1024 - half.y, (expected.y + expected.toY) / 2, 1);
                break;
            }
            case EffectKind::Sparkles: {
                // Eight stars within the radius of the centre on each axis, and reaching out
                // toward it over a few draws.
                double reach = 0;
                for (long seed = 1; seed <= 6; ++seed) {
                    srand48(seed);
                    addEffectsOf(level);
                    ASSERT_EQ(foreground->getChildrenCount(), 8u);
                    for (engine::Node* star : foreground->getChildren()) {
                        const double dx = std::abs(star->getPosition().x - expected.x);
                        const double dy = std::abs(1024 - star->getPosition().y - expected.y);
                        EXPECT_LE(dx, expected.radius);
                        EXPECT_LE(dy, expected.radius);
                        reach = std::max({reach, dx, dy});
                    }
                }
                EXPECT_GT(reach, expected.radius * 0.8);
                break;
            }
            default:
                break;
        }
    }
}

TEST_F(AmbientEffectsTest, TheAnimationsStayInsideTheBoxesKeptClearOfObjects) {
    // The moments to look at: the still effects at once, the spider at the bottom of its drop,
    // the bug along its whole crawl.
    for (int level = 1; level <= 30; ++level) {
        const contentgen::AmbientEffect& e = contentgen::ambientEffect(level);
        std::vector<double> moments;
        switch (e.kind) {
            case EffectKind::Frog:
            case EffectKind::Candle:
            case EffectKind::Butterfly:
                moments = {0, 4};
                break;
            case EffectKind::Spider:
                moments = {3, 6.2};
                break;
            case EffectKind::Bug:
                moments = {0, 5, 10, 15, 20, 25, 29.9};
                break;
            default:
                EXPECT_TRUE(contentgen::effectClearBoxes(level).empty()) << "level " << level;
                break;
        }
        for (double t : moments) {
            addEffectsOf(level, t);
            engine::Node* picture = e.behindForeground ? background : foreground;
            ASSERT_GT(picture->getChildrenCount(), 0u) << "level " << level;
            char when[32];
            std::snprintf(when, sizeof when, "%g s in", t);
            expectInsideClearBoxes(picture->getChildren()[0], level, when);
        }
    }
}

TEST_F(AmbientEffectsTest, LevelsOutsideTheTableHaveNoEffectOnEitherSide) {
    for (int level : {0, 31, -3}) {
        addEffectsOf(level);
        EXPECT_EQ(background->getChildrenCount() + foreground->getChildrenCount(), 0u);
        EXPECT_EQ(contentgen::ambientEffect(level).kind, EffectKind::None);
        EXPECT_TRUE(contentgen::effectClearBoxes(level).empty());
    }
}

}  // namespace
