// Quick match drawn once by the real GL renderer: a candy between the green YES and the red NO
// under the running time bar. With IRONMEADOW_SHOTS set the picture is saved there to be
// looked at.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "engine/services/Image.h"
#include "minigames/quickmatch/GameScene.h"
#include "tests/minigames/MiniGamePixelFixture.h"

using engine::Color4B;
using engine::Vec2;

namespace {

class QuickMatchPixelTest : public minigames_test::MiniGamePixelFixture {};

}  // namespace

TEST_F(QuickMatchPixelTest, TheCandyStandsBetweenTheAnswersUnderTheTimeBar) {
    td->run(quickmatch::GameScene::scene());
    td->stepSeconds(0.5);
    auto* scene = dynamic_cast<quickmatch::GameScene*>(
        td->director()->getRunningScene()->getChildren().front());
    ASSERT_NE(scene, nullptr);
    td->tap(Vec2(400, 700));
    td->stepSeconds(1.0);
    engine::Image* image = shot("quickmatch");
    ASSERT_NE(image, nullptr);
    const Color4B yes = at(image, Vec2(220 - 100, 290));
    const Color4B no = at(image, Vec2(580 + 100, 290));
    EXPECT_GT(yes.g, yes.r + 40) << "the green YES";
    EXPECT_GT(no.r, no.g + 60) << "the red NO";
    const Color4B sweet = at(image, Vec2(400, 820));
    const Color4B rays = at(image, Vec2(60, 640));
    EXPECT_GT(std::abs(sweet.r - rays.r) + std::abs(sweet.g - rays.g) + std::abs(sweet.b - rays.b),
              80)
        << "the candy stands out of the rays";
    // Part of the 2.5 s bar is gone: its yellow ends before the right end of its track.
    const Color4B barStart = at(image, Vec2(360 - 206 + 10, 1215 - 38 + 30));
    const Color4B barEnd = at(image, Vec2(360 + 206 - 10, 1215 - 38 + 30));
    EXPECT_GT(barStart.r, 200) << "the yellow bar";
    EXPECT_LT(barEnd.r, 120) << "the dark track where the bar has shrunk";

    // A wrong answer: the game-over window with the score over the dimmed game.
    const bool same = scene->getPreviousCandy() == scene->getCurrentCandy();
    Button* wrong = same ? scene->getNoButton() : scene->getYesButton();
    td->tap(wrong->convertToWorldSpace(
        Vec2(wrong->getContentSize().width / 2, wrong->getContentSize().height / 2)));
    td->stepSeconds(2.0);
    engine::Image* over = shot("quickmatch-over");
    ASSERT_NE(over, nullptr);
    const Color4B window = at(over, Vec2(400, 760));
    EXPECT_GT(window.r, window.g + 40) << "the plum score window";
    EXPECT_LT(at(over, Vec2(60, 640)).r, rays.r - 60) << "the game dimmed behind it";
}
