// Stay in the Line: the pixel lookup behind the track test, steering through real drags along
// the generated track, the speed steps, the shared picture bag, the best score and the game
// over window.
#include <algorithm>
#include <set>
#include <vector>

#include "engine/services/Image.h"
#include "engine/services/UserDefaults.h"
#include "game/map/MapScene.h"
#include "minigames/stayintheline/DialogGameOver.h"
#include "minigames/stayintheline/GameScene.h"
#include "minigames/stayintheline/TextureCache.h"
#include "tests/minigames/MiniGameTestSupport.h"

using namespace stayintheline;
using engine::Vec2;

namespace {

class StayInTheLineTest : public MiniGameTest {
protected:
    void SetUp() override {
        MiniGameTest::SetUp();
        open();
    }

    void open() {
        scene = show<GameScene>(GameScene::scene());
        ASSERT_NE(scene, nullptr);
        td->stepSeconds(0.5);
    }

    // A drag of one finger to x, at the height of the point.
    void steerTo(float x) {
        td->touchMove(1, Vec2(x, GameScene::kPointY));
        td->step();
    }

    // The x nearest to `from` on the row of the point where the track is opaque, or -1.
    int roadNear(int from) const {
        const int y = GameScene::kPointY;
        engine::Sprite* under = scene->getSegment(0);
        for (int i = 0; i < 3; ++i) {
            if (scene->getSegment(i)->getBoundingBox().containsPoint(Vec2(from, y))) {
                under = scene->getSegment(i);
                break;
            }
        }
        for (int off = 0; off < 800; off += 2) {
            for (int x : {from - off, from + off}) {
                if (x >= 0 && x < 800 && TextureCache::getColor(under, x, y).a == 255 &&
                    TextureCache::getColor(under, x - 30, y).a == 255 &&
                    TextureCache::getColor(under, x + 30, y).a == 255)
                    return x;
            }
        }
        return -1;
    }

    DialogGameOver* dialog() const { return findFirst<DialogGameOver>(scene); }

    GameScene* scene = nullptr;
};

}  // namespace

TEST_F(StayInTheLineTest, ThePixelLookupMapsScenePointsOntoTheHalfSizePictureAndStaysInsideIt) {
    // A 4 x 3 picture whose pixels say where they are: red = column, green = row from the top.
    std::vector<uint8_t> rgba;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 4; ++c)
            rgba.insert(rgba.end(), {static_cast<uint8_t>(c), static_cast<uint8_t>(r), 0, 255});
    auto* image = new engine::Image();
    ASSERT_TRUE(image->initWithRawData(rgba, 4, 3));
    ASSERT_EQ(TextureCache::images.size(), 16u);
    TextureCache::images.push_back(image);
    engine::Sprite* sprite = engine::Sprite::create();
    sprite->setTag(16);
    sprite->setPosition(400, 100);

    struct Case {
        bool flipped;
        int x, y;
        int column, row;  // -1: outside the picture
    };
    const Case cases[] = {
        {false, 0, 101, 0, 2},  // one unit above the sprite's foot still reads the bottom row
        {false, 0, 100, 0, 2},  // right at the foot: the bottom row, not one below it
        {false, 7, 103, 3, 2},    {false, 3, 104, 1, 1},  // two units up: the next row
        {false, 5, 106, 2, 0},                            // the top row
        {false, 5, 99, 2, 2},      // one below the foot truncates to the bottom row as well
        {false, 5, 98, -1, -1},    // two below the foot reads outside, not past the bottom row
        {false, 5, 108, -1, -1},   // above the picture
        {false, 8, 102, -1, -1},   // right of the last column: not the next row's first pixel
        {false, -2, 102, -1, -1},  // left of the picture
        {true, 0, 102, -1, -1},    // mirrored, x = 0 lies just past the right edge
        {true, 1, 102, 3, 2},      // mirrored columns count from the right
        {true, 7, 102, 0, 2},
    };
    for (const Case& c : cases) {
        sprite->setFlippedX(c.flipped);
        const engine::Color4B p = TextureCache::getColor(sprite, c.x, c.y);
        if (c.column < 0) {
            EXPECT_EQ(p.a, 0) << c.x << "," << c.y << " flipped " << c.flipped;
        } else {
            EXPECT_EQ(p.a, 255) << c.x << "," << c.y;
            EXPECT_EQ(p.r, c.column) << c.x << "," << c.y << " flipped " << c.flipped;
            EXPECT_EQ(p.g, c.row) << c.x << "," << c.y << " flipped " << c.flipped;
        }
    }
    sprite->setTag(-1);
    EXPECT_EQ(TextureCache::getColor(sprite, 0, 101).a, 0) << "a sprite without a picture";
    TextureCache::images.pop_back();
    image->release();
}

TEST_F(StayInTheLineTest, TheFirstDragStartsTheGameFromTheMiddleAndLaterDragsSteer) {
    EXPECT_TRUE(scene->isTrackStopped());
    td->touchDown(1, Vec2(300, 500));
    td->step(3);
    EXPECT_TRUE(scene->isTrackStopped()) << "touching down does nothing";
    EXPECT_EQ(scene->getSegment(0)->getPositionY(), 0);

    steerTo(330);
    EXPECT_FALSE(scene->isTrackStopped());
    EXPECT_EQ(scene->getPointX(), 400) << "the start puts the point back in the middle";
    EXPECT_EQ(scene->getPoint()->getPositionX(), 400);
    EXPECT_EQ(scene->getScore(), 1);
    EXPECT_EQ(scene->getSegment(0)->getTag(), 0) << "a game opens on the straight piece";

    steerTo(420);
    EXPECT_EQ(scene->getPointX(), 420);
    EXPECT_EQ(scene->getPoint()->getPositionX(), 420);
    EXPECT_EQ(scene->getScoreLabel()->getString(), "2");
    EXPECT_EQ(scene->getSegment(0)->getPositionY(), -10);
}

TEST_F(StayInTheLineTest, KeepingToTheRoadSurvivesThePiecesAsTheyComeRoundAgain) {
    td->touchDown(1, Vec2(400, 500));
    steerTo(400);
    std::set<int> seen;
    int x = 400;
    // 900 frames at 5 units: more than three pieces pass under the point.
    for (int frame = 0; frame < 900 && !scene->isTrackStopped(); ++frame) {
        const int road = roadNear(x);
        ASSERT_GE(road, 0) << "no road on the row of the point at frame " << frame;
        x = road;
        steerTo(static_cast<float>(x));
        seen.insert(scene->getSegment(2)->getTag());
        const float y0 = scene->getSegment(0)->getPositionY();
        EXPECT_GT(y0, -1280);
        EXPECT_EQ(scene->getSegment(1)->getPositionY(), y0 + 1280);
        EXPECT_EQ(scene->getSegment(2)->getPositionY(), y0 + 2560);
    }
    EXPECT_FALSE(scene->isTrackStopped()) << "the road runs on across the joins";
    EXPECT_GE(scene->getScore(), 900);
    EXPECT_GE(seen.size(), 3u);
    EXPECT_EQ(seen.count(0), 0u) << "the straight opening piece is not dealt again";
}

TEST_F(StayInTheLineTest, TheTrackSpeedsUpEveryThousandFrames) {
    td->touchDown(1, Vec2(400, 500));
    steerTo(400);
    EXPECT_EQ(scene->getSpeed(), 5);
    scene->setScore(998);
    td->step();
    EXPECT_EQ(scene->getScore(), 999);
    EXPECT_EQ(scene->getSpeed(), 5);
    float before = scene->getSegment(0)->getPositionY();
    td->step();
    EXPECT_EQ(scene->getScore(), 1000);
    EXPECT_EQ(scene->getSpeed(), 5.5f);
    EXPECT_EQ(scene->getSegment(0)->getPositionY(), before - 5.5f);
    scene->setScore(1999);
    td->step();
    EXPECT_EQ(scene->getSpeed(), 6);
}

TEST_F(StayInTheLineTest, TheBagDealsEachPictureOnceBeforeFillingAgain) {
    engine::Sprite* sprite = engine::Sprite::create();
    while (GameScene::texturesLeftInBag() > 0)
        scene->setRandomTexture(sprite);
    std::set<int> dealt;
    int mirrored = 0;
    for (int i = 0; i < 15; ++i) {
        scene->setRandomTexture(sprite);
        EXPECT_GE(sprite->getTag(), 1);
        EXPECT_LE(sprite->getTag(), 15);
        EXPECT_EQ(sprite->getScale(), 2);
        dealt.insert(sprite->getTag());
        mirrored += sprite->isFlippedX();
    }
    EXPECT_EQ(dealt.size(), 15u);
    EXPECT_EQ(GameScene::texturesLeftInBag(), 0u);
    EXPECT_GT(mirrored, 0);
    EXPECT_LT(mirrored, 15);
}

TEST_F(StayInTheLineTest, LeavingTheRoadEndsTheRunAndOnlyABetterScoreIsStored) {
    struct Case {
        float stored;
        long scoreBefore;  // the run's score one frame before the crash
        bool newBest;
    };
    const Case cases[] = {
        {0.0f, 49, true},
        {50.0f, 49, false},  // equal to the best
        {50.0f, 50, true},
    };
    auto* defaults = engine::UserDefaults::getInstance();
    for (const Case& c : cases) {
        defaults->setFloatForKey(GameScene::kBestScoreKey, c.stored);
        open();
        audio.clear();
        td->touchDown(1, Vec2(400, 500));
        steerTo(400);
        scene->setScore(c.scoreBefore);
        steerTo(40);  // onto the grass
        EXPECT_TRUE(scene->isTrackStopped());
        EXPECT_FALSE(scene->isTouchActive());
        const long score = c.scoreBefore + 1;
        EXPECT_EQ(scene->getScore(), score);
        const long best = c.newBest ? score : static_cast<long>(c.stored);
        EXPECT_EQ(scene->getBest(), best);
        EXPECT_EQ(defaults->getFloatForKey(GameScene::kBestScoreKey, -1),
                  c.newBest ? score : c.stored);
        EXPECT_EQ(scene->getBestLabel()->getString(), "Best: " + std::to_string(best));
        EXPECT_EQ(effects("wins"), c.newBest ? 1 : 0) << c.stored << " " << c.scoreBefore;
        EXPECT_EQ(effects("over"), c.newBest ? 0 : 1) << c.stored << " " << c.scoreBefore;
        ASSERT_NE(dialog(), nullptr);
        td->touchUp(1, Vec2(40, GameScene::kPointY));
        const float y = scene->getSegment(0)->getPositionY();
        td->step(5);
        EXPECT_EQ(scene->getSegment(0)->getPositionY(), y) << "the track stands still";
    }
}

TEST_F(StayInTheLineTest, AStoredBestNoIntCanHoldIsReadAsNothingAndOverwritten) {
    auto* defaults = engine::UserDefaults::getInstance();
    for (float stored : {3.0e9f, 2147483648.0f}) {
        defaults->setFloatForKey(GameScene::kBestScoreKey, stored);
        open();
        EXPECT_EQ(scene->getBest(), 0) << stored;
        EXPECT_EQ(defaults->getFloatForKey(GameScene::kBestScoreKey, -1), 0.0f) << stored;
        EXPECT_EQ(scene->getBestLabel()->getString(), "Best: 0");
    }
    defaults->setFloatForKey(GameScene::kBestScoreKey, 1234.9f);
    open();
    EXPECT_EQ(scene->getBest(), 1234);
}

TEST_F(StayInTheLineTest, TheGameOverWindowRestartsAtOnceOrGoesHome) {
    auto crash = [&] {
        td->touchDown(1, Vec2(400, 500));
        steerTo(400);
        steerTo(40);
        td->touchUp(1, Vec2(40, GameScene::kPointY));
        td->stepSeconds(0.6);
    };
    crash();
    DialogGameOver* over = dialog();
    ASSERT_NE(over, nullptr);
    // A drag while the window is open does not start a game underneath it.
    td->touchDown(2, Vec2(100, 100));
    td->touchMove(2, Vec2(120, 100));
    td->touchUp(2, Vec2(120, 100));
    td->step();
    EXPECT_TRUE(scene->isTrackStopped());

    td->tap(worldCentre(over->getRestartButton()));
    td->stepSeconds(1.0);
    EXPECT_EQ(dialog(), nullptr);
    EXPECT_FALSE(scene->isTrackStopped()) << "restart starts a new game without a drag";
    EXPECT_TRUE(scene->isTouchActive());
    EXPECT_GT(scene->getScore(), 0);
    EXPECT_LT(scene->getScore(), 70);
    EXPECT_GE(effects("click"), 1);

    // Stop the new game by leaving the road, then go home from the window.
    crash();
    over = dialog();
    ASSERT_NE(over, nullptr);
    td->tap(worldCentre(over->getHomeButton()));
    td->stepSeconds(1.5);
    EXPECT_NE(runningLayer<MapScene>(), nullptr);
}

TEST_F(StayInTheLineTest, BackOnTheGameOverWindowAlsoGoesHome) {
    td->touchDown(1, Vec2(400, 500));
    steerTo(400);
    steerTo(790);
    td->touchUp(1, Vec2(790, GameScene::kPointY));
    td->stepSeconds(0.6);
    ASSERT_NE(dialog(), nullptr);
    ASSERT_TRUE(td->back());
    td->stepSeconds(1.5);
    EXPECT_NE(runningLayer<MapScene>(), nullptr);
}
