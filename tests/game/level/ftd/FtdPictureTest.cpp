// The differences scene of level 1 drawn off-screen: each copy stays inside its half of the
// screen, so once both have scrolled up the picture the two halves show the same part of it,
// apart from the differences.
#include <cmath>

#include "tests/game/VariantPixelSupport.h"
#include "tests/game/level/ftd/FtdFixture.h"

namespace variants_test {
namespace {

class FtdPictureTest : public FtdTest {
protected:
    static void SetUpTestSuite() { VariantPixelContext::open(); }
    static void TearDownTestSuite() { VariantPixelContext::close(); }
};

TEST_F(FtdPictureTest, BothHalvesShowTheSamePartOfThePicture) {
    ASSERT_TRUE(VariantPixelContext::makeCurrent()) << SDL_GetError();
    engine::GLRenderer renderer;
    ASSERT_TRUE(renderer.init());
    testing_support::TestDirector painter(
        {VariantPixelContext::kWidth, VariantPixelContext::kHeight}, &renderer);
    painter.run(createStageScene(0, 1, 0));
    // A quick drag in the bottom half scrolls that copy up the picture; the top copy follows.
    painter.drag({300, 450}, {300, 120});
    painter.stepSeconds(0.5);
    auto* game = runningLayer<FtdGameScene>();
    ASSERT_NE(game, nullptr);
    ASSERT_LT(game->getBottomCopy()->getPositionY(), -300);
    engine::Image* image = VariantPixelContext::read(renderer, "ftd-level1");
    ASSERT_NE(image, nullptr);

    // Away from the counter between the halves and the corner buttons.
    double difference = 0, contrast = 0;
    int samples = 0;
    for (float y = 110; y < 470; y += 6) {
        for (float x = 4; x < 600; x += 6) {
            const int below = VariantPixelContext::brightness(image, x, y);
            const int above = VariantPixelContext::brightness(image, x, y + 512);
            difference += std::abs(below - above);
            contrast += std::abs(below - VariantPixelContext::brightness(image, x, 1024 - y));
            ++samples;
        }
    }
    difference /= samples;
    contrast /= samples;
    EXPECT_GT(contrast, 30.0) << "the picture is drawn and its top and bottom parts differ";
    EXPECT_LT(difference, contrast / 3) << "both halves show the same part";
}

}  // namespace
}  // namespace variants_test
