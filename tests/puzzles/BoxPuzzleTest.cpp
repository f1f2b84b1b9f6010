// The box puzzle of stage 0: fifteen holes, four loose pieces in the panel, a piece that snaps
// into its hole when dropped close enough, the panel refilled from the pieces still waiting,
// and the stage won with the last piece.
#include <set>

#include "config/BuildConfig.h"
#include "engine/nodes/BitmapLabel.h"
#include "engine/nodes/NinePatchSprite.h"
#include "game/picker/SelectModeDialog.h"
#include "tests/puzzles/PuzzleFixture.h"

namespace variants_test {
namespace {

class BoxPuzzleTest : public PuzzleTest {
protected:
    PuzzleGameView* box() const { return game->getBoxView(); }
    HiddenBoxSprite* activeAt(int slot) const {
        for (HiddenBoxSprite* piece : box()->getActive()) {
            if (piece->GetIndex() == slot)
                return piece;
        }
        return nullptr;
    }
    // Drops the piece in `slot` at `offset` from its hole's centre; the piece.
    HiddenBoxSprite* drop(int slot, Vec2 offset) {
        HiddenBoxSprite* piece = activeAt(slot);
        EXPECT_NE(piece, nullptr);
        if (piece)
            dragPiece(piece, piece->getHome() + offset);
        return piece;
    }
};

TEST(PuzzlesBuild, OnlyThePuzzleSwitchIsOn) {
    EXPECT_TRUE(IS_PUZZLES);
    EXPECT_FALSE(IS_FTD);
    EXPECT_FALSE(TEST_MODE);
    EXPECT_EQ(ITEMS_TO_SEARCH, 15);
}

TEST_F(BoxPuzzleTest, FifteenHolesAndFourPiecesWaitingInThePanel) {
    start(0);
    ASSERT_NE(box(), nullptr);
    EXPECT_EQ(game->getSwapView(), nullptr);
    EXPECT_EQ(box()->getActive().size(), 4u);
    EXPECT_EQ(box()->getWaiting().size(), 11u);
    ASSERT_NE(game->getItemsLeftLabel(), nullptr);
    EXPECT_EQ(game->getItemsLeftLabel()->getString(), "15 of 15 left");
    EXPECT_EQ(game->getItemsLeftLabel()->getParent(), box()) << "the panel lies on the puzzle";

    const float s = boxgrid::kSide;
    std::set<std::pair<int, int>> cells;
    std::vector<HiddenBoxSprite*> all = box()->getActive();
    all.insert(all.end(), box()->getWaiting().begin(), box()->getWaiting().end());
    for (HiddenBoxSprite* piece : all) {
        const BoxCell cell = piece->getCell();
        cells.insert({cell.column, cell.row});
        EXPECT_EQ(piece->getHome(), boxgrid::cellCentre(cell.column, cell.row));
        EXPECT_EQ(piece->getShadow()->getPosition(), piece->getHome());
        EXPECT_EQ(piece->getTextureRect(), engine::Rect(16 + s * float(cell.column),
                                                        16 + s * float(cell.row), s - 16, s - 16));
    }
    EXPECT_EQ(cells.size(), 15u) << "every hole in a cell of its own";
    for (int slot = 0; slot < 4; ++slot) {
        ASSERT_NE(activeAt(slot), nullptr);
        EXPECT_EQ(activeAt(slot)->getPosition(), Vec2(165.0f + 88.0f * float(slot), s / 2 + 1));
    }
    harness.stepSeconds(1.0);
    EXPECT_EQ(all.front()->getShadow()->getOpacity(), 255) << "the holes fade in";
}

TEST_F(BoxPuzzleTest, APieceSnapsInOnlyWhenDroppedCloseToItsHole) {
    start(0);
    // 26 units off: it glides back to its slot.
    HiddenBoxSprite* far = drop(1, {26, 0});
    harness.stepSeconds(0.2);
    EXPECT_EQ(far->getPosition(), far->getPanelPos());
    EXPECT_FLOAT_EQ(far->getScale(), 1.0f);
    EXPECT_EQ(game->getItemsLeft(), 15);
    EXPECT_EQ(played("goodtouch.mp3"), 0u);

    // 24 units off: into the hole within 0.24 s, the whole cell shown without the border.
    HiddenBoxSprite* piece = drop(1, {24, 0});
    harness.stepSeconds(0.25);
    EXPECT_EQ(piece->getPosition(), piece->getHome());
    EXPECT_FALSE(piece->getFrame()->isVisible());
    const float s = boxgrid::kSide;
    EXPECT_EQ(piece->getTextureRect(), engine::Rect(s * float(piece->getCell().column),
                                                    s * float(piece->getCell().row), s, s));
    EXPECT_EQ(played("goodtouch.mp3"), 1u);
    EXPECT_EQ(game->getItemsLeft(), 14);
    EXPECT_EQ(game->getItemsLeftLabel()->getString(), "14 of 15 left");

    // A waiting piece rises into the freed slot.
    EXPECT_EQ(box()->getWaiting().size(), 10u);
    HiddenBoxSprite* newcomer = activeAt(1);
    ASSERT_NE(newcomer, nullptr);
    ASSERT_NE(newcomer, piece);
    harness.stepSeconds(0.5);
    EXPECT_EQ(newcomer->getPosition(), newcomer->getPanelPos());

    // The placed piece stays put.
    harness.drag(piece->getHome(), piece->getHome() + Vec2(0, 200));
    harness.stepSeconds(0.3);
    EXPECT_EQ(piece->getPosition(), piece->getHome());
    EXPECT_EQ(game->getItemsLeft(), 14);
}

TEST_F(BoxPuzzleTest, TheLastPieceWinsTheStage) {
    GameInfo::resetProgress();
    start(0);
    for (int placed = 0; placed < 15; ++placed) {
        SCOPED_TRACE(placed);
        ASSERT_FALSE(box()->getActive().empty());
        HiddenBoxSprite* piece = box()->getActive().front();
        dragPiece(piece, piece->getHome());
        harness.stepSeconds(0.6);
        const size_t expectedPanel = placed < 11 ? 4u : size_t(14 - placed);
        EXPECT_EQ(box()->getActive().size(), expectedPanel);
    }
    EXPECT_EQ(game->getItemsLeft(), 0);
    EXPECT_EQ(game->getItemsLeftLabel()->getString(), "Completed");
    EXPECT_TRUE(GameInfo::isSolved(2, 0));
    harness.stepSeconds(1.0);
    EXPECT_EQ(countOf<SelectModeDialog>(game), 1);
}

TEST_F(BoxPuzzleTest, AHintMakesTheHoleOfAPanelPieceBlink) {
    start(0);
    harness.stepSeconds(45);
    pressHint();
    ASSERT_TRUE(game->isHintUsed());
    int blinking = 0;
    for (HiddenBoxSprite* piece : box()->getActive())
        blinking += piece->getShadow()->getOpacity() == 0 ? 1 : 0;
    EXPECT_EQ(blinking, 1);
    // The hint's pick is seeded from the count; the pieces dealt after it must not be.
    const long drawnAfterFirst = lrand48();
    harness.stepSeconds(45);
    pressHint();
    EXPECT_NE(lrand48(), drawnAfterFirst);
    harness.stepSeconds(1.0);
    // Placing any piece starts the reload again.
    HiddenBoxSprite* piece = box()->getActive().front();
    dragPiece(piece, piece->getHome());
    EXPECT_FALSE(game->isHintUsed());
    EXPECT_FLOAT_EQ(game->getHintReload(), GameScene::kHintReloadSeconds);
}

}  // namespace
}  // namespace variants_test
