// The search panel over small hand-made levels and level 1: what each stage's slots show, the
// picture fit, the counter's text, the last finds emptying their slots and a won stage.
#include <cmath>

#include "engine/render/ShaderCache.h"
#include "engine/render/Texture2D.h"
#include "external/TWKit/common/ui/AlertDialog.h"
#include "external/TWKit/common/ui/Toast.h"
#include "game/level/Flashlight.h"
#include "game/level/Silhouette.h"
#include "game/map/MapScene.h"
#include "game/picker/SelectModeDialog.h"
#include "tests/game/level/PlayFixture.h"

namespace play_test {
namespace {

// Plays stages through the PlayTest fixture and reads back what the player would see: slot
// pictures and descriptions, the counter, the flashlight and the solved flags. A test starts a
// stage, taps objects that the slots currently ask for and lets the panel settle before the next
// tap, since a find sets slot contents moving. Which objects a stage draws is not assumed: the
// helpers look up the slot tags each time. The hand-made levels keep the sizes, texts and object
// counts known, so results can be checked exactly.
class SearchPanelTest : public PlayTest {
protected:
    // Recognises a picture by its pixel size, which works because the three sizes differ. Null
    // means no texture or one that is not from a grid level.
    const SlotSize* sizeOf(engine::Texture2D* texture) const {
        for (const SlotSize& size : kSlotSizes) {
            if (texture && texture->getPixelsWide() == size.width &&
                texture->getPixelsHigh() == size.height)
                return &size;
        }
        return nullptr;
    }
    // Finds every object still asked for, one after another, until the counter reaches `left`.
    void findUntil(int left) {
        // The guard ends the loop if taps stop lowering the counter, so the test fails at the
        // final check instead of hanging.
        for (int guard = 0; guard < 40 && game->getItemsLeft() > left; ++guard) {
            // A fatal assertion leaves only this helper; the calling test carries on with its next
            // statement.
            ASSERT_GE(tapSearched(), 1) << "left " << game->getItemsLeft();
            settle();
        }
        ASSERT_EQ(game->getItemsLeft(), left);
    }
};

TEST_F(SearchPanelTest, PictureStagesFitTheObjectIntoTheSlotAndTextStagesShowItsDescription) {
    for (int stage = 0; stage < 4; ++stage) {
        SCOPED_TRACE(stage);
        start(stage, 2);
        EXPECT_EQ(game->getItemsLeft(), 15);
        EXPECT_EQ(game->getItemsLeftLabel()->getString(), "15 objects left");
        for (int i = 0; i < GameScene::kSlotCount; ++i) {
            const int id = game->slotTag(i);
            ASSERT_GE(id, 1);
            engine::Sprite* picture = game->getPictureSlot(i);
            engine::BitmapLabel* text = game->getTextSlot(i);
            // Stages 0 and 1 ask with pictures, 2 and 3 with words; whichever kind is not in use
            // must be empty.
            if (stage < 2) {
                const SlotSize* size = sizeOf(picture->getTexture());
                ASSERT_NE(size, nullptr);
                // The smaller of 70 / width and 65 / height, capped at 1: 140 x 40 gives 0.5 by
                // its width, 35 x 130 gives 0.5 by its height, and 30 x 30 stays at 1.
                EXPECT_FLOAT_EQ(picture->getScaleX(), size->scale);
                EXPECT_EQ(picture->getTextureRect(),
                          engine::Rect(0, 0, float(size->width), float(size->height)));
                EXPECT_EQ(picture->getTexture(), item(id)->getTexture());
                // Only the silhouette stage sets a program on the picture; in stage 0 it stays
                // null.
                EXPECT_EQ(picture->getShaderProgram() != nullptr, stage == 1);
                EXPECT_EQ(text->getString(), "");
            } else {
                EXPECT_EQ(text->getString(), "Thing " + std::to_string(id));
                EXPECT_EQ(picture->getTexture(), nullptr);
            }
        }
        EXPECT_EQ(game->getFlashlight() != nullptr, stage == 3);
        EXPECT_EQ(game->getView()->isTouchEnabled(), stage != 3) << "no zoom under the light";
    }
}

TEST_F(SearchPanelTest, TextStagesLayEveryDescriptionBetweenTheSlotDividers) {
    // The panel's slots are 120 units wide between dividers at x = 240 and 360, over a strip
    // from y = 6 to 78.
    struct Case {
        const char* text;
        size_t lines;
    };
    // Short texts take one line and longer ones wrap at a space. The last is a single word with
    // nowhere to break, so it must fit the slot's width on one line.
    const Case cases[] = {{"Cup", 1},
                          {"Frying pan", 1},
                          {"Graduation cap", 2},
                          {"Speaker at low volume", 2},
                          {"Hourglass with flowing sand", 2},
                          {"Thermometerstethoscopes", 1}};
    writeGridLevel(4, 18);
    std::string texts;
    for (int id = 1; id <= 18; ++id)
        texts += std::to_string(id) + " " + cases[size_t(id - 1) % std::size(cases)].text + "\n";
    // Has to follow writeGridLevel, which writes its own "Thing" descriptions to the same file.
    folders.writeAsset("texts/4.txt", texts);
    for (int stage : {2, 3}) {
        SCOPED_TRACE(stage);
        start(stage, 4);
        // The first round checks the slots as the stage opens, the later ones after a find has
        // replaced a description.
        for (int round = 0; round < 5; ++round) {
            for (int i = 0; i < GameScene::kSlotCount; ++i) {
                const int id = game->slotTag(i);
                ASSERT_GE(id, 1);
                const Case& c = cases[size_t(id - 1) % std::size(cases)];
                SCOPED_TRACE(c.text);
                engine::BitmapLabel* label = game->getTextSlot(i);
                EXPECT_EQ(label->getLineCount(), c.lines);
                const engine::Rect box = label->getBoundingBox();
                // Leaves 4 units free at each divider: the middle slot spans 240 to 360, so its
                // label must lie within 244 to 356.
                EXPECT_GE(box.getMinX(), 120.0f + 120.0f * float(i) + 4) << "slot " << i;
                EXPECT_LE(box.getMaxX(), 240.0f + 120.0f * float(i) - 4) << "slot " << i;
                EXPECT_GE(box.getMinY(), 6.0f);
                EXPECT_LE(box.getMaxY(), 78.0f);
                EXPECT_NEAR(box.getMidX(), 180.0f + 120.0f * float(i), 1.0f) << "centred";
                EXPECT_LE(label->getScaleX(), 0.7f) << "never larger than the panel's text";
            }
            ASSERT_GE(tapSearched(), 1);
            settle();
        }
    }
}

TEST_F(SearchPanelTest, TheSilhouetteStageDrawsBothTheLeavingAndTheArrivingPictureAsASilhouette) {
    start(1, 2);
    ASSERT_GE(tapSearched(), 1);
    // One frame is enough to start the movement and too short to finish it, so the old picture is
    // still there.
    harness.step(1);
    engine::ShaderProgram* dark =
        engine::ShaderCache::getInstance()->getProgram(kSilhouetteShaderKey);
    ASSERT_NE(dark, nullptr);
    int leaving = 0;
    // The leaving picture has no accessor, so it is picked out as a textured sprite with a running
    // action that is not one of the slots.
    for (engine::Node* child : game->getChildren()) {
        auto* sprite = dynamic_cast<engine::Sprite*>(child);
        if (!sprite || sprite->getNumberOfRunningActions() == 0 || !sprite->getTexture())
            continue;
        bool isSlot = false;
        for (int i = 0; i < GameScene::kSlotCount; ++i)
            isSlot = isSlot || sprite == game->getPictureSlot(i);
        if (isSlot)
            continue;
        ++leaving;
        EXPECT_NE(sprite->getShaderProgram(), nullptr);
    }
    // One find changes one slot, so exactly one picture leaves. This also keeps the loop from
    // passing without having checked anything.
    EXPECT_EQ(leaving, 1);
    settle();
    for (int i = 0; i < GameScene::kSlotCount; ++i)
        EXPECT_NE(game->getPictureSlot(i)->getShaderProgram(), nullptr);
}

TEST_F(SearchPanelTest, TheLastThreeFindsEmptyTheirSlotsAndTheFifteenthWinsTheStage) {
    start(2, 2, 7);
    findUntil(3);
    // Of 18 objects, 3 fill the slots at the start and the first 12 finds draw one each, which
    // leaves 18 - 15 = 3 in the pool.
    EXPECT_EQ(game->getView()->getPool().size(), 3u) << "the last three finds draw nothing";
    EXPECT_EQ(game->getItemsLeftLabel()->getString(), "3 objects left");
    findUntil(2);
    EXPECT_EQ(game->getItemsLeftLabel()->getString(), "2 objects left");
    int empty = 0;
    for (int i = 0; i < GameScene::kSlotCount; ++i) {
        // A negative tag marks a slot that asks for nothing.
        if (game->slotTag(i) < 0) {
            ++empty;
            EXPECT_EQ(game->getTextSlot(i)->getString(), "");
        }
    }
    EXPECT_EQ(empty, 1);
    findUntil(1);
    EXPECT_EQ(game->getItemsLeftLabel()->getString(), "1 object left");
    EXPECT_FALSE(GameInfo::isSolved(7, 2));

    ASSERT_GE(tapSearched(), 1);
    // Read straight after the tap, with no settling: the counter and the solved flag change with
    // the find, not after the animation.
    EXPECT_EQ(game->getItemsLeftLabel()->getString(), "0 objects left");
    EXPECT_TRUE(GameInfo::isSolved(7, 2));
    // Loading again replaces the flags in memory, so the next check reads what was saved.
    GameInfo::load();
    EXPECT_TRUE(GameInfo::isSolved(7, 2)) << "the progress file holds the new flag";

    // The stage picker comes 0.8 s later, over the paused scene, whose touch it takes at once.
    auto* picker = childOf<SelectModeDialog>(game);
    ASSERT_NE(picker, nullptr);
    harness.stepSeconds(0.75);
    // At 0.75 s the picker exists but its box has not begun to grow, while the scene's touch is
    // already off.
    EXPECT_FLOAT_EQ(picker->getBox()->getScaleX(), 0.0f);
    EXPECT_FALSE(game->isTouchEnabled());
    harness.stepSeconds(1.5);
    EXPECT_GT(picker->getBox()->getScaleX(), 0.9f);
    EXPECT_FALSE(game->isTouchEnabled());
    const float hintReload = game->getHintReload();
    harness.stepSeconds(3.0);
    // Three more seconds pass here, in which a tick still running would have changed the value.
    EXPECT_FLOAT_EQ(game->getHintReload(), hintReload) << "the tick stops with the stage";
}

TEST_F(SearchPanelTest, ALevelWithFewerObjectsThanAStageAsksForStillEnds) {
    start(0, 3, 9);
    EXPECT_NE(findLabel(game->getView(), "BAD TEXTS!"), nullptr) << "4 descriptions, not 50";
    // The level has just four objects to tap, so zero is reached only if the counter starts from
    // what the level holds, not from the usual 15.
    findUntil(0);
    EXPECT_EQ(game->getItemsLeftLabel()->getString(), "0 objects left");
    EXPECT_TRUE(GameInfo::isSolved(9, 0));
    EXPECT_NE(childOf<SelectModeDialog>(game), nullptr);
}

TEST_F(SearchPanelTest, ALevelWithoutObjectsLeavesForTheMapWithAMessage) {
    // Both levels end up with no objects, by different routes: here the table exists but is empty,
    // while level 5 loses its table file after being written.
    writeGridLevel(4, 0);  // an item table with nothing in it
    writeGridLevel(5, 1);
    std::filesystem::remove(folders.assets() + "maps/5.dat");  // no item table at all
    for (int level : {4, 5}) {
        SCOPED_TRACE(level);
        harness.run(GameScene::scene(6, level, 0));
        harness.stepSeconds(1.5);
        engine::Scene* running = harness.director()->getRunningScene();
        ASSERT_NE(running, nullptr);
        auto* map = running->getChildren().empty()
                        ? nullptr
                        : dynamic_cast<MapScene*>(running->getChildren().front());
        ASSERT_NE(map, nullptr) << "still on the stage that cannot be won";
        ASSERT_NE(map->getToast(), nullptr);
        EXPECT_TRUE(map->getToast()->isVisible());
        // The message counts from one and uses the map index, so index 6 reads as 7 whichever
        // level file was asked for.
        EXPECT_EQ(map->getToast()->getLabel()->getString(), "Level 7 could not be loaded");
        EXPECT_FALSE(GameInfo::isSolved(6, 0));
    }
}

TEST_F(SearchPanelTest, NextSearchOfAnIdNoSlotHoldsChangesNothing) {
    start(0, 1);
    EXPECT_EQ(findLabel(game->getView(), "BAD TEXTS!"), nullptr);
    int tags[GameScene::kSlotCount];
    for (int i = 0; i < GameScene::kSlotCount; ++i)
        tags[i] = game->slotTag(i);
    // None of these is the id of an object in a slot: ids start at 1 and level 1 has 50 items.
    for (int id : {-1, 0, 99})
        game->nextSearch(id);
    for (int i = 0; i < GameScene::kSlotCount; ++i)
        EXPECT_EQ(game->slotTag(i), tags[i]);
    EXPECT_EQ(game->getItemsLeft(), 15);
}

TEST_F(SearchPanelTest, TheFlashlightFollowsTheDragAndStaysAboveThePanel) {
    start(3, 2);
    Flashlight* light = game->getFlashlight();
    ASSERT_NE(light, nullptr);
    EXPECT_EQ(light->getPosition(), Vec2(300, 512));
    // A drag that starts far from the light moves it by the drag's movement only.
    harness.drag({60, 900}, {110, 800});
    // The movement is (50, -100), added to the start at (300, 512).
    EXPECT_EQ(light->getPosition(), Vec2(350, 412));
    harness.drag({300, 700}, {300, 100}, 10);
    // Moving down by 600 would give y = -188; the light stops at 90.
    EXPECT_EQ(light->getPosition(), Vec2(350, 90));
    harness.drag({100, 500}, {590, 1000}, 10);
    // The first drag adds (490, 500) and already holds x at 600 with y at 590; the second is
    // needed to push y past 1024.
    harness.drag({100, 500}, {590, 1000}, 10);
    EXPECT_EQ(light->getPosition(), Vec2(600, 1024));

    // Taps still reach the objects under the dark.
    game->getView()->setPosition(0, 0);
    ASSERT_GE(tapSearched(), 1);
    EXPECT_EQ(game->getItemsLeft(), 14);
}

TEST_F(SearchPanelTest, TheFlashlightStaysWhereItIsWhileADialogIsOpen) {
    // Set before the stage is built. The fixture's SetUp turns it off again for the next test.
    GameInfo::setChallenge(true);
    start(3, 2);
    Flashlight* light = game->getFlashlight();
    ASSERT_NE(light, nullptr);
    pressMiddle(game->getTimerButton());
    // A drag over the pause's plate, while it pops up and once it is open.
    for (double after : {0.05, 0.5}) {
        // The waits add up: the first drag comes early in the pop-up, the second after at least
        // another half second.
        SCOPED_TRACE(after);
        harness.stepSeconds(after);
        harness.drag({300, 560}, {340, 480});
        // A drag that got through would have moved the light by (40, -80), to (340, 432).
        EXPECT_EQ(light->getPosition(), Vec2(300, 512));
    }
}

}  // namespace
}  // namespace play_test
