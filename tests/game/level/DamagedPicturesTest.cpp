// Pictures that exist but cannot be decoded: the logo's preloads and the stage picker's level
// pictures go on as for a missing file, instead of waiting for a report that never comes.
#include <filesystem>
#include <vector>

#include "app/LogoScene.h"
#include "game/picker/SelectModeDialog.h"
#include "tests/game/level/PlayFixture.h"

namespace play_test {
namespace {

class DamagedPicturesTest : public PlayTest {
protected:
    // Only into the test's own folders: the linked ones are the build's generated assets.
    void damage(const std::string& relative) {
        folders.writeAsset(relative, "\x89PNG\r\n\x1a\nnot a picture");
    }
    bool left(engine::Scene* scene) const {
        return harness.director()->hasPendingScene() ||
               harness.director()->getRunningScene() != scene;
    }
};

TEST_F(DamagedPicturesTest, TheLogoLeavesDespiteAPreloadThatCannotBeDecoded) {
    std::filesystem::create_directory_symlink(std::filesystem::path(realRoot) / "logo",
                                              std::filesystem::path(folders.assets()) / "logo");
    damage("preload/damaged.png");
    std::vector<std::string> images = {"preload/damaged.png", "game/locker.png"};
    engine::Scene* logo = LogoScene::scene(engine::Scene::create(), images, 0.0f, 1.0f);
    ASSERT_NE(logo, nullptr);
    harness.run(logo);
    harness.stepSeconds(0.6);
    ASSERT_TRUE(engine::TextureCache::getInstance()->waitForPendingLoads());
    harness.stepSeconds(0.6);
    EXPECT_TRUE(left(logo));
}

TEST_F(DamagedPicturesTest, APlayedStageStartsDespiteALevelPictureThatCannotBeDecoded) {
    for (const char* file : {"levels/2/05.png", "levels/2/background.jpg"}) {
        SCOPED_TRACE(file);
        writeGridLevel(2, 18);
        damage(file);
        engine::Scene* scene = engine::Scene::create();
        engine::Layer* cover = engine::Layer::create();
        scene->addChild(cover);
        harness.run(scene);
        SelectModeDialog* picker = SelectModeDialog::create(cover, 4, 2, -1);
        ASSERT_NE(picker, nullptr);
        picker->show();
        harness.stepSeconds(0.5);
        harness.tap(centre(picker->getStageButton(0)));
        ASSERT_TRUE(engine::TextureCache::getInstance()->waitForPendingLoads());
        harness.stepSeconds(1.2);
        EXPECT_EQ(picker->getLoadedCount(), SelectModeDialog::kLevelImageCount);
        EXPECT_TRUE(left(scene)) << "the spinner turns for ever";
        harness.stepSeconds(1.0);
        engine::TextureCache::getInstance()->removeAllTextures();
    }
}

}  // namespace
}  // namespace play_test
