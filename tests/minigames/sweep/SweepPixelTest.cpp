// The sweep drawn once by the real GL renderer: the board picture with a coin in a known cell
// and empty wells elsewhere. With IRONMEADOW_SHOTS set the picture is saved there.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/services/Image.h"
#include "minigames/sweep/Board.h"
#include "minigames/sweep/Chip.h"
#include "minigames/sweep/GameScene.h"
#include "tests/minigames/MiniGamePixelFixture.h"

using engine::Color4B;
using engine::Vec2;

namespace {

class SweepPixelTest : public minigames_test::MiniGamePixelFixture {};

}  // namespace

TEST_F(SweepPixelTest, CoinsSitInTheirWellsOnTheBoard) {
    td->run(sweep::GameScene::scene());
    td->step();
    auto* scene =
        dynamic_cast<sweep::GameScene*>(td->director()->getRunningScene()->getChildren().front());
    ASSERT_NE(scene, nullptr);
    sweep::Board* board = scene->getBoard();
    board->setState({{0, 0, 1}, {4, 3, 2}, {8, 6, 3}});
    td->step();
    engine::Image* image = shot("sweep");
    ASSERT_NE(image, nullptr);
    auto cellPoint = [&](int x, int y) {
        return board->getBoardImage()->convertToWorldSpace(
            sweep::Chip::cellPosition(static_cast<float>(x), static_cast<float>(y)));
    };
    const Color4B red = at(image, cellPoint(0, 0) + Vec2(-14, 0));
    EXPECT_GT(red.r, red.b + 60) << "the red coin";
    const Color4B blue = at(image, cellPoint(4, 3) + Vec2(-14, 0));
    EXPECT_GT(blue.b, blue.r + 40) << "the blue coin";
    const Color4B well = at(image, cellPoint(2, 2));
    EXPECT_GT(well.g, well.r) << "an empty felt well";
    EXPECT_LT(well.g, 90);
}
