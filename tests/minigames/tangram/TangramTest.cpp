// The tangram on the generated figures: every figure is solved by laying the pieces on its
// outlines (and not by a misplaced or overlapping piece), turning snaps to 45 or 15 degrees,
// a dropped piece snaps within 50 units, picking needs an opaque pixel, taps show the handle or
// flip the parallelogram, and the counter picks the figures.
#include <cmath>
#include <set>

#include "engine/services/UserDefaults.h"
#include "minigames/common/SolvedDialog.h"
#include "minigames/tangram/Board.h"
#include "minigames/tangram/GameScene.h"
#include "minigames/tangram/Geometry.h"
#include "minigames/tangram/Item.h"
#include "tests/minigames/MiniGameTestSupport.h"

using namespace tangram;
using engine::Vec2;

namespace {

// Checks the tangram by placing pieces directly or dragging them with touches, then reading their
// pose, the board's verdict, the sounds and the stored counter. SetUp shows a new scene and makes
// sure the board has seven pieces. Tests of solving lay the pieces on the outlines, and tests of
// handling first move them all away so that a single piece meets no other. Setters bypass the
// touch path, so after them a test either calls checkSolved itself or lets time pass until the
// scene looks.
class TangramTest : public MiniGameTest {
protected:
    void SetUp() override {
        MiniGameTest::SetUp();
        scene = show<GameScene>(GameScene::scene());
        ASSERT_NE(scene, nullptr);
        board = scene->getBoard();
        ASSERT_EQ(board->getItems().size(), 7u);
    }

    // Finds a piece by type, not by its place in the list. The callers use the result without a
    // null check, so they must ask for a type the board has.
    Item* piece(int type) const {
        for (Item* item : board->getItems())
            if (item->getType() == type)
                return item;
        return nullptr;
    }
    // Every piece on its outline of the loaded figure.
    void layOnOutlines() {
        for (engine::Sprite* outline : board->getOutlines()) {
            // An outline's tag is the type of the piece that belongs on it. The flip is copied
            // along with position and rotation, because a mirrored parallelogram cannot be matched
            // by turning.
            Item* item = piece(outline->getTag());
            item->setPosition(outline->getPosition());
            item->setRotation(outline->getRotation());
            item->setFlippedY(outline->isFlippedY());
        }
    }
    // All pieces far off the screen and apart, so only the pieces a test places can meet.
    void clearAway() {
        // Type 0 lands at x 5000 and type 6 at 11000. The 1000 units between neighbours are far
        // beyond the snapping distance of 50.
        for (Item* item : board->getItems())
            item->setPosition(5000 + 1000.0f * static_cast<float>(item->getType()), 5000);
    }
    Vec2 world(const Item* item) const {
        // Pieces are placed in the container's space, so the container does the conversion to
        // touch points.
        return board->getContainer()->convertToWorldSpace(item->getPosition());
    }

    GameScene* scene = nullptr;
    Board* board = nullptr;
};

}  // namespace

TEST_F(TangramTest, EveryFigureIsSolvedByItsOwnOutlinesAndShownOnTheScreen) {
    const int count = Board::figureCount();
    ASSERT_GE(count, 301);
    for (int n = 0; n < count; ++n) {
        ASSERT_TRUE(board->loadLevel(n)) << n;
        ASSERT_EQ(board->getOutlines().size(), 7u);
        EXPECT_FALSE(board->isFineRotation()) << n;
        for (engine::Sprite* outline : board->getOutlines()) {
            const Vec2 p = board->getContainer()->convertToWorldSpace(outline->getPosition());
            EXPECT_TRUE(p.x > 40 && p.x < 760 && p.y > 480 && p.y < 1160)
                << n << " " << p.x << "," << p.y;
        }
        // The pieces of the figure before were just lying on their outlines, so this also catches
        // a solved state carried over by loadLevel.
        board->checkSolved();
        ASSERT_FALSE(board->solved()) << n << ": solved before a piece was laid";
        layOnOutlines();
        board->checkSolved();
        ASSERT_TRUE(board->solved()) << n;
    }
}

TEST_F(TangramTest, AMisplacedOrOverlappingPieceLeavesTheFigureUnsolved) {
    board->loadLevel(1);  // the classic square
    layOnOutlines();
    Item* small = piece(2);
    // No touch is involved, so nothing snaps the piece back and it stays 40 units off.
    small->setPosition(small->getPosition() + Vec2(40, 0));
    board->checkSolved();
    EXPECT_FALSE(board->solved()) << "a corner outside the figure";
    layOnOutlines();
    // The two small triangles on one outline: inside the figure, but on top of each other.
    piece(1)->setPosition(piece(2)->getPosition());
    // The first small triangle leaves its own outline bare, yet no corner is outside the figure,
    // so a check of corners alone would wrongly pass this.
    piece(1)->setRotation(piece(2)->getRotation());
    board->checkSolved();
    EXPECT_FALSE(board->solved());
}

TEST_F(TangramTest, ReleasedTurnsSnapToTheStep) {
    // The cases lie on both sides of the halfway points 67.5, 52.5 and -22.5. With 45-degree steps
    // 67 / 45 is 1.49 and goes down to 45, while 68 / 45 is 1.51 and goes up to 90.
    struct Case {
        bool fine;
        float released, expected;
    } cases[] = {{false, 67, 45}, {false, 68, 90}, {true, 52, 45},
                 {true, 53, 60},  {false, -22, 0}, {false, -23, -45}};
    clearAway();
    Item* item = piece(3);
    for (const Case& c : cases) {
        board->setFineRotation(c.fine);
        item->setRotation(c.released);
        item->fixRotation();
        td->stepSeconds(0.2);
        // Whole turns are ignored: 315 for an expected -45 gives 315 + 45 + 720 = 1080, remainder
        // 0. The 720 keeps the dividend positive. An angle just short of the step would leave
        // almost 360, so the piece must end exactly on it.
        EXPECT_FLOAT_EQ(std::fmod(item->getRotation() - c.expected + 720, 360), 0)
            << c.released << " with " << (c.fine ? 15 : 45) << "-degree steps";
    }
}

TEST_F(TangramTest, ADroppedPieceJumpsOntoACornerCloserThanFiftyUnits) {
    // One gap on each side of the limit: 49.5 has to snap and 50.5 has to stay.
    for (float gap : {49.5f, 50.5f}) {
        board->loadLevel(1);
        clearAway();
        // The apex of the right-pointing triangle faces the apex of the left-pointing one.
        Item* left = piece(0);
        Item* right = piece(4);
        left->setPosition(-500, -150);
        right->setRotation(0);
        left->setRotation(0);
        const Vec2 leftApex = getAnchorsBySpriteWithTag(left)[1];
        right->setPosition(0, 0);
        // The distance from a corner to the piece's position stays the same while the piece is not
        // turned, so adding it places the piece by its corner.
        const Vec2 offset = right->getPosition() - getAnchorsBySpriteWithTag(right)[2];
        // The corner starts 30 units farther out than the gap and the drag brings it 30 closer:
        // 79.5 becomes 49.5, and 80.5 becomes 50.5. This counts on touch points and container
        // units having the same scale.
        right->setPosition(leftApex + Vec2(gap + 30, 0) + offset);
        const Vec2 from = world(right);
        td->touchDown(1, from);
        td->touchMove(1, from - Vec2(15, 0));
        td->touchMove(1, from - Vec2(30, 0));
        td->touchUp(1, from - Vec2(30, 0));
        td->stepSeconds(0.3);
        const float apart = getAnchorsBySpriteWithTag(right)[2].distance(leftApex);
        if (gap < 50)
            EXPECT_NEAR(apart, 0, 0.5f) << gap;
        else
            EXPECT_NEAR(apart, gap, 0.5f) << gap;
    }
    // Two drops but one sound: only the piece that snapped makes it.
    EXPECT_EQ(effects("bulk"), 1);
}

TEST_F(TangramTest, OnlyAnOpaquePixelPicksAPiece) {
    clearAway();
    Item* triangle = piece(0);  // apex right: the picture's top right corner is empty
    triangle->setRotation(0);
    triangle->setPosition(-300, -100);
    const engine::Size size = triangle->getContentSize();
    // Four units in from the corner is still within the picture's rectangle, so a plain bounds
    // test would pick the piece here.
    const Vec2 empty = triangle->convertToWorldSpace(Vec2(size.width - 4, size.height - 4));
    const Vec2 inside = triangle->convertToWorldSpace(Vec2(8, size.height / 2));
    // The empty point comes first. The triangle must not move on it, so the second point, worked
    // out beforehand, still lies on the triangle.
    for (const Vec2& at : {empty, inside}) {
        const Vec2 before = triangle->getPosition();
        td->touchDown(1, at);
        td->touchMove(1, at + Vec2(20, 20));
        td->touchUp(1, at + Vec2(20, 20));
        td->stepSeconds(0.3);
        const bool picked = triangle->getPosition() != before;
        EXPECT_EQ(picked, at == inside);
    }
}

TEST_F(TangramTest, ATapShowsTheHandleAndADoubleTapFlipsTheParallelogram) {
    clearAway();
    Item* square = piece(5);
    square->setPosition(-300, -100);
    td->tap(world(square));
    td->stepSeconds(0.2);
    EXPECT_EQ(square->getSelector()->getOpacity(), 255);
    // Together the waits look at 1.7 seconds, when the handle is still fully shown, and at 2.3
    // seconds, when it is gone.
    td->stepSeconds(1.5);
    EXPECT_EQ(square->getSelector()->getOpacity(), 255);
    td->stepSeconds(0.6);
    EXPECT_EQ(square->getSelector()->getOpacity(), 0) << "gone after two seconds";

    Item* parallelogram = piece(6);
    parallelogram->setPosition(-100, -100);
    const bool flipped = parallelogram->isFlippedY();
    td->tap(world(parallelogram));
    td->stepSeconds(0.1);
    td->tap(world(parallelogram));
    td->step();
    EXPECT_NE(parallelogram->isFlippedY(), flipped) << "a second tap within 300 ms";
    // Half a second is longer than the 300 ms of a double tap, so the next tap stands alone. The
    // flip still differs from the start afterwards, which shows that it was not turned back.
    td->stepSeconds(0.5);
    td->tap(world(parallelogram));
    td->step();
    EXPECT_NE(parallelogram->isFlippedY(), flipped) << "a later tap only shows the handle";
}

TEST_F(TangramTest, TheFirstFigureIsZeroThenTwoAndLaterOnesAreRandom) {
    EXPECT_EQ(board->getLevel(), 0);
    layOnOutlines();
    board->checkSolved();
    // The scene checks the board about once a second, so 1.2 seconds covers one check.
    td->stepSeconds(1.2);
    EXPECT_EQ(effects("gamewins"), 1);
    EXPECT_NE(findFirst<minigames::SolvedDialog>(scene), nullptr);
    // The first solved figure takes the counter from 0 straight to 2, which passes over figure 1.
    EXPECT_EQ(engine::UserDefaults::getInstance()->getIntForKey(GameScene::kSolvedKey, 0), 2);
    td->stepSeconds(2);
    EXPECT_EQ(effects("gamewins"), 1) << "once per puzzle";

    // This counter is past the figures played in order, so each restart draws one from 30 to 299.
    engine::UserDefaults::getInstance()->setIntForKey(GameScene::kSolvedKey, 301);
    std::set<int> seen;
    for (int i = 0; i < 30; ++i) {
        scene->restartLevel();
        EXPECT_GE(board->getLevel(), 30);
        EXPECT_LE(board->getLevel(), 299);
        seen.insert(board->getLevel());
    }
    EXPECT_GT(seen.size(), 10u);
}

TEST_F(TangramTest, DraggingTheShownHandleAroundThePieceTurnsIt) {
    clearAway();
    Item* square = piece(5);  // a diamond: the handle's corners lie on transparent pixels
    square->setPosition(-300, -100);
    square->setRotation(0);
    const Vec2 c = world(square);
    td->tap(c);
    td->stepSeconds(0.3);
    ASSERT_EQ(square->getSelector()->getOpacity(), 255);
    // The grab point is 45 degrees up and to the right of the centre. It is on the handle but not
    // on an opaque pixel of the diamond, and the board must name the square as the item being
    // turned.
    td->touchDown(1, c + Vec2(40, 40));
    EXPECT_EQ(board->getRotatingItem(), square);
    td->touchMove(1, c + Vec2(56, 0));
    // From (40, 40) to (40, -40) is a quarter turn clockwise, which counts as +90. During the drag
    // the piece follows the finger, hence the tolerance.
    td->touchMove(1, c + Vec2(40, -40));
    EXPECT_NEAR(square->getRotation(), 90, 0.5f);
    // (38, -42) is about 2.9 degrees farther, so the release has something to snap back to 90.
    td->touchMove(1, c + Vec2(38, -42));
    td->touchUp(1, c + Vec2(38, -42));
    td->stepSeconds(0.3);
    EXPECT_FLOAT_EQ(square->getRotation(), 90);
    EXPECT_EQ(square->getPosition(), Vec2(-300, -100)) << "turned about its centre";
}

TEST_F(TangramTest, EveryPieceShowsAHandleThatCanBeGrabbedToTurnIt) {
    clearAway();
    for (int type = 0; type < kPieceCount; ++type) {
        Item* item = piece(type);
        item->setPosition(-300, -100);
        item->setRotation(0);
        td->tap(world(item));
        td->stepSeconds(0.2);
        ASSERT_EQ(item->getSelector()->getOpacity(), 255) << type;
        // Somewhere on the shown handle a touch takes hold of it rather than of the piece.
        engine::Sprite* handle = item->getSelector();
        const engine::Size size = handle->getContentSize();
        bool grabbed = false;
        // Tries the centres of a 9 by 9 grid over the handle and stops at the first point that
        // takes hold. A point that misses is released where it was touched, so the piece is not
        // dragged.
        for (int i = 0; i < 9 && !grabbed; ++i) {
            for (int j = 0; j < 9 && !grabbed; ++j) {
                const Vec2 at = handle->convertToWorldSpace(
                    Vec2(size.width * (static_cast<float>(i) + 0.5f) / 9,
                         size.height * (static_cast<float>(j) + 0.5f) / 9));
                td->touchDown(1, at);
                grabbed = board->getRotatingItem() == item;
                td->touchUp(1, at);
            }
        }
        EXPECT_TRUE(grabbed) << "piece " << type;
        td->stepSeconds(0.3);
        // Back to its own far place, because the next piece is put on the same spot.
        item->setPosition(5000 + 1000.0f * static_cast<float>(type), 5000);
    }
}

// The figure is judged as it stands when the scene looks: solved by a drop, then undone before
// the next check by a piece dragged off (dropped or still held) or the parallelogram flipped,
// it reports nothing.
TEST_F(TangramTest, AFigureUndoneBeforeTheCheckIsNotReported) {
    // The three ways differ in what the scene finds at its check: a piece lying elsewhere, a piece
    // still under the finger, or all pieces in place with one mirrored.
    enum class Undo { DragOffAndDrop, DragOffAndHold, Flip };
    struct Case {
        const char* name;
        Undo undo;
    };
    const Case cases[] = {{"a piece dragged off", Undo::DragOffAndDrop},
                          {"a piece held off", Undo::DragOffAndHold},
                          {"the parallelogram flipped", Undo::Flip}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own scene, so a dialog or an ended game from one case cannot decide
        // the next; the fixture's pointers are moved to it.
        scene = show<GameScene>(GameScene::scene());
        ASSERT_NE(scene, nullptr);
        board = scene->getBoard();
        board->loadLevel(1);  // the classic square
        layOnOutlines();
        Item* last = piece(0);
        const Vec2 home = world(last);
        last->setPosition(last->getPosition() + Vec2(0, -400));  // below the figure
        td->stepSeconds(1.0);  // just after a check, so the next comes a second later
        // The last piece is brought home by a real drag, so it is the drop that makes the board
        // solved, without a direct call to checkSolved.
        td->drag(world(last), home, 5);
        td->stepSeconds(0.2);
        ASSERT_TRUE(board->solved()) << "the drop solved it";
        // The flip case needs the parallelogram; the other two take away the piece that was just
        // dropped.
        Item* undone = c.undo == Undo::Flip ? piece(6) : last;
        const Vec2 at = world(undone);
        switch (c.undo) {
            case Undo::DragOffAndDrop:
                td->drag(at, at + Vec2(0, -400), 5);
                break;
            case Undo::DragOffAndHold:
                td->touchDown(1, at);
                td->step();
                td->touchMove(1, at + Vec2(0, -400));
                break;
            case Undo::Flip:
                td->tap(at);
                td->stepSeconds(0.1);
                td->tap(at);
                break;
        }
        // Long enough for the check that is due a second after the last one. By then the figure is
        // no longer complete, so neither the dialog nor the end of the game may come.
        td->stepSeconds(1.2);
        EXPECT_EQ(scene->getChildByTag(minigames::SolvedDialog::kTag), nullptr);
        EXPECT_FALSE(scene->isGameEnded());
        // The held finger is lifted only after the check, and it has to be lifted so that no open
        // touch reaches the next case.
        if (c.undo == Undo::DragOffAndHold)
            td->touchUp(1, at + Vec2(0, -400));
        td->stepSeconds(0.5);
    }
}
