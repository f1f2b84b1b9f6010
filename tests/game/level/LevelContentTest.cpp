// The generated content read through the game's own readers: every level's descriptions, item
// table, item images and ambient-effect art, and the sound effects. Runs against the asset root
// of the build (IRONMEADOW_ASSETS).
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/nodes/Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/services/AudioEngine.h"
#include "engine/services/FileUtils.h"
#include "engine/services/TextureCache.h"
#include "external/TWKit/common/effects/LevelEffects.h"
#include "game/level/HiddenItem.h"
#include "game/level/LevelData.h"
#include "game/progress/GameInfo.h"
#include "game/progress/SoundPlayer.h"
#include "tests/game/GameTestFolders.h"
#include "tests/support/TestDirector.h"

namespace {

// Runs the generated content of levels 1 to 30 through the game's own readers and placement code,
// and the sound effects through the audio engine. The level checks read the texts and the item
// table, place the items on two bare nodes and compare each item with its record; the listener
// here stands in for the picture, with nothing searched and touches ignored. The fixture skips the
// tests when no content has been generated and empties the shared texture cache after each one.
class NoSearch : public HiddenItemListener {
public:
    bool isSearched(HiddenItem*) override { return false; }
    void onItemTouch(HiddenItem*) override {}
};

class LevelContentTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The first level's text file stands for the whole content. A skip in SetUp keeps the test
        // body from running, so a build without content reports skipped tests and not failed ones.
        if (!engine::FileUtils::getInstance()->isFileExist("texts/1.txt")) {
            GTEST_SKIP() << "no generated content at "
                         << engine::FileUtils::getInstance()->getAssetRoot();
        }
    }
    void TearDown() override { engine::TextureCache::getInstance()->removeAllTextures(); }
};

TEST_F(LevelContentTest, EveryLevelHasFiftyPlaceableItemsWithDescriptions) {
    testing_support::TestDirector harness;
    NoSearch picture;
    for (int level = 1; level <= 30; ++level) {
        SCOPED_TRACE(level);
        const std::vector<std::string> texts = readLevelTexts(level);
        // The sizes are asserted, not just expected, because the loop below uses one index for
        // both the items and the records.
        ASSERT_EQ(texts.size(), 50u);
        for (const std::string& text : texts)
            EXPECT_GE(text.size(), 3u);

        const std::vector<ItemRecord> records = readItemTable(level);
        ASSERT_EQ(records.size(), 50u);
        engine::Node* background = engine::Node::create();
        engine::Node* foreground = engine::Node::create();
        const std::vector<HiddenItem*> items =
            placeHiddenItems(&picture, level, texts, background, foreground);
        ASSERT_EQ(items.size(), 50u);
        for (size_t i = 0; i < items.size(); ++i) {
            const ItemRecord& r = records[i];
            EXPECT_GE(r.id, 1);
            EXPECT_LE(r.id, 50);
            EXPECT_NE(items[i]->getText(), "???");
            // Inside the picture and clear of the bottom band of the search panel.
            const engine::Size image = items[i]->getSprite()->getContentSize();
            // The limits depend on the image's size. For an image 100 wide, x may run from -45 to
            // 545: with x as its left edge, at least 55 of its 100 units stay within the 600
            // across. The height follows the same rule against 934.
            EXPECT_GE(r.x, -0.45f * image.width);
            EXPECT_LE(r.x, 600 - 0.55f * image.width);
            EXPECT_GE(r.y, -0.45f * image.height);
            EXPECT_LE(r.y, 934 - 0.55f * image.height);
        }
        // Each level's images are dropped before the next is read, so the art of 30 levels does
        // not pile up in memory.
        engine::TextureCache::getInstance()->removeAllTextures();
    }
}

TEST_F(LevelContentTest, EveryEffectOfTheTableFindsItsArt) {
    testing_support::TestDirector harness;
    engine::Scene* scene = engine::Scene::create();
    // The scene is running before the effects are added, so they join a live scene and are stepped
    // for two frames. A level passes with at least one node in either layer.
    harness.run(scene);
    for (int level = 1; level <= 30; ++level) {
        SCOPED_TRACE(level);
        engine::Node* background = engine::Node::create();
        engine::Node* foreground = engine::Node::create();
        scene->addChild(background);
        scene->addChild(foreground);
        tw::addEffects(level, background, foreground);
        EXPECT_GE(background->getChildrenCount() + foreground->getChildrenCount(), 1u);
        harness.step(2);
        scene->removeAllChildren();
    }
}

TEST_F(LevelContentTest, EverySoundEffectIsCopiedAndPlays) {
    // The real mixer on the dummy device: a copy that does not decode would play nothing.
    auto* audio = engine::AudioEngine::getInstance();
    audio->setBackend(nullptr);
    auto* files = engine::FileUtils::getInstance();
    // The file helper is shared by the whole process, so the old writable path is kept here and
    // put back at the end.
    const std::string previous = files->getWritablePath();
    const std::string writable = files->useTemporaryWritablePath();
    // Has to come after the switch to the temporary folder, since the loop below looks for the
    // copies there.
    SoundPlayer::preload();
    size_t copies = 0;
    for (const auto& entry : std::filesystem::directory_iterator(writable)) {
        EXPECT_GT(entry.file_size(), 0u) << entry.path();
        const unsigned id = audio->playEffect(entry.path().string(), false);
        // An id of 0 means the effect did not start.
        EXPECT_NE(id, 0u) << entry.path();
        audio->stopEffect(id);
        ++copies;
    }
    // The loop only sees copies that exist; a missing one shows up in this count alone.
    EXPECT_EQ(copies, 11u);
    EXPECT_TRUE(files->isFileExist("sounds/bg.mp3"));
    audio->playBackgroundMusic("sounds/bg.mp3", true);
    EXPECT_TRUE(audio->isBackgroundMusicPlaying());
    audio->stopBackgroundMusic();
    // The path is restored before the temporary folder is deleted, so the helper is not left
    // pointing at a folder that is gone.
    files->setWritablePath(previous);
    std::filesystem::remove_all(writable);
}

}  // namespace
