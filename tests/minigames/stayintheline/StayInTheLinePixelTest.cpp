// Stay in the Line drawn once by the real GL renderer: the road under the point, the grass
// beside it and the panels at both ends. With IRONMEADOW_SHOTS set the picture is saved there.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/services/Image.h"
#include "minigames/stayintheline/GameScene.h"
#include "tests/minigames/MiniGamePixelFixture.h"

using engine::Color4B;
using engine::Vec2;

namespace {

class StayInTheLinePixelTest : public minigames_test::MiniGamePixelFixture {};

}  // namespace

TEST_F(StayInTheLinePixelTest, ThePointRidesTheRoadBetweenGrassAndPanels) {
    td->run(stayintheline::GameScene::scene());
    td->step();
    auto* scene = dynamic_cast<stayintheline::GameScene*>(
        td->director()->getRunningScene()->getChildren().front());
    ASSERT_NE(scene, nullptr);
    td->touchDown(1, Vec2(400, 500));
    td->touchMove(1, Vec2(410, 500));
    td->stepSeconds(0.5);
    ASSERT_FALSE(scene->isTrackStopped());
    engine::Image* image = shot("stayintheline");
    ASSERT_NE(image, nullptr);
    const Color4B point = at(image, Vec2(400, 300));
    EXPECT_GT(point.r, point.g + 60) << "the red point";
    const Color4B road = at(image, Vec2(400 + 60, 400));
    EXPECT_NEAR(road.r, road.b, 30) << "grey asphalt beside the point";
    EXPECT_LT(road.g, 120);
    const Color4B grass = at(image, Vec2(60, 600));
    EXPECT_GT(grass.g, grass.r + 20) << "green grass off the road";
    const Color4B bottomPanel = at(image, Vec2(400, 40));
    EXPECT_GT(bottomPanel.b, bottomPanel.r) << "the blue panel under the track";
    const Color4B topPanel = at(image, Vec2(600, 1270));
    EXPECT_GT(topPanel.b, topPanel.r);
}
