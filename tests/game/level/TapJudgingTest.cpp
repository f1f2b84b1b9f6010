// How the level picture judges touches on a real level: finds, wrong taps, drags, the button
// strips, the lock after rapid wrong tapping, the taps ignored while the hint zooms out, and
// which of two overlapping objects a tap finds.
#include "tests/game/level/PlayFixture.h"

namespace play_test {
namespace {

class TapJudgingTest : public PlayTest {
protected:
    void SetUp() override {
        PlayTest::SetUp();
        if (IsSkipped())
            return;
        start(0);
        ASSERT_GE(tappableSlot(), 0) << "no object of level 1 can be tapped alone";
    }
    void wrongTapAt(Vec2 at) {
        harness.tap(at);
        harness.step(1);
    }
    Vec2 empty() {
        std::optional<Vec2> at = emptyPoint();
        EXPECT_TRUE(at.has_value());
        return at.value_or(Vec2(300, 600));
    }
};

TEST_F(TapJudgingTest, AFindCountsDownAndRefillsTheSlotWhichIsSearchableOnlyOnceSettled) {
    const int slot = tappableSlot();
    const int id = game->slotTag(slot);
    HiddenItem* found = item(id);
    harness.tap(centre(found));
    EXPECT_EQ(played("goodtouch.mp3"), 1u);
    EXPECT_EQ(played("failtouch.mp3"), 0u);
    EXPECT_EQ(game->getItemsLeft(), 14);
    EXPECT_EQ(game->getItemsLeftLabel()->getString(), "14 objects left");
    EXPECT_FALSE(game->isSearched(id));

    // The slot is refilled at once but glides for 0.7 s; a tap on the newcomer meanwhile is a
    // wrong tap.
    const int newcomer = game->slotTag(slot);
    ASSERT_GE(newcomer, 1);
    ASSERT_NE(newcomer, id);
    EXPECT_FALSE(game->isSearched(newcomer));
    const std::optional<Vec2> at = freeSpotOn(newcomer);
    ASSERT_TRUE(at.has_value()) << "object " << newcomer << " lies wholly under others";
    harness.tap(*at);
    EXPECT_EQ(played("failtouch.mp3"), 1u);
    EXPECT_EQ(game->getItemsLeft(), 14);
    harness.stepSeconds(0.6);
    EXPECT_FALSE(game->isSearched(newcomer));
    harness.stepSeconds(0.15);
    EXPECT_TRUE(game->isSearched(newcomer));
    EXPECT_EQ(game->getPictureSlot(slot)->getPosition(),
              Vec2(180.0f + 120.0f * float(slot), 43.0f));
    harness.stepSeconds(0.5);
    EXPECT_EQ(found->getOpacity(), 0) << "the found animation fades the object out";
}

TEST_F(TapJudgingTest, ASecondTapOnAnObjectJustFoundCountsForNothing) {
    start(0, 2);  // the grid level: no other object covers an object's centre
    const int slot = tappableSlot();
    ASSERT_GE(slot, 0);
    const Vec2 at = centre(item(game->slotTag(slot)));
    harness.tap(at);
    ASSERT_EQ(played("goodtouch.mp3"), 1u);
    // While it swells and shrinks away the tap is on a right object: no puff, no count.
    for (int frames : {6, 24}) {
        SCOPED_TRACE(frames);
        harness.step(frames);
        harness.tap(at);
        harness.step();
        EXPECT_EQ(played("failtouch.mp3"), 0u);
        EXPECT_EQ(game->getView()->getWrongTaps(), GameView::kNoSeries);
        EXPECT_EQ(game->getItemsLeft(), 14);
    }
    // Once it has gone, the spot is empty picture.
    harness.stepSeconds(1.0);
    harness.tap(at);
    harness.step();
    EXPECT_EQ(played("failtouch.mp3"), 1u);
}

TEST_F(TapJudgingTest, ShortTouchesOnEmptyPictureAreWrongTapsLongerOnesAreDrags) {
    const Vec2 at = empty();
    struct Case {
        const char* name;
        Vec2 to;  // relative to the start; the touch returns to the start when `back`
        bool back;
        bool wrong;
    };
    const Case cases[] = {
        {"still tap", {0, 0}, false, true},
        {"small wobble", {14, 0}, true, true},  // 28 units in total
        {"drag of 40", {40, 0}, false, false},
        {"there and back, 32 in total", {16, 0}, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        audio.clear();
        harness.touchDown(1, at);
        harness.step(1);
        harness.touchMove(1, at + c.to);
        harness.step(1);
        if (c.back) {
            harness.touchMove(1, at);
            harness.step(1);
        }
        harness.touchUp(1, c.back ? at : at + c.to);
        harness.step(1);
        EXPECT_EQ(played("failtouch.mp3"), c.wrong ? 1u : 0u);
        EXPECT_EQ(game->getItemsLeft(), 15);
        // A drag may have scrolled the picture; put it back for the next case.
        game->getView()->setPosition(0, 0);
        harness.stepSeconds(2.0);
    }
}

TEST_F(TapJudgingTest, TouchesStartingInTheButtonCornersAreNotJudged) {
    struct Case {
        Vec2 at;
        bool judged;
    };
    // Only the picture's own rule is under test here, not the buttons lying there.
    game->getMenuButton()->setTouchEnabled(false);
    game->getHintButton()->setTouchEnabled(false);
    for (const Case& c : {Case{{50, 40}, false}, Case{{550, 40}, false}, Case{{300, 40}, true}}) {
        SCOPED_TRACE(c.at.x);
        // A searched object there would be found instead: the nearest point of the same strip
        // (or of the middle) that none covers.
        std::optional<Vec2> at;
        for (float dy = 0; dy <= 40 && !at; dy += 10) {
            for (float dx = 0; dx <= 45 && !at; dx += 5) {
                for (const Vec2 p : {c.at + Vec2(dx, -dy / 2), c.at + Vec2(-dx, dy / 2)}) {
                    const bool sameRule = c.judged ? !underButton(p) : inButtonStrip(p);
                    if (!at && p.y > 0 && p.y < 85 && sameRule && !insideSearched(p))
                        at = p;
                }
            }
        }
        ASSERT_TRUE(at.has_value()) << "searched objects cover the whole strip";
        audio.clear();
        harness.tap(*at);
        harness.step(1);
        EXPECT_EQ(played("failtouch.mp3"), c.judged ? 1u : 0u);
    }
}

TEST_F(TapJudgingTest, FiveQuickWrongTapsLockThePictureForAboutOnePointSevenSeconds) {
    const Vec2 at = empty();
    for (int i = 0; i < 5; ++i) {
        wrongTapAt(at);
        harness.stepSeconds(0.9);
    }
    EXPECT_TRUE(game->getView()->isLocked());
    EXPECT_EQ(game->getView()->getWrongTaps(), GameView::kNoSeries);

    // Locked: not even a searched object can be found.
    const int id = tapSearched();
    ASSERT_GE(id, 1);
    EXPECT_EQ(game->getItemsLeft(), 15);
    harness.stepSeconds(0.9);  // 1.8 s after the fifth tap
    EXPECT_FALSE(game->getView()->isLocked());
    ASSERT_GE(tapSearched(), 1);
    EXPECT_EQ(game->getItemsLeft(), 14);
}

TEST_F(TapJudgingTest, WrongTapsSpreadOverSixSecondsOrBrokenByAFindDoNotLock) {
    const Vec2 at = empty();
    for (int i = 0; i < 5; ++i) {
        wrongTapAt(at);
        if (i < 4)
            harness.stepSeconds(1.5);
    }
    EXPECT_FALSE(game->getView()->isLocked());
    wrongTapAt(at);
    EXPECT_EQ(game->getView()->getWrongTaps(), 1) << "the sixth tap starts a new series";
    harness.stepSeconds(6.0);

    for (int i = 0; i < 3; ++i)
        wrongTapAt(at);  // with the one above: four in the series
    ASSERT_GE(tapSearched(), 1);
    EXPECT_EQ(game->getView()->getWrongTaps(), GameView::kNoSeries);
    wrongTapAt(empty());
    EXPECT_FALSE(game->getView()->isLocked());
    EXPECT_EQ(game->getView()->getWrongTaps(), 1);
}

TEST_F(TapJudgingTest, TapsAreIgnoredWhileTheHintZoomsOut) {
    game->getView()->setScale(1.5f);
    game->getView()->hint(game->slotTag(0));
    harness.step(1);
    ASSERT_GT(game->getView()->getNumberOfRunningActions(), 0u);
    audio.clear();
    wrongTapAt(empty());
    EXPECT_EQ(played("failtouch.mp3"), 0u);
    harness.stepSeconds(0.3);
    EXPECT_FLOAT_EQ(game->getView()->getScale(), 1.0f);
    EXPECT_EQ(game->getView()->getPosition(), Vec2(0, 0));
    wrongTapAt(empty());
    EXPECT_EQ(played("failtouch.mp3"), 1u);
}

}  // namespace
}  // namespace play_test

namespace play_test {
namespace {

class OverlapTest : public PlayTest {
protected:
    // Three objects of 60 x 60, so all three are asked for at once.
    void writeLevel(int level, const std::string& table) {
        const std::string dir = "levels/" + std::to_string(level) + "/";
        writeAssetPng(folders, dir + "background.png", 8, 8);
        std::filesystem::rename(folders.assets() + dir + "background.png",
                                folders.assets() + dir + "background.jpg");
        writeAssetPng(folders, dir + "foreground.png", 8, 8);
        for (const char* name : {"01.png", "02.png", "03.png"})
            writeAssetPng(folders, dir + name, 60, 60);
        folders.writeAsset("maps/" + std::to_string(level) + ".dat", table);
        folders.writeAsset("texts/" + std::to_string(level) + ".txt", "1 One\n2 Two\n3 Three\n");
    }
};

TEST_F(OverlapTest, OfTwoAskedObjectsOnOneSpotTheBackgroundLayerThenTheEarlierRecordIsFound) {
    struct Case {
        const char* name;
        const char* table;  // objects 1 and 2 share the spot at (200, 400) from the top-left
        int found;
    };
    const Case cases[] = {
        {"foreground first in the file, drawn on top", "1 200 400 1.0 1\n2 200 400 1.0 0\n", 2},
        {"one layer: the earlier record", "2 200 400 1.0 0\n1 200 400 1.0 0\n", 2},
        {"both on the foreground", "1 200 400 1.0 1\n2 200 400 1.0 1\n", 1},
    };
    int level = 4;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeLevel(level, std::string(c.table) + "3 400 700 1.0 0\n");
        start(0, level++);
        ASSERT_TRUE(game->isSearched(1) && game->isSearched(2));
        harness.tap({230, 1024 - 430});
        EXPECT_EQ(game->getItemsLeft(), 14);
        EXPECT_FALSE(game->isSearched(c.found));
        EXPECT_TRUE(game->isSearched(3 - c.found)) << "the other one is still asked for";
    }
}

}  // namespace
}  // namespace play_test
