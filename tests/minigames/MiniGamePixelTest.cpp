// Each mini-game drawn once by the real GL renderer into an off-screen picture of its whole
// 800 x 1280 layout, checked at a few telling points. With IRONMEADOW_SHOTS set the pictures
// are also saved there to be looked at.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/base/AutoreleasePool.h"
#include "engine/nodes/Sprite.h"
#include "engine/services/Image.h"
#include "minigames/jigsaw/Board.h"
#include "minigames/jigsaw/GameScene.h"
#include "minigames/jigsaw/Puzzle.h"
#include "minigames/puzzle4096/Board.h"
#include "minigames/puzzle4096/GameScene.h"
#include "minigames/trueorfalse/GameScene.h"
#include "tests/game/GeneratedAssetsTest.h"
#include "tests/minigames/MiniGamePixelFixture.h"

using engine::Color4B;

namespace {

// The warm brown of the painted wood the mini-games' trays and windows are made of.
bool isWood(Color4B c) {
    return c.r > c.g && c.g > c.b && c.r >= 30 && c.r <= 200;
}

}  // namespace
using engine::Vec2;

namespace {

class MiniGamePixelTest : public minigames_test::MiniGamePixelFixture {};

}  // namespace

TEST_F(MiniGamePixelTest, Puzzle4096TilesWearTheColoursOfTheirValues) {
    td->run(puzzle4096::GameScene::scene());
    td->step();
    auto* scene = dynamic_cast<puzzle4096::GameScene*>(
        td->director()->getRunningScene()->getChildren().front());
    ASSERT_NE(scene, nullptr);
    puzzle4096::Board* board = scene->getBoard();
    board->removeAllCells();
    board->createCell(0, 0, 2);
    board->createCell(3, 3, 2048);
    board->createCell(1, 2, 8192);
    td->stepSeconds(0.5);
    engine::Image* image = shot("puzzle4096");
    ASSERT_NE(image, nullptr);
    // The board picture stands at (400, 500) with cell (x, y) at (100 + 174x, 100 + 174y) of it.
    auto cellPoint = [](int x, int y) {
        return Vec2(400 - 361 + 100 + 174.0f * x, 500 - 361 + 100 + 174.0f * y + 40);
    };
    EXPECT_TRUE(near(at(image, cellPoint(0, 0)), Color4B(0xee, 0xe4, 0xda, 255), 12));
    EXPECT_TRUE(near(at(image, cellPoint(3, 3)), Color4B(0xed, 0xc2, 0x2e, 255), 12));
    EXPECT_TRUE(near(at(image, cellPoint(1, 2)), Color4B(0x3c, 0x3a, 0x32, 255), 12));
    const Color4B well = at(image, cellPoint(2, 0));
    EXPECT_TRUE(isWood(well) && well.r < 100) << "an empty well is carved into the dark tray";

    scene->endGame(true);
    td->stepSeconds(1.6);
    engine::Image* over = shot("puzzle4096-over");
    ASSERT_NE(over, nullptr);
    const Color4B window = at(over, Vec2(400, 560));
    EXPECT_TRUE(isWood(window)) << "the wooden dialog window over the dimmed board";
    EXPECT_LT(at(over, Vec2(400, 100)).r, window.r) << "dimmed";
}

TEST_F(MiniGamePixelTest, Puzzle4096HelpShowsTheTopOfItsPageInsideTheWindow) {
    td->run(puzzle4096::GameScene::scene());
    td->step();
    auto* scene = dynamic_cast<puzzle4096::GameScene*>(
        td->director()->getRunningScene()->getChildren().front());
    ASSERT_NE(scene, nullptr);
    td->tap(worldCentre(scene->getHelpButton()));
    td->stepSeconds(1.0);
    engine::Image* image = shot("puzzle4096-help");
    ASSERT_NE(image, nullptr);
    const Color4B window = at(image, Vec2(130, 640));
    EXPECT_TRUE(isWood(window)) << "the big wooden window";
    EXPECT_LT(at(image, Vec2(40, 640)).r, window.r) << "the dimmed game beside it";
}

TEST_F(MiniGamePixelTest, TrueOrFalseShowsTheCardBetweenTheAnswerButtons) {
    td->run(trueorfalse::GameScene::scene());
    td->stepSeconds(1.5);
    engine::Image* image = shot("trueorfalse");
    ASSERT_NE(image, nullptr);
    // The 600 x 1024 layout is stretched by 4/3 and 5/4.
    auto layout = [](float x, float y) { return Vec2(x * 4 / 3, y * 5 / 4); };
    const Color4B card = at(image, layout(300, 660));
    EXPECT_TRUE(card.r > 230 && card.g > 220 && card.b > 190 && card.r >= card.b)
        << "the cream paper of the statement card";
    const Color4B yes = at(image, layout(40, 146));
    const Color4B no = at(image, layout(340, 146));
    EXPECT_GT(yes.g, yes.r) << "the True button is green";
    EXPECT_GT(no.r, no.g) << "the False button is red";
}

TEST_F(MiniGamePixelTest, JigsawPiecesCarryThePictureInsideTheirOutline) {
    td->run(jigsaw::GameScene::scene());
    auto* scene =
        dynamic_cast<jigsaw::GameScene*>(td->director()->getRunningScene()->getChildren().front());
    ASSERT_NE(scene, nullptr);
    for (int frame = 0; frame < 600 && !scene->isStarted(); ++frame) {
        engine::TextureCache::getInstance()->waitForPendingLoads();
        td->step();
    }
    ASSERT_TRUE(scene->isStarted());
    td->stepSeconds(2.5);
    jigsaw::Board* board = scene->getBoard();
    // Lay the pieces out as solved, one row apart from another to show the cuts.
    const float cell = board->getPiece(0, 0)->getCellSize();
    for (int c = 0; c < 4; ++c) {
        for (int r = 0; r < 6; ++r) {
            jigsaw::Puzzle* p = board->getPiece(c, r);
            const Vec2 centre(340 + (cell + 12) * c, -210 + (cell + 12) * r);
            p->setPosition(centre - Vec2(p->getXOffset(), p->getYOffset()));
        }
    }
    td->step();
    engine::Image* image = shot("jigsaw");
    board->setVisible(false);
    engine::Image* table = shot("jigsaw-bare-table");
    ASSERT_TRUE(image && table);
    auto* picture = engine::Image::create();
    char file[64];
    std::snprintf(file, sizeof file, "levels/%d/background.jpg", board->getLevel());
    ASSERT_TRUE(picture->initWithImageFile(file)) << file;
    auto distance = [](Color4B a, Color4B b) {
        return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
    };
    // Around the middle of each cell the piece shows its own part of the picture, not the table
    // under it. A cell drawn from (c, r) of the 4 x 6 grid, its picture shifted (2, 4.5) pieces'
    // units off the sprite's middle by the shadow; only points where picture and table differ
    // plainly can tell which is shown.
    const float s = board->getPieceScale();
    const float toPictureX = static_cast<float>(picture->getWidth()) / (cell * 4);
    const float toPictureY = static_cast<float>(picture->getHeight()) / (cell * 6);
    int telling = 0, showing = 0;
    for (int c = 0; c < 4; ++c) {
        for (int r = 0; r < 6; ++r) {
            const Vec2 centre(340 + (cell + 12) * c, -210 + (cell + 12) * r);
            for (const Vec2 offset :
                 {Vec2(0, 0), Vec2(-cell / 4, -cell / 4), Vec2(cell / 4, cell / 4),
                  Vec2(-cell / 4, cell / 4), Vec2(cell / 4, -cell / 4)}) {
                const Vec2 u =
                    Vec2(cell * (c + 0.5f), cell * (r + 0.5f)) + offset - Vec2(2 * s, 4.5f * s);
                const Color4B expected = picture->getPixel(
                    static_cast<int>(u.x * toPictureX),
                    picture->getHeight() - 1 - static_cast<int>(u.y * toPictureY));
                const Vec2 world = board->convertToWorldSpace(centre + offset);
                if (world.y < 0 || world.y >= 1280)
                    continue;  // the lowest row reaches below the screen
                const Color4B bare = at(table, world);
                if (distance(expected, bare) < 90)
                    continue;
                ++telling;
                const Color4B shown = at(image, world);
                showing += distance(shown, expected) < distance(shown, bare);
            }
        }
    }
    EXPECT_GE(telling, 60) << "of 120 points, too few where picture and table differ";
    // A few points on the sharp edge of a drawn object may fall a pixel either way.
    EXPECT_GE(showing, telling * 19 / 20) << "of " << telling << " telling points";
}

// Joined as solved, the knobs fill their sockets: the middle of every knob shows the level
// picture as it stands there, not the table underneath.
TEST_F(MiniGamePixelTest, JigsawKnobsOfASolvedPuzzleShowThePicture) {
    td->run(jigsaw::GameScene::scene());
    auto* scene =
        dynamic_cast<jigsaw::GameScene*>(td->director()->getRunningScene()->getChildren().front());
    ASSERT_NE(scene, nullptr);
    for (int frame = 0; frame < 600 && !scene->isStarted(); ++frame) {
        engine::TextureCache::getInstance()->waitForPendingLoads();
        td->step();
    }
    ASSERT_TRUE(scene->isStarted());
    td->stepSeconds(2.5);
    jigsaw::Board* board = scene->getBoard();
    const float cell = board->getPiece(0, 0)->getCellSize();
    const Vec2 base(400, -100);  // centre of cell (0, 0), board space
    for (int c = 0; c < 4; ++c) {
        for (int r = 0; r < 6; ++r) {
            jigsaw::Puzzle* p = board->getPiece(c, r);
            const Vec2 centre = base + Vec2(cell * c, cell * r);
            p->setPosition(centre - Vec2(p->getXOffset(), p->getYOffset()));
        }
    }
    td->step();
    engine::Image* solved = shot("jigsaw-solved");
    board->setVisible(false);
    engine::Image* table = shot("jigsaw-table");
    ASSERT_TRUE(solved && table);
    auto* picture = engine::Image::create();
    char file[64];
    std::snprintf(file, sizeof file, "levels/%d/background.jpg", board->getLevel());
    ASSERT_TRUE(picture->initWithImageFile(file)) << file;
    // The 4 x 6 cells on screen are the 600 x 1024 picture squeezed to 600 x 900. Each piece
    // draws its picture (4, 9) pixels in from its shadow, so half that off the sprite's middle.
    const float s = board->getPieceScale();
    const Vec2 gridCorner = base - Vec2(cell / 2, cell / 2) + Vec2(2 * s, 4.5f * s);
    auto pictureAt = [&](Vec2 boardPoint) {
        const Vec2 u = boardPoint - gridCorner;
        const float heightScale = static_cast<float>(picture->getHeight()) / (cell * 6);
        return picture->getPixel(static_cast<int>(u.x),
                                 picture->getHeight() - 1 - static_cast<int>(u.y * heightScale));
    };
    auto distance = [](Color4B a, Color4B b) {
        return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
    };
    // A knob's head lies about 20 units beyond the edge it sticks out of.
    constexpr float kIntoKnob = 20;
    int joints = 0, showingPicture = 0;
    for (int c = 0; c < 4; ++c) {
        for (int r = 0; r < 6; ++r) {
            const std::string& code = board->getCode(c, r);
            const Vec2 centre = base + Vec2(cell * c, cell * r);
            struct Joint {
                bool exists;
                Vec2 edge;
                Vec2 outward;
                char mine;
            };
            const Joint ahead[] = {
                {c < 3, centre + Vec2(cell / 2, 0), Vec2(1, 0), code[1]},
                {r < 5, centre + Vec2(0, cell / 2), Vec2(0, 1), code[0]},
            };
            for (const Joint& j : ahead) {
                if (!j.exists)
                    continue;
                ++joints;
                // The knob belongs to this piece on a '1', else to the neighbour.
                const Vec2 point = j.edge + j.outward * (j.mine == '1' ? kIntoKnob : -kIntoKnob);
                const Vec2 world = board->convertToWorldSpace(point);
                const Color4B shown = at(solved, world);
                // The squeezed picture is resampled on screen: near an edge in the picture the
                // knob shows a colour from a pixel or two away.
                int nearest = 1 << 30;
                for (int dy = -3; dy <= 3; ++dy)
                    for (int dx = -3; dx <= 3; ++dx)
                        nearest =
                            std::min(nearest, distance(shown, pictureAt(point + Vec2(dx, dy))));
                showingPicture += nearest < distance(shown, at(table, world));
            }
        }
    }
    EXPECT_EQ(joints, 38);
    EXPECT_EQ(showingPicture, joints) << "knobs with holes show the table through the joint";
}
