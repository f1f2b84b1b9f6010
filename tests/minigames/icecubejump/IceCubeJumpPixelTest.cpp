// Ice Cube Jump drawn once by the real GL renderer: the tinted blocks, the cube standing on
// them and the sky. With IRONMEADOW_SHOTS set the picture is saved there.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/services/Image.h"
#include "minigames/icecubejump/GameScene.h"
#include "tests/minigames/MiniGamePixelFixture.h"

using engine::Color4B;
using engine::Vec2;

namespace {

class IceCubeJumpPixelTest : public minigames_test::MiniGamePixelFixture {};

}  // namespace

TEST_F(IceCubeJumpPixelTest, TheCubeStandsOnTintedBlocksUnderTheSky) {
    td->run(icecubejump::GameScene::scene());
    td->step();
    auto* scene = dynamic_cast<icecubejump::GameScene*>(
        td->director()->getRunningScene()->getChildren().front());
    ASSERT_NE(scene, nullptr);
    td->tap(Vec2(400, 540));  // the play button
    td->stepSeconds(1.5);
    ASSERT_TRUE(scene->isPlaying());
    for (int i = 0; i < 5; ++i)
        scene->getTube(i)->setColorId(1, false);
    td->step();
    engine::Image* image = shot("icecubejump");
    ASSERT_NE(image, nullptr);
    icecubejump::Tube* tube = scene->getTube(2);
    const Color4B block =
        at(image, scene->getTubesNode()->convertToWorldSpace(tube->getPosition() + Vec2(0, 200)));
    EXPECT_GT(block.r, 200) << "the block tinted red (255, 98, 105)";
    EXPECT_LT(block.g, 130);
    const Vec2 cube = scene->getHero()->getPosition();
    const Color4B ice = at(image, cube + Vec2(-20, -20));
    EXPECT_GT(ice.b, 200) << "the pale ice cube";
    EXPECT_GT(ice.g, 200);
    const Color4B sky = at(image, Vec2(700, 1150));
    EXPECT_GT(sky.b, sky.r + 40) << "a blue sky";
}
