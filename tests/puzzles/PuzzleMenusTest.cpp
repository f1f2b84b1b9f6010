// The stage picker of the puzzle build: its own stage pictures, and Play! starting the puzzle
// scene of the chosen stage; the build's own instructions.
#include "config/Variant.h"
#include "engine/render/Texture2D.h"
#include "external/TWKit/common/ui/DialogAtlas.h"
#include "game/menu/HelpDialog.h"
#include "game/picker/SelectModeDialog.h"
#include "tests/game/menu/HelpTextSupport.h"
#include "tests/puzzles/PuzzleFixture.h"

namespace variants_test {
namespace {

TEST_F(PuzzleTest, ThePickerShowsPuzzlePicturesAndStartsThePuzzleScene) {
    // Progress outlives a single scene, so it is reset first; then only stage 0 of map 0 counts as
    // solved, and the stage tapped below is the one after it.
    GameInfo::resetProgress();
    GameInfo::solve(0, 0);
    engine::Scene* scene = engine::Scene::create();
    engine::Layer* cover = engine::Layer::create();
    scene->addChild(cover);
    harness.run(scene);
    SelectModeDialog* dialog = SelectModeDialog::create(cover, 0, 1, -1);
    ASSERT_NE(dialog, nullptr);
    dialog->show();
    harness.stepSeconds(0.5);

    auto* cache = engine::TextureCache::getInstance();
    for (int s = 0; s < 4; ++s) {
        SCOPED_TRACE(s);
        const std::string own = "dialogs/stages/pzl" + std::to_string(s) + ".png";
        ASSERT_NE(cache->getTextureForKey(own), nullptr);
        // The position is checked only on a matching sprite, so without this flag a picture that
        // is absent from the plate would pass unnoticed.
        bool shown = false;
        for (engine::Node* child : dialog->getPlate()->getChildren()) {
            auto* sprite = dynamic_cast<engine::Sprite*>(child);
            if (sprite && dialog->getAtlas()->shows(sprite, own)) {
                shown = true;
                // The pictures stand 122 apart in one row: x is 117, 239, 361 and 483 for stages 0
                // to 3.
                EXPECT_EQ(sprite->getPosition(), Vec2(117 + 122 * float(s), 273));
            }
        }
        EXPECT_TRUE(shown);
    }

    Button* play = dialog->getStageButton(1);
    harness.tap(play->convertToWorldSpace(
        {play->getContentSize().width / 2, play->getContentSize().height / 2}));
    // Pending texture loads are waited for before the clock is stepped, so the result doesn't
    // depend on how fast the files load.
    ASSERT_TRUE(cache->waitForPendingLoads());
    harness.stepSeconds(1.6);
    PuzzleScene* puzzle = runningLayer<PuzzleScene>();
    ASSERT_NE(puzzle, nullptr);
    EXPECT_EQ(puzzle->getStage(), 1);
    // Stage 1 is a swap puzzle; the box puzzle of stage 0 has no swap view, so this also tells the
    // two kinds apart.
    EXPECT_NE(puzzle->getSwapView(), nullptr);
}

// The puzzle build's instructions tell how its puzzles are played, not how objects are found.
TEST_F(PuzzleTest, HelpExplainsThePuzzles) {
    engine::Scene* scene = engine::Scene::create();
    engine::Layer* cover = engine::Layer::create();
    scene->addChild(cover);
    harness.run(scene);
    HelpDialog* help = HelpDialog::create(cover);
    ASSERT_NE(help, nullptr);
    ASSERT_NE(help->getTextLabel(), nullptr);
    // Compares the whole text, so any change to the instructions must be made in kPuzzlesHelp too.
    EXPECT_EQ(help->getTextLabel()->getString(), kPuzzlesHelp);
    expectHelpTextClearOfTitleAndClose(help);
}

}  // namespace
}  // namespace variants_test
