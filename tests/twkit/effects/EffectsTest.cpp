// The ambient effects on a stage stepped by frames: which level gets which effect on which
// picture, and the timing and movement of each animation, checked at chosen moments.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/nodes/Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/services/TextureCache.h"
#include "external/TWKit/common/effects/Effects.h"
#include "external/TWKit/common/effects/LevelEffects.h"
#include "tests/game/GameTestFolders.h"
#include "tests/support/TestDirector.h"

using engine::Vec2;

namespace {

// Writes small pictures as effect art, adds effects to a background and a foreground node of a
// running scene, and compares the resulting sprites with expected textures, positions, scales and
// opacities. SetUp puts the art in place before an effect asks for it. Tests of timing call at()
// with rising times, and it steps the stage by the frames still to go. All pictures are 8 by 8, so
// a frame is recognised by comparing texture pointers from the cache, not by how it looks.
void writeFrames(const GameTestFolders& folders, const std::string& folder, int last) {
    // `last` is included: 12 writes 0.png to 12.png, thirteen files.
    for (int i = 0; i <= last; ++i) {
        writeAssetPng(folders, "effects/" + folder + "/" + std::to_string(i) + ".png", 8, 8);
    }
}

class EffectsTest : public ::testing::Test {
protected:
    void SetUp() override {
        writeFrames(folders, "candle-fire", 1);
        writeFrames(folders, "candle", 1);
        writeFrames(folders, "wall-candle", 2);
        writeAssetPng(folders, "effects/wall-candle/fg.png", 8, 8);
        writeFrames(folders, "bug", 12);
        writeFrames(folders, "spider", 1);
        writeFrames(folders, "bird", 7);
        writeFrames(folders, "fish", 15);
        writeFrames(folders, "buterfly", 3);
        writeFrames(folders, "eyes", 5);
        writeFrames(folders, "frog", 1);
        writeFrames(folders, "dark-frog", 1);
        for (const char* image : {"star", "rays", "lightning"}) {
            writeAssetPng(folders, std::string("effects/") + image + ".png", 8, 8);
        }
        scene = engine::Scene::create();
        background = engine::Node::create();
        foreground = engine::Node::create();
        scene->addChild(background);
        scene->addChild(foreground);
        harness.run(scene);
        // This frame is not counted in `stepped`, so at() measures from after it.
        harness.step(1);
    }
    // The cache is shared by the whole process. Emptying it keeps a test from finding pictures
    // loaded by an earlier one, which the frog test's check for null relies on.
    void TearDown() override { engine::TextureCache::getInstance()->removeAllTextures(); }

    static engine::Texture2D* texture(const std::string& path) {
        return engine::TextureCache::getInstance()->getTextureForKey(path);
    }
    // A wrong count is recorded as a failure, yet the first child is still returned. The result is
    // null when there is no child or it is not a Sprite, so callers assert it before use.
    static engine::Sprite* onlySprite(engine::Node* parent) {
        EXPECT_EQ(parent->getChildrenCount(), 1u);
        return parent->getChildrenCount() ? dynamic_cast<engine::Sprite*>(parent->getChildren()[0])
                                          : nullptr;
    }
    // Steps the stage to `seconds` after the effect was added.
    void at(double seconds) {
        // The frame total is worked out from the start each time and only the difference is
        // stepped, so rounding does not add up over many calls. Times must not go down within a
        // test, or the difference turns negative.
        const int frames = harness.framesFor(seconds);
        harness.step(frames - stepped);
        stepped = frames;
    }

    // Members are destroyed in reverse order, so the harness goes before the folders.
    GameTestFolders folders;
    testing_support::TestDirector harness;
    engine::Scene* scene = nullptr;
    engine::Node* background = nullptr;
    engine::Node* foreground = nullptr;
    int stepped = 0;
};

TEST_F(EffectsTest, EachLevelGetsItsEffectOnItsPicture) {
    struct Case {
        int level;
        bool onBackground;
        size_t sprites;
        const char* firstImage;
        Vec2 position;  // of the first sprite, when it has a fixed one
    };
    // Levels 1, 4 and 11 start particles and 13, 14 and 19 scatter stars, so they are not in this
    // table and have tests of their own.
    const Case cases[] = {
        {2, false, 1, "effects/dark-frog/0.png", {180, 120}},
        {3, false, 1, "effects/spider/0.png", {20, 1024}},
        {5, false, 1, "effects/bug/0.png", {650, 800}},
        {6, false, 1, "effects/dark-frog/0.png", {460, 215}},
        {7, false, 1, "effects/candle/0.png", {500, 210}},
        {8, false, 1, "effects/bird/0.png", {-100, 950}},
        {9, false, 1, "effects/bird/0.png", {-100, 900}},
        {10, false, 1, "effects/buterfly/0.png", {560, 360}},
        {12, false, 1, "effects/frog/0.png", {170, 130}},
        {15, false, 1, "effects/rays.png", {-100, 1124}},
        {16, false, 1, "effects/bird/0.png", {-100, 950}},
        {17, false, 1, "effects/bird/0.png", {-100, 950}},
        {18, false, 1, "effects/buterfly/0.png", {280, 580}},
        {20, false, 1, "effects/spider/0.png", {580, 1024}},
        {21, false, 1, "effects/rays.png", {-100, 1124}},
        {22, false, 1, "effects/spider/0.png", {40, 1024}},
        {23, true, 1, "effects/bird/0.png", {-100, 970}},
        {24, false, 1, "effects/dark-frog/0.png", {126, 226}},
        {25, false, 1, "effects/lightning.png", {0, 1024}},
        {26, false, 1, "effects/buterfly/0.png", {460, 670}},
        {27, false, 1, "effects/rays.png", {-100, 1124}},
        {28, true, 1, "effects/bird/0.png", {-100, 970}},
        {29, false, 1, "effects/bug/0.png", {650, 800}},
        {30, false, 1, "effects/spider/0.png", {434, 1024}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        // The two nodes serve every case, so they are emptied first for the counts to speak of
        // this level alone.
        background->removeAllChildren();
        foreground->removeAllChildren();
        tw::addEffects(c.level, background, foreground);
        engine::Node* picture = c.onBackground ? background : foreground;
        engine::Node* other = c.onBackground ? foreground : background;
        EXPECT_EQ(other->getChildrenCount(), 0u);
        ASSERT_EQ(picture->getChildrenCount(), c.sprites);
        auto* sprite = dynamic_cast<engine::Sprite*>(picture->getChildren()[0]);
        ASSERT_TRUE(sprite);
        EXPECT_EQ(sprite->getTexture(), texture(c.firstImage));
        EXPECT_EQ(sprite->getPosition(), c.position);
        // A still picture would pass the checks above; a running action shows that its animation
        // was started.
        EXPECT_GT(sprite->getNumberOfRunningActions(), 0u);
    }
}

TEST_F(EffectsTest, LevelsOutsideTheTableAddNothing) {
    // 0 and 31 lie right beside the valid range of 1 to 30, the other two further out.
    for (int level : {0, 31, -1, 1000}) {
        tw::addEffects(level, background, foreground);
        EXPECT_EQ(background->getChildrenCount(), 0u) << level;
        EXPECT_EQ(foreground->getChildrenCount(), 0u) << level;
    }
}

TEST_F(EffectsTest, SparklesSpreadOverTwiceTheRadius) {
    struct Case {
        int level;
        Vec2 centre;
        float radius;
    };
    for (const Case& c :
         {Case{13, {420, 270}, 50}, Case{14, {380, 800}, 100}, Case{19, {450, 180}, 50}}) {
        // Several seeds make it less likely that the bounds hold through one lucky draw.
        for (long seed : {1L, 7L, 12345L}) {
            SCOPED_TRACE(testing::Message() << "level " << c.level << " seed " << seed);
            foreground->removeAllChildren();
            // Seeds the drand48 family, so a failing seed gives the same stars again.
            srand48(seed);
            tw::addEffects(c.level, background, foreground);
            ASSERT_EQ(foreground->getChildrenCount(), 8u);
            for (engine::Node* star : foreground->getChildren()) {
                const Vec2 p = star->getPosition();
                // The radius is the reach to each side, so the stars fill a square twice as wide:
                // for level 13, x from 370 to 470 and y from 220 to 320.
                EXPECT_LE(std::abs(p.x - c.centre.x), c.radius);
                EXPECT_LE(std::abs(p.y - c.centre.y), c.radius);
                // The range is half open: 0.2 may occur, 0.4 may not.
                EXPECT_GE(star->getScale(), 0.2f);
                EXPECT_LT(star->getScale(), 0.4f);
                EXPECT_EQ(star->getAnchorPoint(), Vec2(1, 1));
                EXPECT_EQ(dynamic_cast<engine::Sprite*>(star)->getTexture(),
                          texture("effects/star.png"));
            }
        }
    }
}

TEST_F(EffectsTest, ButterflyRestsThreeSecondsFlapsThenRestsTwo) {
    tw::Effects::addButerfly(foreground, {100, 100});
    engine::Sprite* butterfly = onlySprite(foreground);
    ASSERT_TRUE(butterfly);
    auto frame = [&](int n) { return texture("effects/buterfly/" + std::to_string(n) + ".png"); };
    struct Moment {
        double seconds;
        int frame;
    };
    // Frames 0 1 2 3 2 1 0 at 0.1 s from 3.0 s; the cycle is 3 + 0.7 + 2 = 5.7 s.
    const Moment moments[] = {{1.0, 0},  {2.9, 0},  {3.15, 1}, {3.25, 2}, {3.35, 3},
                              {3.45, 2}, {3.55, 1}, {3.65, 0}, {5.0, 0},  {8.6, 0},
                              {8.85, 1}, {9.05, 3}, {9.25, 1}};
    // Moments lie in the middle of a 0.1 s frame, which leaves 0.05 s of leeway either way. Those
    // after 5.7 s fall in the second cycle: 8.85 - 5.7 = 3.15 shows frame 1 again, and 9.05 - 5.7
    // = 3.35 shows frame 3.
    for (const Moment& m : moments) {
        at(m.seconds);
        EXPECT_EQ(butterfly->getTexture(), frame(m.frame)) << m.seconds << " s";
    }
}

TEST_F(EffectsTest, FrogShowsEachFrameHalfASecondEveryThreeSeconds) {
    tw::Effects::addFrog(foreground, {10, 10}, false);
    engine::Sprite* frog = onlySprite(foreground);
    ASSERT_TRUE(frog);
    // 0.25 and 0.75 are the middles of the two half-second frames; 3.25 and 3.75 are the same
    // moments one cycle of 3 s later.
    at(0.25);
    EXPECT_EQ(frog->getTexture(), texture("effects/frog/0.png"));
    at(0.75);
    EXPECT_EQ(frog->getTexture(), texture("effects/frog/1.png"));
    at(3.25);
    EXPECT_EQ(frog->getTexture(), texture("effects/frog/0.png"));
    at(3.75);
    EXPECT_EQ(frog->getTexture(), texture("effects/frog/1.png"));
    EXPECT_EQ(texture("effects/dark-frog/0.png"), nullptr);  // never loaded for a light frog
}

TEST_F(EffectsTest, LoopingFramesKeepAlternatingForLong) {
    tw::Effects::addCandle(foreground, {500, 210});
    engine::Sprite* candle = onlySprite(foreground);
    ASSERT_TRUE(candle);
    // At 0.1 s a frame, 600 s is 3000 rounds of two frames. A small error in each round would add
    // up by now, and a drift of more than 0.05 s shows the wrong picture.
    at(600.05);
    EXPECT_EQ(candle->getTexture(), texture("effects/candle/0.png"));
    at(600.15);
    EXPECT_EQ(candle->getTexture(), texture("effects/candle/1.png"));
    at(600.25);
    EXPECT_EQ(candle->getTexture(), texture("effects/candle/0.png"));
}

TEST_F(EffectsTest, MoversFollowTheirRoutes) {
    tw::Effects::addBird(foreground, 950);
    // Each mover gets a node of its own, so onlySprite() can find it.
    tw::Effects::addSpider(background, 20);
    engine::Sprite* bird = onlySprite(foreground);
    engine::Sprite* spider = onlySprite(background);
    ASSERT_TRUE(bird && spider);
    EXPECT_EQ(spider->getAnchorPoint(), Vec2(0.5f, 0));
    struct Moment {
        double seconds;
        float birdX;    // the bird waits 7 s, crosses in 5 s, jumps back and waits 3 s
        float spiderY;  // down in 6 s, 1 s still, up in 6 s, 5 s still
    };
    // At 9.5 s the bird is 2.5 s into its 5 s crossing from -100 to 700, so at 300. The spider is
    // 2.5 s into its 6 s climb from 920 to 1024: 920 + 104 * 2.5 / 6 = 963.3. Their cycles last 15
    // s and 18 s, so 24.5 s matches 9.5 s for the bird and 6.5 s for the spider.
    const Moment moments[] = {{3, -100, 972},   {6.5, -100, 920}, {9.5, 300, 963.3f},
                              {13, -100, 1024}, {17, -100, 1024}, {21, -100, 972},
                              {24.5, 300, 920}};
    for (const Moment& m : moments) {
        at(m.seconds);
        EXPECT_NEAR(bird->getPositionX(), m.birdX, 1.0f) << m.seconds << " s";
        EXPECT_FLOAT_EQ(bird->getPositionY(), 950);
        EXPECT_NEAR(spider->getPositionY(), m.spiderY, 1.0f) << m.seconds << " s";
        EXPECT_FLOAT_EQ(spider->getPositionX(), 20);
    }
}

TEST_F(EffectsTest, BugAndFishCrossAndComeBack) {
    // Fixes the random numbers, so the run is the same each time.
    srand48(3);
    tw::Effects::addBug(foreground, {650, 800}, {450, 1100});
    tw::Effects::addFish(background, 300, 0.5f);
    engine::Sprite* bug = onlySprite(foreground);
    engine::Sprite* fish = onlySprite(background);
    ASSERT_TRUE(bug && fish);
    EXPECT_TRUE(fish->isFlippedX());
    EXPECT_FLOAT_EQ(fish->getScale(), 0.5f);
    EXPECT_EQ(fish->getPosition(), Vec2(-100, 300));
    at(4.9);  // the fish waits at least 5 s
    EXPECT_EQ(fish->getPosition(), Vec2(-100, 300));
    // Halfway through the 30 s trip from (650, 800) to (450, 1100), which is (550, 950).
    at(15);
    EXPECT_NEAR(bug->getPositionX(), 550, 1);
    EXPECT_NEAR(bug->getPositionY(), 950, 1);
    at(31);  // arrived at 30 s, back at the start, waiting 8 s
    EXPECT_EQ(bug->getPosition(), Vec2(650, 800));
    // The second trip starts at 30 + 8 = 38 s, so the bug is 7 s into it: 200 * 7 / 30 is about
    // 46.7, which puts x near 603.3.
    at(45);
    EXPECT_NEAR(bug->getPositionX(), 650 - 200 * 7.0f / 30, 1);
}

TEST_F(EffectsTest, EyesStartClosedAndWallCandleHasItsFrontOnTop) {
    tw::Effects::addEyes(foreground, {50, 60});
    engine::Sprite* eyes = onlySprite(foreground);
    ASSERT_TRUE(eyes);
    EXPECT_EQ(eyes->getTexture(), texture("effects/eyes/5.png"));
    // With 0.1 s a frame, the sixth picture, number 0, shows from 2.5 s to 2.6 s.
    at(2.55);  // 5 4 3 2 1 0 ... from 2 s
    EXPECT_EQ(eyes->getTexture(), texture("effects/eyes/0.png"));

    tw::Effects::addWallCandle(background, {200, 300});
    ASSERT_EQ(background->getChildrenCount(), 2u);
    // The front is the second child, after the flame, and sits 20 below the point asked for.
    auto* front = dynamic_cast<engine::Sprite*>(background->getChildren()[1]);
    ASSERT_TRUE(front);
    EXPECT_EQ(front->getTexture(), texture("effects/wall-candle/fg.png"));
    EXPECT_EQ(front->getPosition(), Vec2(200, 280));
}

TEST_F(EffectsTest, RaysSwayAndLightningFlashes) {
    tw::Effects::addRays(foreground);
    tw::Effects::addLightning(background);
    engine::Sprite* rays = onlySprite(foreground);
    engine::Sprite* flash = onlySprite(background);
    ASSERT_TRUE(rays && flash);
    EXPECT_EQ(rays->getAnchorPoint(), Vec2(0, 1));
    EXPECT_FLOAT_EQ(rays->getScale(), 1.8f);
    EXPECT_EQ(rays->getOpacity(), 127);
    EXPECT_EQ(flash->getOpacity(), 0);
    // 9.9 s is just before the flash, 10.2 s its peak and 10.4 s its end; the tolerance of 2
    // allows for frames that do not land exactly on these moments.
    at(9.9);
    EXPECT_EQ(flash->getOpacity(), 0);
    at(10.2);
    EXPECT_NEAR(flash->getOpacity(), 130, 2);
    at(10.4);
    EXPECT_NEAR(flash->getOpacity(), 0, 2);
    // The rays take 70 s to turn to -15 degrees and 70 s to come back, so 35 s is halfway out, at
    // -7.5.
    at(35);
    EXPECT_NEAR(rays->getRotation(), -7.5f, 0.1f);
    at(70);
    EXPECT_NEAR(rays->getRotation(), -15.0f, 0.1f);
    at(140);
    EXPECT_NEAR(rays->getRotation(), 0.0f, 0.1f);
}

TEST_F(EffectsTest, MissingArtLeavesTheEffectOut) {
    GameTestFolders empty;  // an asset root without any effect art
    // The nodes are not emptied between levels, so the two checks after the loop catch a child
    // left by any of the thirty.
    for (int level = 1; level <= 30; ++level) {
        tw::addEffects(level, background, foreground);
    }
    EXPECT_EQ(background->getChildrenCount(), 0u);
    EXPECT_EQ(foreground->getChildrenCount(), 0u);
}

}  // namespace
