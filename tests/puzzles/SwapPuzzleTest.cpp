// The swap puzzle of stages 1 to 3: the cut of each stage, the deal after the whole picture has
// been shown, swaps only between pieces of one shape, pieces fading out at home, the hint, the
// clock of the puzzle stages and the stage won once however the last pieces land.
#include <algorithm>
#include <set>

#include "engine/nodes/BitmapLabel.h"
#include "external/TWKit/common/ui/ConfirmDialog.h"
#include "game/picker/SelectModeDialog.h"
#include "tests/puzzles/PuzzleFixture.h"

namespace variants_test {
namespace {

// Drives the swap puzzle through its fixture and harness: a test starts a stage, lets the deal
// finish, drags pieces or asks for a hint, steps the clock, then reads the result back from the
// pieces and the counters. Two positions of a piece matter throughout: its home in the picture and
// the place the deal or a swap gave it. Dropping a piece on its home trades places with the piece
// there, so one swap may bring one or two pieces home, and the expected counts allow for both.
// Waiting for the deal comes before a drag that should work, as touches are ignored until then.
class SwapPuzzleTest : public PuzzleTest {
protected:
    PolyGameView* swap() const { return game->getSwapView(); }
};

TEST_F(SwapPuzzleTest, EachStageCutsItsPiecesAndDealsThemAfterShowingThePicture) {
    struct Case {
        int stage;
        size_t pieces;
        float width;
        float height;
    } cases[] = {{1, 12, 180, 206}, {2, 42, 140, 137}, {3, 59, 100, 86}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stage);
        start(c.stage);
        ASSERT_NE(swap(), nullptr);
        EXPECT_EQ(game->getBoxView(), nullptr);
        EXPECT_EQ(game->getItemsLeftLabel(), nullptr);
        const std::vector<TWDrawSprite*> pieces = swap()->getPieces();
        ASSERT_EQ(pieces.size(), c.pieces);

        std::set<std::pair<float, float>> homes;
        int away = 0;
        for (TWDrawSprite* piece : pieces) {
            homes.insert({piece->GetHomePos().x, piece->GetHomePos().y});
            EXPECT_EQ(piece->getContentSize(), engine::Size(c.width, c.height));
            EXPECT_EQ(piece->getPosition(), piece->GetHomePos()) << "the whole picture first";
            // Solved() already tells the dealt pieces apart here, although the check above finds
            // them all drawn at home: it does not follow the drawn position.
            away += piece->Solved() ? 0 : 1;
        }
        EXPECT_EQ(homes.size(), c.pieces);
        EXPECT_GT(away, 0);
        EXPECT_EQ(swap()->ItemsToSearch(), away);
        EXPECT_EQ(game->getItemsLeft(), away);

        // Touches are ignored while the picture is shown whole.
        TWDrawSprite* moving = firstUnsolved();
        harness.stepSeconds(1.0);
        harness.drag(moving->getPosition(), moving->getPosition() + Vec2(40, 40));
        EXPECT_FALSE(swap()->isDragging());
        EXPECT_EQ(moving->getPosition(), moving->GetHomePos());

        // From here the pieces are drawn at their dealt places, so the position is now compared
        // with the place instead of the home.
        waitForDeal();
        std::set<std::pair<float, float>> places;
        for (TWDrawSprite* piece : swap()->getPieces()) {
            places.insert({piece->GetPlacePos().x, piece->GetPlacePos().y});
            EXPECT_EQ(piece->getPosition(), piece->GetPlacePos());
        }
        // A shared place would collapse into one entry of the set. The size is compared with the
        // list as it is now, not with c.pieces, so the check does not depend on solved pieces
        // still being listed.
        EXPECT_EQ(places.size(), swap()->getPieces().size()) << "every piece on a place of its own";
    }
}

TEST_F(SwapPuzzleTest, DroppingAPieceOnItsHomeSwapsItIn) {
    start(3);
    waitForDeal();
    TWDrawSprite* piece = firstUnsolved();
    ASSERT_NE(piece, nullptr);
    TWDrawSprite* holder = pieceAt(piece->GetHomePos());
    ASSERT_NE(holder, nullptr);
    // Read before the drag, because the swap changes it: this is where the holder must end up.
    const Vec2 oldPlace = piece->GetPlacePos();
    const int before = game->getItemsLeft();
    piece->retain();  // to see it leave the tree
    // Dropped about 14 units off the home, so the test also shows that a near drop counts.
    dragPiece(piece, piece->GetHomePos() + Vec2(10, -10));
    harness.stepSeconds(0.25);
    EXPECT_EQ(holder->GetPlacePos(), oldPlace);
    EXPECT_EQ(holder->getPosition(), oldPlace);
    // One sound for each piece that landed: two when the dragged piece's old place happens to be
    // the holder's home.
    EXPECT_EQ(played("goodtouch.mp3"), 1u + (holder->Solved() ? 1u : 0u));
    const int landed = 1 + (holder->Solved() ? 1 : 0);
    EXPECT_EQ(game->getItemsLeft(), before - landed);
    const auto& left = swap()->getPieces();
    EXPECT_EQ(std::count(left.begin(), left.end(), piece), 0) << "a placed piece leaves the puzzle";
    harness.stepSeconds(0.6);
    // Reading the parent is valid only because of the retain() above; the release() below balances
    // it.
    EXPECT_EQ(piece->getParent(), nullptr) << "faded out and removed";
    piece->release();
}

TEST_F(SwapPuzzleTest, APieceReturnsWhenDroppedOnAnotherShapeOrFarFromEveryPiece) {
    start(2);
    waitForDeal();
    TWDrawSprite* triangle = firstUnsolved(1);
    ASSERT_NE(triangle, nullptr);
    TWDrawSprite* other = nullptr;
    // There is no break, so the last unsolved piece of kind 2 is the one kept.
    for (TWDrawSprite* piece : swap()->getPieces()) {
        if (piece->getKind() == 2 && !piece->Solved())
            other = piece;
    }
    ASSERT_NE(other, nullptr);
    const Vec2 otherPlace = other->GetPlacePos();
    const int before = game->getItemsLeft();
    // Two drops that must both be refused: the first on a piece of another kind, the second in an
    // empty corner of the screen. The triangle has to be back at its place after the first one for
    // the second to start properly.
    for (Vec2 to : {other->getPosition(), Vec2(560, 1010)}) {
        SCOPED_TRACE(to.x);
        const Vec2 place = triangle->GetPlacePos();
        dragPiece(triangle, to);
        harness.stepSeconds(0.25);
        EXPECT_EQ(triangle->GetPlacePos(), place);
        EXPECT_EQ(triangle->getPosition(), place);
    }
    // A refused drop must leave the other piece alone too, not just send the dragged one back.
    EXPECT_EQ(other->GetPlacePos(), otherPlace);
    EXPECT_EQ(game->getItemsLeft(), before);
}

TEST_F(SwapPuzzleTest, SwappingEveryPieceHomeWinsTheStageOnce) {
    // Cleared first, so that isSolved(2, 1) at the end can only come from the swaps made here.
    GameInfo::resetProgress();
    GameInfo::solve(2, 0);
    start(1);
    waitForDeal();
    // The last swap always brings two pieces home at once.
    for (int guard = 0; guard < 20 && game->getItemsLeft() > 0; ++guard) {
        // Picked anew in each turn, since the previous swap may have brought a second piece home.
        // With 12 pieces and at least one landing per swap, the last swap landing two, 11 swaps
        // are enough; the guard of 20 only stops a puzzle that makes no progress from looping
        // forever.
        TWDrawSprite* piece = firstUnsolved();
        ASSERT_NE(piece, nullptr);
        dragPiece(piece, piece->GetHomePos());
        harness.stepSeconds(0.3);
    }
    EXPECT_EQ(game->getItemsLeft(), 0);
    EXPECT_TRUE(GameInfo::isSolved(2, 1));
    harness.stepSeconds(1.0);
    // Two pieces landing together must still open one dialog, not one for each.
    EXPECT_EQ(countOf<SelectModeDialog>(game), 1);
}

TEST_F(SwapPuzzleTest, AHintBringsOnePieceHome) {
    start(3);
    // Long enough for both the deal and the hint's loading to be over before the button is
    // pressed.
    harness.stepSeconds(45);
    const int before = game->getItemsLeft();
    pressHint();
    ASSERT_TRUE(game->isHintUsed());
    harness.stepSeconds(0.3);
    // Less than, not exactly one less: the hinted piece may send the piece it replaces home as
    // well.
    EXPECT_LT(game->getItemsLeft(), before);
    EXPECT_FALSE(game->isHintUsed()) << "a placed piece starts the reload again";
}

TEST_F(SwapPuzzleTest, AHintWhileASwappedPieceLandsStillBringsAnotherPieceHome) {
    start(1);
    harness.stepSeconds(45);
    // The piece that a draw over every listed piece picks for the coming hint (reseeded with
    // the counter) is swapped home first, so the hint comes while it is home but still listed.
    const std::vector<TWDrawSprite*>& pieces = swap()->getPieces();
    srand48(game->getItemsLeft());
    const double u = double(lrand48()) / 2147483648.0;
    // u lies in [0, 1), so scaling by the list size gives an index: with 12 pieces and u = 0.5 it
    // is 6. The min() keeps rounding from ever reaching one past the end.
    TWDrawSprite* landing = pieces[std::min(size_t(u * double(pieces.size())), pieces.size() - 1)];
    ASSERT_FALSE(landing->Solved()) << "the fixture's deal must leave this piece out";
    TWDrawSprite* holder = pieceAt(landing->GetHomePos());
    ASSERT_NE(holder, nullptr);
    const Vec2 landingPlace = landing->GetPlacePos();
    const int before = swap()->ItemsToSearch();
    dragPiece(landing, landing->GetHomePos());
    // The holder moves to landingPlace, so it is solved too when that lies within 1 unit of its
    // own home. With 10 pieces to search before and both landing, the swap alone leaves 8, and the
    // hint must bring the count below that.
    const int bySwap = 1 + (holder->GetHomePos().distance(landingPlace) < 1 ? 1 : 0);
    ASSERT_TRUE(landing->Solved());
    pressHint();
    ASSERT_TRUE(game->isHintUsed());
    harness.stepSeconds(0.6);
    EXPECT_LT(swap()->ItemsToSearch(), before - bySwap) << "the hint moved nothing";
}

TEST_F(SwapPuzzleTest, TheClockOfEachStageAndTheTimeUpCount) {
    GameInfo::setChallenge(true);
    struct Case {
        int stage;
        const char* clock;
    } cases[] = {{0, "02:00"}, {1, "02:30"}, {2, "03:00"}, {3, "04:00"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stage);
        start(c.stage);
        ASSERT_NE(game->getTimerButton(), nullptr);
        EXPECT_EQ(
            static_cast<engine::BitmapLabel*>(game->getTimerButton()->getTitleLabel())->getString(),
            c.clock);
    }

    // Time's up counts the pieces placed out of those the deal left to place.
    start(1);
    // Read before the deal is shown: the counter already holds the number of pieces the deal left
    // away from home.
    const int toPlace = game->getItemsLeft();
    waitForDeal();
    TWDrawSprite* piece = firstUnsolved();
    dragPiece(piece, piece->GetHomePos());
    harness.stepSeconds(0.3);
    const int placed = toPlace - game->getItemsLeft();
    ASSERT_GE(placed, 1);
    // 200 * 60 frames are 200 s, more than the 150 s of stage 1, so the loop ends on the clock and
    // the limit only guards against one that stands still.
    for (int frame = 0; frame < 200 * 60 && game->getTimeLeft() > 0.0f; ++frame)
        harness.step(1);
    auto* dialog = childOf<ConfirmDialog>(game);
    ASSERT_NE(dialog, nullptr);
    char text[96];
    std::snprintf(text, sizeof text, "Time's up! You found %d item%s out of %d", placed,
                  placed == 1 ? "" : "s", toPlace);
    EXPECT_NE(findLabel(dialog, text), nullptr) << text;

    // Replay starts the same puzzle stage again.
    harness.stepSeconds(1.0);
    Button* replayButton = dialog->getOkButton();
    ASSERT_NE(replayButton, nullptr);
    // The button's centre is turned from its own coordinates into world ones, which is what tap()
    // expects.
    harness.tap(replayButton->convertToWorldSpace(
        {replayButton->getContentSize().width / 2, replayButton->getContentSize().height / 2}));
    harness.stepSeconds(1.0);
    // Looked up again from the running scene, because `game` still points to the scene that was
    // replaced.
    PuzzleScene* replay = runningLayer<PuzzleScene>();
    ASSERT_NE(replay, nullptr);
    EXPECT_EQ(replay->getStage(), 1);
    // Stage 1 starts at 150 s and about one second has passed; a clock carried over would be near
    // 0.
    EXPECT_GT(replay->getTimeLeft(), 140.0f) << "a fresh clock";
}

}  // namespace
}  // namespace variants_test
