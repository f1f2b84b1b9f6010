// The end of a swap-puzzle stage against the clock: the first way out decides (time running out
// while the last pieces land, a pause while they land), and nothing of the scene stays live
// under the stage picker.
#include "external/TWKit/common/ui/AlertDialog.h"
#include "external/TWKit/common/ui/ConfirmDialog.h"
#include "external/TWKit/common/ui/Toast.h"
#include "game/map/MapScene.h"
#include "game/picker/SelectModeDialog.h"
#include "tests/puzzles/PuzzleFixture.h"

namespace variants_test {
namespace {

class PuzzleEndTest : public PuzzleTest {
protected:
    void SetUp() override {
        PuzzleTest::SetUp();
        if (IsSkipped())
            return;
        GameInfo::resetProgress();
        GameInfo::solve(2, 0);
        GameInfo::setChallenge(true);
        start(1);
        waitForDeal();
    }
    // Swaps pieces home until one swap is left: the pieces it exchanges are returned.
    TWDrawSprite* swapAllButTheLast() {
        for (int guard = 0; guard < 20; ++guard) {
            TWDrawSprite* piece = firstUnsolved();
            if (!piece)
                return nullptr;
            TWDrawSprite* holder = pieceAt(piece->GetHomePos());
            if (game->getItemsLeft() == 2 && holder && holder->GetHomePos() == piece->GetPlacePos())
                return piece;
            dragPiece(piece, piece->GetHomePos());
            harness.stepSeconds(0.3);
        }
        return nullptr;
    }
    void tapClock() {
        const engine::Size size = game->getTimerButton()->getContentSize();
        harness.tap(game->getTimerButton()->convertToWorldSpace({size.width / 2, size.height / 2}));
    }
    void tapMenuCorner() { harness.tap(game->getMenuButton()->convertToWorldSpace({45, 45})); }
    // Frames until the tick that ends the clock.
    void stepToOneSecondLeft() {
        for (int frame = 0; frame < 300 * 60 && game->getTimeLeft() > 1.0f; ++frame)
            harness.step();
    }
};

TEST_F(PuzzleEndTest, TimeRunningOutWhileTheLastPiecesLandLeavesTheStageUnsolved) {
    TWDrawSprite* last = swapAllButTheLast();
    ASSERT_NE(last, nullptr);
    stepToOneSecondLeft();
    // The drop comes a few frames before time runs out; the pieces land 0.2 s after it.
    harness.step(50);
    dragPiece(last, last->GetHomePos());
    harness.stepSeconds(1.5);
    EXPECT_EQ(countOf<ConfirmDialog>(game), 1) << "time's up";
    EXPECT_EQ(countOf<SelectModeDialog>(game), 0);
    EXPECT_FALSE(GameInfo::isSolved(2, 1));
}

TEST_F(PuzzleEndTest, UnderTheStagePickerTheClockAndTheMenuCornerAreDead) {
    TWDrawSprite* last = swapAllButTheLast();
    ASSERT_NE(last, nullptr);
    dragPiece(last, last->GetHomePos());
    harness.stepSeconds(1.5);
    ASSERT_EQ(countOf<SelectModeDialog>(game), 1);
    engine::Scene* scene = harness.director()->getRunningScene();
    const float stopped = game->getTimeLeft();

    tapClock();
    tapMenuCorner();
    harness.stepSeconds(1.0);
    EXPECT_EQ(countOf<AlertDialog>(game), 0) << "no pause under the picker";
    EXPECT_FALSE(harness.director()->hasPendingScene());
    EXPECT_EQ(harness.director()->getRunningScene(), scene);
    harness.stepSeconds(5.0);
    EXPECT_FLOAT_EQ(game->getTimeLeft(), stopped);
}

TEST_F(PuzzleEndTest, ResumeAfterTheStageWasWonUnderThePauseKeepsTheClockStill) {
    TWDrawSprite* last = swapAllButTheLast();
    ASSERT_NE(last, nullptr);
    dragPiece(last, last->GetHomePos());
    tapClock();  // while the pieces are still landing
    harness.stepSeconds(1.5);
    auto* pause = childOf<AlertDialog>(game);
    ASSERT_NE(pause, nullptr);
    ASSERT_EQ(countOf<SelectModeDialog>(game), 1);
    EXPECT_TRUE(GameInfo::isSolved(2, 1));
    const float stopped = game->getTimeLeft();

    const engine::Size size = pause->getOkButton()->getContentSize();
    harness.tap(pause->getOkButton()->convertToWorldSpace({size.width / 2, size.height / 2}));
    harness.stepSeconds(0.5);
    ASSERT_EQ(countOf<AlertDialog>(game), 0) << "resumed";
    EXPECT_FALSE(game->isTouchEnabled()) << "the picker still covers the scene";
    harness.stepSeconds(200.0);
    EXPECT_FLOAT_EQ(game->getTimeLeft(), stopped);
    EXPECT_EQ(countOf<ConfirmDialog>(game), 0) << "no time's up over a won stage";
}

class PuzzleWithoutPictureTest : public PuzzleTest {};

TEST_F(PuzzleWithoutPictureTest, AStageWhosePictureIsMissingLeavesForTheMapWithAMessage) {
    for (int stage : {0, 1}) {
        SCOPED_TRACE(stage);
        // Level 7's files are not linked into the test's asset root.
        harness.run(PuzzleScene::scene(6, 7, stage));
        harness.stepSeconds(1.5);
        auto* map = runningLayer<MapScene>();
        ASSERT_NE(map, nullptr) << "an empty scene with no way back";
        EXPECT_EQ(map->getToast()->getLabel()->getString(), "Level 7 could not be loaded");
        harness.stepSeconds(2.5);
    }
}

}  // namespace
}  // namespace variants_test
