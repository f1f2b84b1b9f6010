// The tangram drawn once by the real GL renderer: the first figure's outlines above the pieces
// laid out as a square. With IRONMEADOW_SHOTS set the picture is saved there.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/services/Image.h"
#include "minigames/tangram/Board.h"
#include "minigames/tangram/GameScene.h"
#include "minigames/tangram/Item.h"
#include "tests/minigames/MiniGamePixelFixture.h"

using engine::Color4B;
using engine::Vec2;

namespace {

class TangramPixelTest : public minigames_test::MiniGamePixelFixture {};

}  // namespace

TEST_F(TangramPixelTest, PiecesStartAsASquareBelowTheFigureOutlines) {
    td->run(tangram::GameScene::scene());
    td->step();
    auto* scene =
        dynamic_cast<tangram::GameScene*>(td->director()->getRunningScene()->getChildren().front());
    ASSERT_NE(scene, nullptr);
    tangram::Board* board = scene->getBoard();
    ASSERT_EQ(board->getLevel(), 0);
    engine::Image* image = shot("tangram");
    ASSERT_NE(image, nullptr);
    auto worldOf = [&](const engine::Node* node) {
        return board->getContainer()->convertToWorldSpace(node->getPosition());
    };
    // The red big triangle of the start square, and its dark outline in the figure above.
    const Color4B piece = at(image, worldOf(board->getItems()[0]));
    EXPECT_GT(piece.r, 180);
    EXPECT_LT(piece.g, 120);
    const Color4B outline = at(image, worldOf(board->getOutlines()[0]));
    EXPECT_LT(outline.r, 110) << "the dark outline";
    EXPECT_GT(worldOf(board->getOutlines()[0]).y, worldOf(board->getItems()[0]).y + 250);
}
