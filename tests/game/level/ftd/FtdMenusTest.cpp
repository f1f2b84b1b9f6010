// The stage picker and the help text of the find-the-differences build: the variant's own stage
// pictures in their higher layout, Play! starting the differences scene, and its own help.
#include "config/Variant.h"
#include "engine/nodes/BitmapLabel.h"
#include "engine/render/Texture2D.h"
#include "external/TWKit/common/ui/DialogAtlas.h"
#include "game/menu/HelpDialog.h"
#include "game/picker/SelectModeDialog.h"
#include "tests/game/level/ftd/FtdFixture.h"
#include "tests/game/menu/HelpTextSupport.h"

namespace variants_test {
namespace {

// Opens the stage picker and the help dialog over an empty layer and checks them through their
// node trees. A picture is recognised by asking the dialog's atlas which file a sprite shows, a
// text by comparing label strings. The lookup here covers only the plate's direct children and
// gives the first match or null, so the picker test also uses it to prove that a picture is
// absent. That test ends by tapping a stage button and waiting for the level scene.
engine::Sprite* spriteShowing(const SelectModeDialog* dialog, const std::string& file) {
    for (engine::Node* child : dialog->getPlate()->getChildren()) {
        auto* sprite = dynamic_cast<engine::Sprite*>(child);
        if (sprite && dialog->getAtlas()->shows(sprite, file))
            return sprite;
    }
    return nullptr;
}

TEST_F(FtdTest, ThePickerShowsTheVariantsStagesAndStartsTheDifferencesScene) {
    engine::Scene* scene = engine::Scene::create();
    engine::Layer* cover = engine::Layer::create();
    scene->addChild(cover);
    harness.run(scene);
    SelectModeDialog* dialog = SelectModeDialog::create(cover, 0, 1, -1);
    ASSERT_NE(dialog, nullptr);
    dialog->show();
    harness.stepSeconds(0.5);

    engine::Node* plate = dialog->getPlate();
    for (int s = 0; s < 4; ++s) {
        SCOPED_TRACE(s);
        const float x = 117 + 122 * float(s);
        engine::Sprite* picture =
            spriteShowing(dialog, "dialogs/stages/ftd" + std::to_string(s) + ".png");
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(picture->getPosition(), Vec2(x, 293));
        EXPECT_FLOAT_EQ(picture->getScale(), 0.7f);
        engine::Sprite* frame = nullptr;
        // The frames share one file, so a lookup by file alone would keep returning the first. The
        // x picks the frame of this column; exact comparison works because 117, 239, 361 and 483
        // are whole numbers a float holds exactly.
        for (engine::Node* child : plate->getChildren()) {
            auto* sprite = dynamic_cast<engine::Sprite*>(child);
            if (sprite && sprite->getPosition().x == x &&
                dialog->getAtlas()->shows(sprite, "dialogs/stage.png"))
                frame = sprite;
        }
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->getPositionY(), 236);
        EXPECT_EQ(spriteShowing(dialog, "dialogs/stages/" + std::to_string(s) + ".png"), nullptr);
    }

    harness.tap(dialog->getStageButton(0)->convertToWorldSpace(
        Vec2(dialog->getStageButton(0)->getContentSize().width / 2,
             dialog->getStageButton(0)->getContentSize().height / 2)));
    // Pending texture loads are finished before frames are stepped, so the 1.6 s allowed for the
    // scene change do not depend on how fast files load.
    ASSERT_TRUE(engine::TextureCache::getInstance()->waitForPendingLoads());
    harness.stepSeconds(1.6);
    EXPECT_NE(runningLayer<FtdGameScene>(), nullptr);
}

TEST_F(FtdTest, HelpExplainsTheDifferences) {
    engine::Scene* scene = engine::Scene::create();
    engine::Layer* cover = engine::Layer::create();
    scene->addChild(cover);
    harness.run(scene);
    HelpDialog* help = HelpDialog::create(cover);
    ASSERT_NE(help, nullptr);
    bool differences = false, hidden = false;
    std::vector<engine::Node*> open{help};
    // Walks the whole tree with an explicit stack, so a label is found at any depth. The flags are
    // only ever or-ed, which lets a later label add a hit but not erase one.
    while (!open.empty()) {
        engine::Node* node = open.back();
        open.pop_back();
        if (auto* label = dynamic_cast<engine::BitmapLabel*>(node)) {
            differences |= label->getString() == kDifferencesHelp;
            hidden |= label->getString() == kHiddenObjectHelp;
        }
        for (engine::Node* child : node->getChildren())
            open.push_back(child);
    }
    // Both flags matter: the variant's text has to replace the hidden-object text, not appear
    // beside it.
    EXPECT_TRUE(differences);
    EXPECT_FALSE(hidden);
    // Longer than the hidden-object text, it still keeps clear of the title and the button.
    expectHelpTextClearOfTitleAndClose(help);
}

}  // namespace
}  // namespace variants_test
