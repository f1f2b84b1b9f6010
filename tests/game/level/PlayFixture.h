// A level scene on the test director with the generated interface art and level 1, plus small
// hand-made levels: 2 holds 18 objects on a grid (a whole stage, each object easy to tap), 3 only
// 4 (fewer than a stage asks for). Sounds are recorded; helpers tap objects, buttons and empty
// picture.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/input/Touch.h"
#include "engine/nodes/BitmapLabel.h"
#include "engine/nodes/Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/services/AudioEngine.h"
#include "engine/services/FileUtils.h"
#include "engine/services/RecordingAudioBackend.h"
#include "engine/services/TextureCache.h"
#include "external/TWKit/common/ui/Button.h"
#include "game/level/GameScene.h"
#include "game/level/GameView.h"
#include "game/level/HiddenItem.h"
#include "game/progress/GameInfo.h"
#include "tests/game/GameTestFolders.h"
#include "tests/support/NodeSearch.h"
#include "tests/support/TestDirector.h"

namespace play_test {

using engine::Vec2;

// Object sizes of level 2 and the scale each must get in a slot (fits 70 x 65, never enlarged).
struct SlotSize {
    int width;
    int height;
    float scale;
};
inline constexpr SlotSize kSlotSizes[] = {{140, 40, 0.5f}, {35, 130, 0.5f}, {30, 30, 1.0f}};

class PlayTest : public ::testing::Test {
protected:
    void SetUp() override {
        namespace fs = std::filesystem;
        if (!fs::exists(fs::path(realRoot) / "texts/1.txt"))
            GTEST_SKIP() << "no generated content at " << realRoot;
        folders.linkGenerated(realRoot, {1});
        writeGridLevel(2, 18);
        writeGridLevel(3, 4);
        engine::AudioEngine::getInstance()->setBackend(&audio);
        GameInfo::setChallenge(false);
        GameInfo::load();
    }
    void TearDown() override {
        engine::AudioEngine::getInstance()->setBackend(nullptr);
        engine::TextureCache::getInstance()->removeAllTextures();
    }

    // Objects on a grid of 115 x 180 cells, clear of the clock and the bottom panel; sizes
    // cycle through kSlotSizes. Descriptions "Thing <id>".
    void writeGridLevel(int level, int count) {
        const std::string dir = "levels/" + std::to_string(level) + "/";
        writeAssetPng(folders, dir + "background.png", 8, 8);
        std::filesystem::rename(folders.assets() + dir + "background.png",
                                folders.assets() + dir + "background.jpg");
        writeAssetPng(folders, dir + "foreground.png", 8, 8);
        std::string table, texts;
        for (int id = 1; id <= count; ++id) {
            const SlotSize& size = kSlotSizes[(id - 1) % 3];
            char name[16];
            std::snprintf(name, sizeof name, "%02d.png", id);
            writeAssetPng(folders, dir + name, size.width, size.height);
            const int x = 20 + ((id - 1) % 5) * 115;
            const int y = 120 + ((id - 1) / 5) * 180;
            table +=
                std::to_string(id) + " " + std::to_string(x) + " " + std::to_string(y) + " 1.0 0\n";
            texts += std::to_string(id) + " Thing " + std::to_string(id) + "\n";
        }
        folders.writeAsset("maps/" + std::to_string(level) + ".dat", table);
        folders.writeAsset("texts/" + std::to_string(level) + ".txt", texts);
    }

    void start(int stage, int level = 1, int mapIndex = 0) {
        harness.run(GameScene::scene(mapIndex, level, stage));
        game = currentGame();
        ASSERT_NE(game, nullptr);
        settle();
    }
    GameScene* currentGame() const {
        engine::Scene* scene = harness.director()->getRunningScene();
        if (!scene || scene->getChildren().empty())
            return nullptr;
        return dynamic_cast<GameScene*>(scene->getChildren().front());
    }
    // Long enough for every slot to glide into place.
    void settle() { harness.stepSeconds(0.75); }

    HiddenItem* item(int id) const {
        engine::Node* node = game->getView()->getForeground()->getChildByTag(id);
        if (!node)
            node = game->getView()->getBackground()->getChildByTag(id);
        return dynamic_cast<HiddenItem*>(node);
    }
    static Vec2 centre(const engine::Node* node) { return worldCentre(node); }
    bool insideSearched(Vec2 at, int except = -1) const {
        for (int i = 0; i < GameScene::kSlotCount; ++i) {
            const int id = game->slotTag(i);
            if (id < 0 || id == except || !item(id))
                continue;
            const engine::Size size = item(id)->getContentSize();
            const engine::Rect area = item(id)->getNodeToWorldTransform().apply(
                engine::Rect(0, 0, size.width, size.height));
            if (area.containsPoint(at))
                return true;
        }
        return false;
    }
    static bool inButtonStrip(Vec2 at) { return at.y < 85 && (at.x < 100 || at.x > 500); }
    // Under a button: a tap there would press it as well.
    bool underButton(Vec2 at) const {
        if (inButtonStrip(at))
            return true;
        engine::Node* clock = game->getTimerButton();
        return clock && clock->getBoundingBox().containsPoint(at);
    }
    // A slot whose object can be tapped alone: on screen, off the buttons, under no other
    // searched object. -1 when none.
    int tappableSlot() const {
        for (int i = 0; i < GameScene::kSlotCount; ++i) {
            const int id = game->slotTag(i);
            if (id < 0 || !item(id))
                continue;
            const Vec2 at = centre(item(id));
            if (at.x > 0 && at.x < 600 && at.y > 0 && at.y < 1024 && !underButton(at) &&
                !insideSearched(at, id))
                return i;
        }
        return -1;
    }
    // Taps the object of a tappable slot; its id, or -1.
    int tapSearched() {
        const int slot = tappableSlot();
        if (slot < 0)
            return -1;
        const int id = game->slotTag(slot);
        harness.tap(centre(item(id)));
        return id;
    }
    // A point on the screen within the object `id`, under no button and no other searched
    // object; none when every such point is covered.
    std::optional<Vec2> freeSpotOn(int id) const {
        const HiddenItem* target = item(id);
        if (!target)
            return std::nullopt;
        const engine::Size size = target->getContentSize();
        for (int j = 1; j < 8; ++j) {
            for (int i = 1; i < 8; ++i) {
                const Vec2 at = target->convertToWorldSpace(
                    Vec2(size.width * float(i) / 8, size.height * float(j) / 8));
                if (at.x > 0 && at.x < 600 && at.y > 0 && at.y < 1024 && !underButton(at) &&
                    !insideSearched(at, id))
                    return at;
            }
        }
        return std::nullopt;
    }
    // A point of the picture that no searched object covers, above the panel.
    std::optional<Vec2> emptyPoint() const {
        for (float y = 980; y > 120; y -= 37) {
            for (float x = 130; x < 480; x += 41) {
                if (!insideSearched({x, y}) && !underButton({x, y}))
                    return Vec2(x, y);
            }
        }
        return std::nullopt;
    }
    void press(engine::Node* button, Vec2 local) {
        harness.tap(button->convertToWorldSpace(local));
    }
    void pressMiddle(engine::Node* button) {
        const engine::Size size = button->getContentSize();
        press(button, {size.width / 2, size.height / 2});
    }
    void pressHint() { press(game->getHintButton(), {36 + 45, 45}); }

    size_t played(const std::string& name) const {
        size_t count = 0;
        for (const auto& call : audio.callsOf(engine::RecordingAudioBackend::Kind::PlayEffect)) {
            if (call.file.size() >= name.size() &&
                call.file.compare(call.file.size() - name.size(), name.size(), name) == 0)
                ++count;
        }
        return count;
    }

    // Before the folders, so it is read while the real root is still set.
    std::string realRoot = engine::FileUtils::getInstance()->getAssetRoot();
    GameTestFolders folders;
    engine::RecordingAudioBackend audio;
    testing_support::TestDirector harness;
    GameScene* game = nullptr;
};

}  // namespace play_test
