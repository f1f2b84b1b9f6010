// Find-the-differences play on the test director: two copies of the picture, the differences
// drawn from the stage's band of sizes and hidden alternately in the two copies, finds in either
// copy, zoom and scroll that one copy hands to the other, locks and hints that both share.
#include <algorithm>

#include "config/BuildConfig.h"
#include "engine/particles/ParticleSystem.h"
#include "game/level/ftd/ScissorLayer.h"
#include "game/picker/SelectModeDialog.h"
#include "tests/game/level/ftd/FtdFixture.h"

namespace variants_test {
namespace {

// Plays the scene with simulated touches and stepped frames, then compares the two copies with
// each other and with the counter, the sounds and the saved progress. Each scene test calls
// start() first and works from the search list, whose order matters: even positions are hidden in
// the bottom copy, odd ones in the top copy. Finds, locks, hints, scale and position must end up
// equal in both copies, while a touch is judged by only one. The switches and the total of 15
// checked here are what the later counts build on.
TEST(FtdBuild, OnlyTheDifferencesSwitchIsOn) {
    EXPECT_TRUE(IS_FTD);
    EXPECT_FALSE(IS_PUZZLES);
    EXPECT_FALSE(TEST_MODE);
    EXPECT_EQ(ITEMS_TO_SEARCH, 15);
}

TEST_F(FtdTest, TheSceneShowsThePictureTwiceWithTheCounterBetweenTheHalves) {
    for (int stage : {0, 3}) {
        SCOPED_TRACE(stage);
        start(stage);
        EXPECT_EQ(bottom->getFloor(), FtdGameView::kBottomFloor);
        EXPECT_EQ(top->getFloor(), FtdGameView::kTopFloor);
        EXPECT_EQ(bottom->getBrother(), top);
        EXPECT_EQ(top->getBrother(), bottom);
        EXPECT_EQ(game->getView(), bottom);
        auto* lower = dynamic_cast<ScissorLayer*>(bottom->getParent());
        auto* upper = dynamic_cast<ScissorLayer*>(top->getParent());
        ASSERT_NE(lower, nullptr);
        ASSERT_NE(upper, nullptr);
        EXPECT_EQ(lower->getScreenRect(), engine::Rect(0, 0, 600, 512));
        EXPECT_EQ(upper->getScreenRect(), engine::Rect(0, 512, 600, 512));
        for (FtdGameView* copy : {bottom, top}) {
            EXPECT_EQ(copy->getLayerDimension(), engine::Size(600, 512));
            EXPECT_TRUE(copy->isTouchEnabled()) << "pinch-zoom in every stage";
        }
        EXPECT_EQ(game->getFlashlight(), nullptr);
        EXPECT_EQ(game->getPictureSlot(0), nullptr) << "no search panel";
        ASSERT_NE(game->getItemsLeftLabel(), nullptr);
        EXPECT_EQ(game->getItemsLeftLabel()->getString(), "15 of 15 left");
        EXPECT_EQ(game->getItemsLeftLabel()->getPosition(), Vec2(300, 519));
        EXPECT_EQ(game->getItemsLeft(), 15);
    }
}

TEST_F(FtdTest, EachStageDrawsItsDifferencesFromItsBandOfSizes) {
    // Object ids grow with their size, so a band of the size order is a band of ids.
    struct Case {
        int stage;
        // Both ends are inclusive. Stages 0 and 1 have bands of exactly 15 ids, so 15 distinct
        // differences use up the whole band; stages 2 and 3 choose 15 out of 20. Neighbouring
        // bands overlap, for example ids 36 to 40 belong to stages 0 and 1.
        int smallestId;
        int largestId;
    } cases[] = {{0, 36, 50}, {1, 26, 40}, {2, 16, 35}, {3, 1, 20}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stage);
        start(c.stage);
        const std::vector<HiddenItem*>& order = bottom->getSizeOrder();
        ASSERT_EQ(order.size(), 50u);
        EXPECT_TRUE(std::is_sorted(order.begin(), order.end(), [](HiddenItem* a, HiddenItem* b) {
            return a->getArea() < b->getArea();
        }));

        const std::vector<int> ids = searchIds(bottom);
        ASSERT_EQ(ids.size(), 15u);
        // Compares the order as well as the ids, because the position in the list decides which
        // copy hides the object.
        EXPECT_EQ(searchIds(top), ids) << "both copies look for the same differences";
        for (size_t i = 0; i < ids.size(); ++i) {
            EXPECT_GE(ids[i], c.smallestId);
            EXPECT_LE(ids[i], c.largestId);
            EXPECT_EQ(std::count(ids.begin(), ids.end(), ids[i]), 1);
            // Missing alternately from the bottom and the top copy; shown in the other.
            FtdGameView* missing = i % 2 == 0 ? bottom : top;
            // With 15 differences the bottom copy lacks the eight at positions 0, 2, up to 14, and
            // the top copy lacks the other seven.
            FtdGameView* shown = i % 2 == 0 ? top : bottom;
            EXPECT_EQ(itemOf(missing, ids[i])->getSprite()->getOpacity(), 0) << ids[i];
            EXPECT_EQ(itemOf(shown, ids[i])->getSprite()->getOpacity(), 255) << ids[i];
        }
    }
}

TEST_F(FtdTest, BothCopiesScrollSlowlyUntilTheFirstTouch) {
    start(0);
    harness.stepSeconds(30);
    for (FtdGameView* copy : {bottom, top})
        EXPECT_NEAR(copy->getPositionY(), -256, 2) << "half way up the picture after 30 s";
    harness.tap({30, 700});
    // The tap at y = 700 lands in the top half only, yet both copies are held to this position 10
    // s later, so one touch has to stop the scrolling of both.
    const float stoppedAt = top->getPositionY();
    harness.stepSeconds(10);
    for (FtdGameView* copy : {bottom, top}) {
        EXPECT_TRUE(copy->isUserTouched());
        EXPECT_EQ(copy->getNumberOfRunningActions(), 0u);
        EXPECT_NEAR(copy->getPositionY(), stoppedAt, 0.01);
    }
}

TEST_F(FtdTest, ADifferenceIsFoundInEitherCopyEvenWhereItIsMissing) {
    start(0);
    const std::vector<int> ids = searchIds(bottom);
    const int missingBelow = ids[0];  // hidden in the bottom copy
    const int missingAbove = ids[1];  // hidden in the top copy

    // Where it is missing: the transparent object still takes the touch.
    harness.tap(centre(itemOf(bottom, missingBelow)));
    EXPECT_EQ(played("goodtouch.mp3"), 1u);
    EXPECT_EQ(game->getItemsLeft(), 14);
    EXPECT_EQ(game->getItemsLeftLabel()->getString(), "14 of 15 left");
    for (FtdGameView* copy : {bottom, top}) {
        const std::vector<int> left = searchIds(copy);
        EXPECT_EQ(std::count(left.begin(), left.end(), missingBelow), 0);
        EXPECT_EQ(left.size(), 14u);
    }

    // Where it is shown.
    harness.tap(centre(itemOf(bottom, missingAbove)));
    EXPECT_EQ(played("goodtouch.mp3"), 2u);
    EXPECT_EQ(game->getItemsLeft(), 13);
    harness.stepSeconds(0.7);
    for (int id : {missingBelow, missingAbove}) {
        // The find animation ends at a scale of exactly zero, in the copy that was tapped and in
        // the other one too.
        EXPECT_EQ(itemOf(bottom, id)->getScale(), 0.0f) << "both copies show the find";
        EXPECT_EQ(itemOf(top, id)->getScale(), 0.0f);
    }
    EXPECT_EQ(played("failtouch.mp3"), 0u);

    // An object that is no difference is a wrong tap.
    int same = 1;
    while (std::count(ids.begin(), ids.end(), same) > 0)
        ++same;
    harness.tap(centre(itemOf(top, same)));
    EXPECT_EQ(played("failtouch.mp3"), 1u);
    EXPECT_EQ(game->getItemsLeft(), 13);
}

TEST_F(FtdTest, ZoomInOneHalfAndTheOtherFollowsOnTheNextFrame) {
    start(0);
    harness.pinch({300, 800}, 100, 200);
    EXPECT_FLOAT_EQ(top->getScale(), 1.8f);
    // The flag is set on the copy that follows and clear on the one last touched, which leads.
    EXPECT_TRUE(bottom->getUntachable());
    EXPECT_FALSE(top->getUntachable());
    harness.drag({300, 800}, {250, 700});
    // The follower takes over scale and position during a frame, not while the touch is handled,
    // so the copies may be compared only after this step.
    harness.step();
    EXPECT_FLOAT_EQ(bottom->getScale(), top->getScale());
    EXPECT_EQ(bottom->getPosition(), top->getPosition());
    EXPECT_NE(top->getPosition(), Vec2(0, 0)) << "the drag scrolled the zoomed copy";

    // A touch in the bottom half hands the lead to the bottom copy.
    harness.drag({300, 300}, {350, 350});
    EXPECT_FALSE(bottom->getUntachable());
    EXPECT_TRUE(top->getUntachable());
    harness.step();
    EXPECT_EQ(top->getPosition(), bottom->getPosition());
}

TEST_F(FtdTest, FiveQuickWrongTapsLockBothCopies) {
    start(0);
    for (int i = 0; i < 5; ++i)
        wrongTapBottom();
    // Five sounds for five taps: the top copy must not judge touches made in the bottom half,
    // though it shares the lock that follows.
    EXPECT_EQ(played("failtouch.mp3"), 5u);
    harness.stepSeconds(0.2);
    EXPECT_TRUE(bottom->isLocked());
    EXPECT_TRUE(top->isLocked());
    // Together with the 0.2 s above this is 1.8 s after the last tap, just past the lock of about
    // 1.7 s.
    harness.stepSeconds(1.6);
    EXPECT_FALSE(bottom->isLocked());
    EXPECT_FALSE(top->isLocked());
}

TEST_F(FtdTest, ATapOnTheLineBetweenTheHalvesIsJudgedByOneCopy) {
    // The top copy's half begins at y = 512; a tap there is its own, not both copies'.
    struct Case {
        float y;
        bool top;
    } cases[] = {{511.5f, false}, {512.0f, true}, {512.5f, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.y);
        start(0);
        // Sounds add up over the passes, so they are cleared for the count of one to belong to
        // this tap. If both copies judged it, there would be two.
        audio.clear();
        harness.tap({30, c.y});
        harness.step();
        EXPECT_EQ(played("failtouch.mp3"), 1u);
        EXPECT_EQ(top->getWrongTaps(), c.top ? 1 : GameView::kNoSeries);
        EXPECT_EQ(bottom->getWrongTaps(), c.top ? GameView::kNoSeries : 1);
    }
}

TEST_F(FtdTest, AHintScrollsBothCopiesToTheSameDifference) {
    start(0);
    // Gives the hint time to reload. The untouched copies scroll meanwhile, so the hint starts
    // from a position other than 0.
    harness.stepSeconds(45);
    pressHint();
    ASSERT_TRUE(game->isHintUsed());
    EXPECT_NE(childOf<engine::ParticleSystem>(bottom), nullptr);
    EXPECT_NE(childOf<engine::ParticleSystem>(top), nullptr);
    harness.stepSeconds(0.3);
    EXPECT_EQ(bottom->getPosition(), top->getPosition());
    EXPECT_FLOAT_EQ(bottom->getScale(), 1.0f);
    // The glide ends at half the height of one of the differences.
    const float y = bottom->getPositionY();
    int pointedAt = -1;
    for (int id : searchIds(bottom)) {
        // Half the object's height in the picture, limited to the 512 the picture can scroll. An
        // object at y = 240 gives a lift of 120, so a hint for it leaves the copy at -120 and the
        // sum is zero.
        const float lift = std::clamp(itemOf(bottom, id)->getPositionY() * 0.5f, 0.0f, 512.0f);
        if (std::abs(y + lift) < 0.01f)
            pointedAt = id;
    }
    EXPECT_GT(pointedAt, 0) << "at y " << y;
    // Keeps the generator's next number as a mark of its state. If a hint seeded it from the
    // number of items left, which is still 15 at the second hint, the draw after that hint would
    // repeat this value.
    const long drawnAfterFirst = lrand48();

    // Asked again before a find: the same difference, and what is drawn after it still does not
    // follow from the count.
    harness.drag({300, 300}, {300, 400});
    harness.stepSeconds(0.2);
    pressHint();
    harness.stepSeconds(0.3);
    // The drag had moved the picture, so landing on the same y again shows that the second hint
    // chose the same place.
    EXPECT_FLOAT_EQ(bottom->getPositionY(), y);
    EXPECT_FLOAT_EQ(top->getPositionY(), y);
    EXPECT_NE(lrand48(), drawnAfterFirst);

    // Any find starts the reload again.
    for (int id : searchIds(bottom)) {
        const Vec2 at = centre(itemOf(bottom, id));
        // Takes the first difference that lies inside the bottom half and above the corner buttons
        // after the hint's scrolling. One tap is enough, as the checks below expect a single find.
        if (at.y > 90 && at.y < 500) {
            harness.tap(at);
            break;
        }
    }
    EXPECT_EQ(game->getItemsLeft(), 14);
    EXPECT_FALSE(game->isHintUsed());
    EXPECT_FLOAT_EQ(game->getHintReload(), GameScene::kHintReloadSeconds);
}

TEST_F(FtdTest, FindingEveryDifferenceWinsTheStage) {
    // Progress is static and outlives a test, so without the reset an earlier win could satisfy
    // the solved check below.
    GameInfo::resetProgress();
    start(0);
    for (int id : searchIds(bottom)) {
        // Stage 0 uses ids 36 to 50, the three lowest rows of the grid. Their centres lie between
        // about y = 326 (id 36: 1024 - 670 - 28) and y = 129 (id 50: 1024 - 860 - 35), so all can
        // be tapped in the bottom half without scrolling.
        harness.tap(centre(itemOf(bottom, id)));
        harness.step();
    }
    EXPECT_EQ(game->getItemsLeft(), 0);
    EXPECT_EQ(game->getItemsLeftLabel()->getString(), "0 of 15 left");
    EXPECT_TRUE(GameInfo::isSolved(3, 0));
    EXPECT_EQ(played("failtouch.mp3"), 0u);
    harness.stepSeconds(1.0);
    EXPECT_NE(childOf<SelectModeDialog>(game), nullptr);
}

TEST_F(FtdTest, ALevelWithTooFewObjectsStillEnds) {
    // Level 3: only 12 objects, so the smallest-objects band of stage 3 holds 12 differences.
    const std::string dir = "levels/3/";
    writeAssetPng(folders, dir + "background.png", 8, 8);
    std::filesystem::rename(folders.assets() + dir + "background.png",
                            folders.assets() + dir + "background.jpg");
    writeAssetPng(folders, dir + "foreground.png", 8, 8);
    std::string table;
    for (int id = 1; id <= 12; ++id) {
        char name[16];
        std::snprintf(name, sizeof name, "%02d.png", id);
        writeAssetPng(folders, dir + name, 30, 30);
        // Three rows of four, with tops at 600, 695 and 790. The centres come out at y = 409, 314
        // and 219, all within the bottom half of the unscrolled picture.
        table += std::to_string(id) + " " + std::to_string(120 + ((id - 1) % 4) * 95) + " " +
                 std::to_string(600 + ((id - 1) / 4) * 95) + " 1.0 0\n";
    }
    folders.writeAsset("maps/3.dat", table);
    start(3, 3);
    ASSERT_EQ(searchIds(bottom).size(), 12u);
    for (int id : searchIds(bottom)) {
        harness.tap(centre(itemOf(bottom, id)));
        harness.step();
    }
    // The count has to start from the 12 differences actually drawn. Starting from 15, twelve
    // finds would leave 3 and the stage could not be won.
    EXPECT_EQ(game->getItemsLeft(), 0);
    EXPECT_TRUE(GameInfo::isSolved(3, 3));
}

TEST_F(FtdTest, LeavingTheLevelDropsItsPicturesThoughTwoCopiesShowedThem) {
    auto* cache = engine::TextureCache::getInstance();
    const std::string keys[] = {"levels/2/01.png", "levels/2/foreground.png"};
    start(0);
    // Shows that the pictures were cached while the level ran, so their absence below means they
    // were dropped and not that they were never loaded.
    for (const std::string& key : keys)
        EXPECT_NE(cache->getTextureForKey(key), nullptr) << key;
    EXPECT_TRUE(harness.back());
    harness.stepSeconds(1.0);
    for (const std::string& key : keys)
        EXPECT_EQ(cache->getTextureForKey(key), nullptr) << key;
}

}  // namespace
}  // namespace variants_test
