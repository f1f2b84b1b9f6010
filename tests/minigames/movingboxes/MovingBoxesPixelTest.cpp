// Moving Boxes drawn once by the real GL renderer: walls, boxes, places and the figure stand on
// their cells of the first level. With IRONMEADOW_SHOTS set the picture is saved there.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/nodes/RenderTexture.h"
#include "engine/services/Image.h"
#include "minigames/common/WideInstructionsDialog.h"
#include "minigames/movingboxes/Board.h"
#include "minigames/movingboxes/GameScene.h"
#include "tests/minigames/MiniGamePixelFixture.h"

using engine::Color4B;
using engine::Vec2;

namespace {

// Both tests run the real scene, replace its level with the same 5 by 3 room and step once more so
// the new room is drawn before the shot. They then compare colour channels at chosen points
// instead of matching a whole picture, so small changes in shading pass. The first test finds its
// points through the board's own cell positions, the second uses fixed design points and compares
// shots taken before and after the help opens.
class MovingBoxesPixelTest : public minigames_test::MiniGamePixelFixture {};

}  // namespace

TEST_F(MovingBoxesPixelTest, TheWarehouseShowsEachKindOfCellWhereTheLevelPutsIt) {
    td->run(movingboxes::GameScene::scene());
    td->step();
    auto* scene = dynamic_cast<movingboxes::GameScene*>(
        td->director()->getRunningScene()->getChildren().front());
    ASSERT_NE(scene, nullptr);
    movingboxes::Board* board = scene->getBoard();
    // In the middle row the figure stands at x = 1, the box at 2 and the place at 3, with walls
    // all round; the samples below rely on these cells.
    ASSERT_TRUE(
        board->loadLevelFromXml("<LevelCollection><Level Width=\"5\" Height=\"3\">"
                                "<L>#####</L><L>#@$.#</L><L>#####</L>"
                                "</Level></LevelCollection>",
                                0));
    td->step();
    engine::Image* image = shot("movingboxes");
    ASSERT_NE(image, nullptr);
    auto at = [&](int x, int y, Vec2 offset = Vec2(0, 0)) {
        // The offset is added after the conversion, so it is in world units. The picture has half
        // the world's resolution and its rows count from the top, hence the halving and the
        // flipped y.
        const Vec2 p = board->convertToWorldSpace(board->getChildPosition(x, y)) + offset;
        return image->getPixel(static_cast<int>(p.x / 2),
                               image->getHeight() - 1 - static_cast<int>(p.y / 2));
    };
    // Five columns give a cell of min(1000 / 3, 780 / 5) = 156, so a quarter is 39 and the box is
    // sampled 46.8 right of its centre, still inside its half width of 78.
    const float quarter = board->getCellSize() / 4;
    const Color4B wall = at(0, 0, Vec2(quarter, 0));
    EXPECT_LT(std::abs(wall.r - wall.b), 30) << "grey stone";
    const Color4B box = at(2, 1, Vec2(quarter * 1.2f, quarter * 0.4f));
    EXPECT_GT(box.r, box.b + 40) << "a wooden crate";
    const Color4B place = at(3, 1);
    EXPECT_GT(place.r, place.b + 40) << "the brass mark of a place";
    const Color4B helmet = at(1, 1, Vec2(-quarter * 0.3f, quarter * 0.3f));
    EXPECT_GT(helmet.r + helmet.g + helmet.b, 300) << "the figure's steel helmet";
}

TEST_F(MovingBoxesPixelTest, TheHelpPlateCoversTheBoardAndDimsTheRest) {
    td->run(movingboxes::GameScene::scene());
    td->step();
    auto* scene = dynamic_cast<movingboxes::GameScene*>(
        td->director()->getRunningScene()->getChildren().front());
    ASSERT_NE(scene, nullptr);
    ASSERT_TRUE(scene->getBoard()->loadLevelFromXml(
        "<LevelCollection><Level Width=\"5\" Height=\"3\"><L>#####</L><L>#@$.#</L>"
        "<L>#####</L></Level></LevelCollection>",
        0));
    td->step();
    // Design points: a stone of the bottom row under the plate, the backdrop above it.
    auto at = [](engine::Image* image, float x, float y) {
        return image->getPixel(static_cast<int>(x / 2),
                               image->getHeight() - 1 - static_cast<int>(y / 2));
    };
    engine::Image* before = shot("movingboxes-before-help");
    ASSERT_NE(before, nullptr);
    // Both colours are taken while nothing covers the scene, as the baseline for the later shot.
    const Color4B stone = at(before, 110, 700);
    const Color4B backdrop = at(before, 400, 1150);
    minigames::WideInstructionsDialog* help =
        minigames::WideInstructionsDialog::create(scene, movingboxes::GameScene::kHelpText);
    ASSERT_NE(help, nullptr);
    help->show();
    td->stepSeconds(1.0);
    engine::Image* image = shot("movingboxes-help");
    ASSERT_NE(image, nullptr);
    // Grey here proves that the brown found at the same point afterwards comes from the plate and
    // not from the board.
    EXPECT_LT(std::abs(stone.r - stone.b), 30) << "grey stone before";
    const Color4B plate = at(image, 110, 700);
    EXPECT_GT(plate.r, plate.b + 20) << "the brown plate over it";
    const Color4B dimmed = at(image, 400, 1150);
    // The channel sum must fall by more than 60, so a backdrop of 300 has to end below 240.
    EXPECT_LT(dimmed.r + dimmed.g + dimmed.b, backdrop.r + backdrop.g + backdrop.b - 60);
}
