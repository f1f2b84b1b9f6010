// The matches puzzle drawn once by the real GL renderer: the matches of the digits and signs
// stand where the equation's layout puts them and empty slots show as faint marks. With
// IRONMEADOW_SHOTS set the picture is saved there.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/services/Image.h"
#include "minigames/matches/Board.h"
#include "minigames/matches/Digit.h"
#include "minigames/matches/GameScene.h"
#include "tests/minigames/MiniGamePixelFixture.h"

using engine::Color4B;
using engine::Vec2;

namespace {

class MatchesPixelTest : public minigames_test::MiniGamePixelFixture {};

}  // namespace

TEST_F(MatchesPixelTest, MatchesFillTheSegmentsOfTheirDigits) {
    td->run(matchespuzzle::GameScene::scene());
    td->step();
    auto* scene = dynamic_cast<matchespuzzle::GameScene*>(
        td->director()->getRunningScene()->getChildren().front());
    ASSERT_NE(scene, nullptr);
    matchespuzzle::Board* board = scene->getBoard();
    ASSERT_TRUE(board->loadLevelFromText("1 + 7 0 7 7 8 1\n", 0));
    td->step();
    engine::Image* image = shot("matches");
    ASSERT_NE(image, nullptr);
    auto at = [&](const matchespuzzle::Digit* digit, Vec2 local) {
        return MiniGamePixelFixture::at(image, digit->convertToWorldSpace(local));
    };
    const matchespuzzle::Digit* eight = board->getDigits()[1];
    const matchespuzzle::Digit* one = board->getDigits()[2];
    // Along a match's stick, below its head: the pale wood.
    const Color4B stick = at(eight, Vec2(260, 100));
    EXPECT_GT(stick.r, 150);
    EXPECT_GT(stick.r, stick.b + 40);
    const Color4B empty = at(one, Vec2(135, 490));
    const Color4B beside = at(one, Vec2(135, 420));
    EXPECT_LT(std::abs(empty.r - beside.r) + std::abs(empty.g - beside.g), 120)
        << "an empty slot is only a faint mark";
    EXPECT_LT(empty.r, stick.r);
}
