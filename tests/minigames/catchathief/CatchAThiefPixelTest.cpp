// Catch a thief drawn once by the real GL renderer: the cobbled board under the coins, a thief,
// a manhole and a roadblock where their cells are. With IRONMEADOW_SHOTS set the picture is
// saved there to be looked at.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/services/Image.h"
#include "minigames/catchathief/Board.h"
#include "minigames/catchathief/GameScene.h"
#include "tests/minigames/MiniGamePixelFixture.h"

using engine::Color4B;
using engine::Vec2;

namespace {

// Draws one hand-laid board through the real renderer and samples single pixels where each piece
// should be. The samples are compared with loose brightness or colour limits, not exact values.
// The board has to be laid out and the animations given a second before the picture is taken.
class CatchAThiefPixelTest : public minigames_test::MiniGamePixelFixture {};

}  // namespace

TEST_F(CatchAThiefPixelTest, PiecesStandOnTheirCellsOfTheBoard) {
    td->run(catchathief::GameScene::scene());
    td->step();
    auto* scene = dynamic_cast<catchathief::GameScene*>(
        td->director()->getRunningScene()->getChildren().front());
    ASSERT_NE(scene, nullptr);
    catchathief::Board* board = scene->getBoard();
    // Removes the pieces of the level that the scene opened with, so only the four below are
    // drawn.
    board->clear();
    board->addShape(catchathief::Shape::kThief, 21);
    board->addShape(catchathief::Shape::kHole, 0);
    board->addShape(catchathief::Shape::kStar, 59);
    board->addShape(catchathief::Shape::kThief, 45)->animateThiefLose();
    td->stepSeconds(1.0);
    engine::Image* image = shot("catchathief");
    ASSERT_NE(image, nullptr);
    // The offset is added in the board image's own units before the conversion, so it scales with
    // the board.
    auto cell = [&](int c, Vec2 offset) {
        return board->getBoardImage()->convertToWorldSpace(catchathief::Board::getCellPosition(c) +
                                                           offset);
    };
    const Color4B stone = at(image, cell(40, Vec2(0, 0)));
    EXPECT_GT(stone.r, 150) << "an empty cobble";
    EXPECT_GT(stone.g, 140);
    const Color4B hole = at(image, cell(0, Vec2(0, 0)));
    // The channels add up to 0 for black and 765 for white.
    EXPECT_LT(hole.r + hole.g + hole.b, 200) << "the dark manhole";
    int red = 0;
    // Thirteen samples from -24 to 24 cross the roadblock, and one counts as red when red exceeds
    // green by more than 60.
    for (float dx = -24; dx <= 24; dx += 4) {
        const Color4B p = at(image, cell(59, Vec2(dx, 0)));
        red += p.r > p.g + 60;
    }
    EXPECT_GE(red, 3) << "the red stripes of the roadblock";
    const Color4B thief = at(image, cell(21, Vec2(2, 48)));
    EXPECT_LT(thief.r + thief.g + thief.b, 250) << "the thief's dark coat above his cell";
    const Color4B lamp = at(image, cell(45, Vec2(14, 151)));
    EXPECT_GT(lamp.r, 200) << "the lamp over the caught thief";
    EXPECT_GT(lamp.g, 180);
}
