// The jigsaw on real pieces cut from a generated level picture: the edge codes, snapping within
// the tolerance, groups moving as one, the drag limits, "Puzzle solved!" and the picture toggle.
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/nodes/Sprite.h"
#include "external/TWKit/common/ui/ConfirmDialog.h"
#include "external/TWKit/common/ui/Toast.h"
#include "game/map/MapScene.h"
#include "minigames/jigsaw/Board.h"
#include "minigames/jigsaw/GameScene.h"
#include "minigames/jigsaw/Puzzle.h"
#include "tests/minigames/MiniGameTestSupport.h"

using namespace jigsaw;
using engine::Vec2;

namespace {

class JigsawTest : public MiniGameTest {
protected:
    void SetUp() override {
        MiniGameTest::SetUp();
        scene = show<GameScene>(GameScene::scene());
        ASSERT_NE(scene, nullptr);
        for (int frame = 0; frame < 600 && !scene->isStarted(); ++frame) {
            engine::TextureCache::getInstance()->waitForPendingLoads();
            td->step();
        }
        ASSERT_TRUE(scene->isStarted());
        board = scene->getBoard();
        td->stepSeconds(2.5);  // the whole picture first, then the pieces
        ASSERT_FLOAT_EQ(board->getScale(), 1.0f);
        // Out of each other's reach, so only the pieces a test places can join.
        int i = 0;
        for (Puzzle* p : board->allPieces())
            p->setPosition(60 + 45.0f * static_cast<float>(i++), -200);
    }

    Puzzle* piece(int c, int r) const { return board->getPiece(c, r); }
    // Puts a piece so its cell centre is at `centre` (board space).
    static void placeCell(Puzzle* p, Vec2 centre) {
        p->setPosition(centre - Vec2(p->getXOffset(), p->getYOffset()));
    }
    Vec2 world(const Puzzle* p) const { return board->convertToWorldSpace(p->getPosition()); }
    void drop(Puzzle* p) {
        td->tap(world(p));
        td->step();
    }

    GameScene* scene = nullptr;
    Board* board = nullptr;
};

}  // namespace

TEST_F(JigsawTest, EdgeCodesHaveFlatBordersAndInterlockingInnerEdges) {
    for (int round = 0; round < 5; ++round) {
        board->loadLevel(1 + round);
        int corners = 0;
        for (int c = 0; c < 4; ++c) {
            for (int r = 0; r < 6; ++r) {
                const std::string& code = board->getCode(c, r);
                ASSERT_FALSE(Board::getFile(code, 'p').empty()) << code;
                EXPECT_EQ(code[0] == '2', r == 5) << code;
                EXPECT_EQ(code[1] == '2', c == 3) << code;
                EXPECT_EQ(code[2] == '2', r == 0) << code;
                EXPECT_EQ(code[3] == '2', c == 0) << code;
                corners += std::count(code.begin(), code.end(), '2') == 2;
                if (c < 3) {
                    EXPECT_EQ(code[1] + board->getCode(c + 1, r)[3], '0' + '1');
                }
                if (r < 5) {
                    EXPECT_EQ(code[0] + board->getCode(c, r + 1)[2], '0' + '1');
                }
            }
        }
        EXPECT_EQ(corners, 4);
        EXPECT_EQ(board->allPieces().size(), 24u);
    }
    EXPECT_EQ(Board::getFile("2002", 's'), "minigames/jigsaw/s/s-0.png");
    EXPECT_EQ(Board::getFile("0112", 'x'), "minigames/jigsaw/x/x-63.png");
    EXPECT_EQ(Board::getFile("3000", 'p'), "");
    EXPECT_EQ(Board::getFile("22", 'p'), "");
}

// Each piece keeps its own drawn texture: the pictures it was drawn from leave the cache once the
// pieces are built (they would hold tens of megabytes for the whole game), the shown picture stays.
TEST_F(JigsawTest, ThePiecePicturesLeaveTheCacheOnceThePiecesAreBuilt) {
    engine::TextureCache* cache = engine::TextureCache::getInstance();
    for (const char* code : Board::edgeCodes) {
        for (char letter : {'p', 's', 'x'})
            EXPECT_EQ(cache->getTextureForKey(Board::getFile(code, letter)), nullptr)
                << Board::getFile(code, letter);
    }
    char file[64];
    std::snprintf(file, sizeof file, "levels/%d/background.jpg", scene->getLevel());
    ASSERT_NE(cache->getTextureForKey(file), nullptr);
    EXPECT_EQ(scene->getPreview()->getTexture(), cache->getTextureForKey(file));
    for (Puzzle* p : board->allPieces()) {
        ASSERT_NE(p->getTexture(), nullptr);
        EXPECT_GT(p->getTexture()->getPixelsWide(), 150);
    }
}

TEST_F(JigsawTest, APieceSnapsWithinTheToleranceAndTheJointSoundsOnce) {
    EXPECT_TRUE(eq(0, 29.9f));
    EXPECT_FALSE(eq(0, 30.0f));
    EXPECT_FALSE(eq(0, -30.0f));

    Puzzle* a = piece(1, 2);
    Puzzle* b = piece(2, 2);  // a's right neighbour
    const float cell = a->getCellSize();
    EXPECT_NEAR(cell, 150.0f, 0.01f);
    const Vec2 at(600, 400);
    placeCell(a, at);
    placeCell(b, at + Vec2(cell + 31, 0));
    drop(b);
    EXPECT_FALSE(b->isConnected(Puzzle::Left));
    EXPECT_EQ(effects("bulk"), 0);

    placeCell(b, at + Vec2(cell + 29, -29));
    drop(b);
    ASSERT_TRUE(b->isConnected(Puzzle::Left));
    EXPECT_TRUE(a->isConnected(Puzzle::Right));
    EXPECT_NEAR(b->cellCentre().x - a->cellCentre().x, cell, 0.01f);
    EXPECT_NEAR(b->cellCentre().y, a->cellCentre().y, 0.01f);
    EXPECT_EQ(effects("bulk"), 1);

    drop(a);
    drop(b);
    EXPECT_EQ(effects("bulk"), 1) << "no sound for a joint already made";
}

TEST_F(JigsawTest, JoinedPiecesMoveAsOneGroupAndStayInsideTheDragLimits) {
    Puzzle* a = piece(0, 0);
    Puzzle* b = piece(0, 1);  // above a
    Puzzle* c = piece(1, 1);  // right of b
    const float cell = a->getCellSize();
    placeCell(a, Vec2(500, 300));
    placeCell(b, Vec2(500, 300 + cell));
    drop(b);
    ASSERT_TRUE(a->isConnected(Puzzle::Top));

    // Drop the pair next to c: the whole pair moves to c.
    placeCell(c, Vec2(800, 500));
    const Vec2 shift = Vec2(800 - cell, 500) - b->cellCentre() + Vec2(10, -12);
    td->drag(world(a), world(a) + shift, 4);
    td->step();
    ASSERT_TRUE(b->isConnected(Puzzle::Right));
    EXPECT_NEAR(c->cellCentre().x - b->cellCentre().x, cell, 0.01f);
    EXPECT_NEAR(b->cellCentre().y - a->cellCentre().y, cell, 0.01f);

    // All three now follow one drag; it stops at the limits.
    td->drag(world(c), world(c) + Vec2(2000, 2000), 6);
    td->step();
    EXPECT_LE(c->getPositionX(), 1010.0f);
    EXPECT_LE(c->getPositionY(), 1010.0f);
    EXPECT_NEAR(c->cellCentre().x - b->cellCentre().x, cell, 0.01f);
    EXPECT_NEAR(b->cellCentre().y - a->cellCentre().y, cell, 0.01f);
    td->drag(world(a), world(a) + Vec2(-3000, -3000), 6);
    td->step();
    EXPECT_GE(a->getPositionX(), 280.0f);
    EXPECT_GE(a->getPositionY(), -250.0f);
}

// However far a piece is pushed, it stops with the whole of it on the screen, against the edge
// it was pushed to, where it can be seen and picked up again.
TEST_F(JigsawTest, APiecePushedPastAnEdgeStopsWhollyOnTheScreen) {
    struct Case {
        const char* name;
        Vec2 push;
    } cases[] = {{"right and down", {2000, -1500}},
                 {"left and up", {-2000, 1500}},
                 {"right and up", {2000, 1500}},
                 {"left and down", {-2000, -1500}}};
    Puzzle* p = piece(2, 3);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        placeCell(p, Vec2(640, 400));
        td->drag(world(p), world(p) + c.push, 8);
        td->step();
        const engine::Size size = p->getContentSize();
        const engine::Rect box =
            p->getNodeToWorldTransform().apply(engine::Rect(0, 0, size.width, size.height));
        EXPECT_GE(box.getMinX(), -0.01f);
        EXPECT_LE(box.getMaxX(), 800.01f);
        EXPECT_GE(box.getMinY(), -0.01f);
        EXPECT_LE(box.getMaxY(), 1280.01f);
        // It went all the way to the edges it was pushed to.
        EXPECT_NEAR(c.push.x > 0 ? box.getMaxX() : box.getMinX(), c.push.x > 0 ? 800 : 0, 1);
        EXPECT_NEAR(c.push.y > 0 ? box.getMaxY() : box.getMinY(), c.push.y > 0 ? 1280 : 0, 1);
        // And it can be taken from there.
        td->drag(worldCentre(p), worldCentre(p) - c.push * 0.05f, 2);
        td->step();
        EXPECT_NE(p->getNodeToWorldTransform().apply(engine::Rect(0, 0, size.width, size.height)),
                  box);
    }
}

TEST_F(JigsawTest, TheLastJointSolvesThePuzzleAndTheDialogFollowsWithinTwoSeconds) {
    const float cell = piece(0, 0)->getCellSize();
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 6; ++r)
            placeCell(piece(c, r), Vec2(400 + cell * static_cast<float>(c),
                                        -100 + cell * static_cast<float>(r)));
    EXPECT_FALSE(board->solved());
    drop(piece(2, 3));
    EXPECT_TRUE(board->solved());
    td->stepSeconds(2.1);
    auto* dialog = findFirst<ConfirmDialog>(scene);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(effects("gamewins"), 1);
    td->stepSeconds(0.5);
    td->tap(worldCentre(dialog->getCancelButton()));  // "Menu"
    td->stepSeconds(1.5);
    EXPECT_EQ(runningLayer<GameScene>(), nullptr);
}

TEST_F(JigsawTest, ImageShowsThePictureAndPuzzleBringsThePiecesBackWhereTheyWere) {
    Puzzle* a = piece(1, 1);
    placeCell(a, Vec2(640, 350));
    const Vec2 before = a->getPosition();
    td->tap(worldCentre(scene->getToggleButton()));
    td->stepSeconds(0.3);
    EXPECT_FALSE(scene->isPuzzleVisible());
    EXPECT_FLOAT_EQ(board->getScale(), 0.0f);
    EXPECT_FLOAT_EQ(scene->getPreview()->getScaleY(), 0.901f);
    td->tap(Vec2(400, 590));  // where the piece was: nothing to pick up now
    td->tap(worldCentre(scene->getToggleButton()));
    td->stepSeconds(0.3);
    EXPECT_TRUE(scene->isPuzzleVisible());
    EXPECT_FLOAT_EQ(board->getScale(), 1.0f);
    EXPECT_FLOAT_EQ(scene->getPreview()->getScale(), 0.0f);
    EXPECT_EQ(a->getPosition(), before);
}

TEST_F(JigsawTest, PlayAgainStartsANewPictureInTheMiniGamesDesignSpace) {
    const float cell = piece(0, 0)->getCellSize();
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 6; ++r)
            placeCell(piece(c, r), Vec2(400 + cell * static_cast<float>(c),
                                        -100 + cell * static_cast<float>(r)));
    drop(piece(0, 0));
    td->stepSeconds(2.6);
    auto* dialog = findFirst<ConfirmDialog>(scene);
    ASSERT_NE(dialog, nullptr);
    td->tap(worldCentre(dialog->getOkButton()));  // "Play Again"
    td->stepSeconds(1.0);
    auto* next = runningLayer<GameScene>();
    ASSERT_NE(next, nullptr);
    EXPECT_NE(next, scene);
    EXPECT_TRUE(next->isLoading());
    EXPECT_EQ(td->director()->getDesignResolutionSize().width, 800);
    EXPECT_EQ(td->director()->getDesignResolutionSize().height, 1280);
}

// Leaving before the pictures have come in: the loads still report, to a scene kept alive
// for them, and nothing is built for a scene that is gone. Nor does a late report take out of
// the cache what another scene now shows: the player may be back in a jigsaw of the same level.
TEST_F(MiniGameTest, JigsawLeftWhileLoadingIsNotCalledAfterItIsGone) {
    auto* first = show<GameScene>(GameScene::scene());
    ASSERT_NE(first, nullptr);
    ASSERT_TRUE(first->isLoading());
    Board* board = first->getBoard();
    board->retain();
    char file[64];
    std::snprintf(file, sizeof file, "levels/%d/background.jpg", first->getLevel());
    const std::string piece = Board::getFile("0000", 'p');
    engine::Scene* elsewhere = engine::Scene::create();
    td->run(elsewhere);  // gone at once, with its pictures still on their way
    ASSERT_EQ(runningLayer<GameScene>(), nullptr);
    // What the next scene shows, in the cache before the gone scene's reports come in.
    engine::TextureCache* cache = engine::TextureCache::getInstance();
    engine::Sprite* shown = engine::Sprite::create(file);
    engine::Sprite* shownPiece = engine::Sprite::create(piece);
    ASSERT_TRUE(shown && shownPiece);
    elsewhere->addChild(shown);
    elsewhere->addChild(shownPiece);
    cache->waitForPendingLoads();
    td->step(3);
    EXPECT_TRUE(board->allPieces().empty());
    EXPECT_EQ(cache->getTextureForKey(file), shown->getTexture());
    EXPECT_EQ(cache->getTextureForKey(piece), shownPiece->getTexture());
    board->release();
}

// Drawing all 24 pieces' textures in one frame held that frame for a tenth of a second: they are
// built a few a frame while the whole picture is shown, and complete before the board comes in.
TEST_F(MiniGameTest, JigsawPiecesAreBuiltAFewAFrameWhileThePictureIsShown) {
    auto* scene = show<GameScene>(GameScene::scene());
    ASSERT_NE(scene, nullptr);
    Board* board = scene->getBoard();
    for (int frame = 0; frame < 600 && !board->isBuilding(); ++frame) {
        engine::TextureCache::getInstance()->waitForPendingLoads();
        td->step();
    }
    ASSERT_TRUE(board->isBuilding());
    size_t built = board->allPieces().size();
    int frames = 0;
    while (board->isBuilding() && frames < 100) {
        td->step();
        ++frames;
        const size_t now = board->allPieces().size();
        EXPECT_LE(now - built, size_t(GameScene::kPiecesPerFrame));
        built = now;
    }
    EXPECT_EQ(built, 24u);
    EXPECT_TRUE(scene->isStarted());
    EXPECT_LT(frames, 60) << "still building when the board comes in";
    EXPECT_FLOAT_EQ(board->getScale(), 0.0f);
    td->stepSeconds(2.5);
    EXPECT_FLOAT_EQ(board->getScale(), 1.0f);
}

// Without the level pictures the jigsaw would cut its pieces from nothing: it goes back to the map
// and says so.
TEST_F(MiniGameTest, JigsawWithoutItsPictureLeavesForTheMapWithAMessage) {
    namespace fs = std::filesystem;
    const fs::path real = engine::FileUtils::getInstance()->getAssetRoot();
    const fs::path root =
        fs::path(testing::TempDir()) / ("jigsaw-no-levels-" + std::to_string(getpid()));
    fs::remove_all(root);
    fs::create_directories(root);
    for (const fs::directory_entry& entry : fs::directory_iterator(real)) {
        if (entry.path().filename() != "levels")
            fs::create_directory_symlink(entry.path(), root / entry.path().filename());
    }
    engine::FileUtils::getInstance()->setAssetRoot(root.string() + "/");
    ASSERT_NE(show<GameScene>(GameScene::scene()), nullptr);
    MapScene* map = nullptr;
    for (int frame = 0; frame < 300 && !map; ++frame) {
        engine::TextureCache::getInstance()->waitForPendingLoads();
        td->step();
        map = runningLayer<MapScene>();
    }
    ASSERT_NE(map, nullptr) << "a jigsaw cut from a missing picture";
    td->stepSeconds(0.6);
    EXPECT_TRUE(map->getToast()->isVisible());
    EXPECT_EQ(map->getToast()->getLabel()->getString(), "The jigsaw's picture could not be loaded");
    fs::remove_all(root);
}
