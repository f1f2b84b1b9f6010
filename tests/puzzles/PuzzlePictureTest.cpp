// The puzzles drawn off-screen on level 1: the swap puzzle shows the whole picture, cut into
// pieces, before the deal and each piece's part in its new place after it, and a box puzzle's
// panel pieces carry the picture inside their border.
#include "tests/game/VariantPixelSupport.h"
#include "tests/puzzles/PuzzleFixture.h"

namespace variants_test {
namespace {

// The mean brightness of the 5 x 5 image pixels around a design point: a piece drawn a fraction
// of a pixel off its place still matches, whatever the picture's fine texture.
int patchBrightness(engine::Image* image, float designX, float designY) {
    int sum = 0;
    for (int dy = -2; dy <= 2; ++dy) {
        for (int dx = -2; dx <= 2; ++dx) {
            sum += VariantPixelContext::brightness(image, designX + dx * 2.0f, designY + dy * 2.0f);
        }
    }
    return sum / 25;
}

class PuzzlePictureTest : public PuzzleTest {
protected:
    static void SetUpTestSuite() { VariantPixelContext::open(); }
    static void TearDownTestSuite() { VariantPixelContext::close(); }
};

TEST_F(PuzzlePictureTest, PiecesAreCutFromThePicture) {
    ASSERT_TRUE(VariantPixelContext::makeCurrent()) << SDL_GetError();
    engine::GLRenderer renderer;
    ASSERT_TRUE(renderer.init());
    testing_support::TestDirector painter(
        {VariantPixelContext::kWidth, VariantPixelContext::kHeight}, &renderer);

    // The plain picture, then the same place in the swap puzzle before the deal: a piece that
    // shows the picture at its home looks like the picture there.
    engine::Scene* plain = engine::Scene::create();
    engine::Sprite* picture = engine::Sprite::create("levels/1/background.jpg");
    ASSERT_NE(picture, nullptr);
    picture->setAnchorPoint({0, 0});
    plain->addChild(picture);
    painter.run(plain);
    painter.step();
    engine::Image* whole = VariantPixelContext::read(renderer, "puzzle-picture");
    ASSERT_NE(whole, nullptr);
    whole->retain();

    for (int stage = 1; stage <= 3; ++stage) {
        SCOPED_TRACE(stage);
        painter.run(PuzzleScene::scene(0, 1, stage));
        painter.stepSeconds(0.5);
        const std::string name = "puzzle-swap-" + std::to_string(stage);
        engine::Image* cut = VariantPixelContext::read(renderer, name + "-start");
        ASSERT_NE(cut, nullptr);
        auto* swap = runningLayer<PuzzleScene>();
        ASSERT_NE(swap, nullptr);
        int alike = 0, checked = 0;
        for (TWDrawSprite* piece : swap->getSwapView()->getPieces()) {
            // A little off the centre, so that a piece drawn upside down shows something else.
            const Vec2 at = piece->GetHomePos() + Vec2(0, piece->getContentSize().height / 5);
            const int a = VariantPixelContext::brightness(whole, at.x, at.y);
            const int b = VariantPixelContext::brightness(cut, at.x, at.y);
            alike += std::abs(a - b) < 40 ? 1 : 0;
            ++checked;
        }
        EXPECT_GE(alike, checked * 9 / 10) << "each piece shows its own part of the picture";
        painter.stepSeconds(3.0);
        // Dealt, most pieces stand in other places, each carrying its own part of the picture.
        engine::Image* dealt = VariantPixelContext::read(renderer, name + "-dealt");
        ASSERT_NE(dealt, nullptr);
        int moved = 0, carried = 0;
        for (TWDrawSprite* piece : swap->getSwapView()->getPieces()) {
            const Vec2 lift(0, piece->getContentSize().height / 5);
            const Vec2 home = piece->GetHomePos(), place = piece->GetPlacePos();
            moved += place != home ? 1 : 0;
            const int a = patchBrightness(whole, home.x + lift.x, home.y + lift.y);
            const int b = patchBrightness(dealt, place.x + lift.x, place.y + lift.y);
            carried += std::abs(a - b) < 40 ? 1 : 0;
        }
        EXPECT_GE(moved, checked / 2) << "the deal sends the pieces away from home";
        EXPECT_GE(carried, checked * 9 / 10) << "each piece carries its part to its new place";
    }
    whole->release();

    painter.run(PuzzleScene::scene(0, 1, 0));
    painter.stepSeconds(1.5);
    engine::Image* box = VariantPixelContext::read(renderer, "puzzle-box");
    ASSERT_NE(box, nullptr);
    auto* boxScene = runningLayer<PuzzleScene>();
    ASSERT_NE(boxScene, nullptr);
    for (HiddenBoxSprite* piece : boxScene->getBoxView()->getActive()) {
        const Vec2 at = piece->getPosition();
        EXPECT_GT(VariantPixelContext::brightness(box, at.x, at.y), 30) << "a piece in the panel";
    }
}

}  // namespace
}  // namespace variants_test
