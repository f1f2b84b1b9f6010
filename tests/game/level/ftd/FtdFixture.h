// The find-the-differences scene on a hand-made level 2: 50 objects on a 5 x 10 grid, each a
// square whose side grows with its id (21 to 70), so the size order is the id order and every
// object can be tapped alone. Real level 1 is linked as well.
#pragma once

#include "engine/input/Touch.h"
#include "engine/nodes/Sprite.h"
#include "external/TWKit/common/ui/Button.h"
#include "game/level/GameScene.h"
#include "game/level/HiddenItem.h"
#include "game/level/StageSceneFactory.h"
#include "game/level/ftd/FtdGameScene.h"
#include "game/level/ftd/FtdGameView.h"
#include "tests/game/VariantTestSupport.h"

namespace variants_test {

using engine::Vec2;

// Writes a level's pictures, map table and texts as asset files before each test, then lets the
// test open the scene on them with start(). That call has to come first, because it fills the
// game, bottom and top pointers that pressHint() and the tests read. The static lookups take the
// copy or node as an argument, so a test can fetch the same id from both copies and compare the
// two.
class FtdTest : public VariantTest {
protected:
    static constexpr int kLevel = 2;

    void SetUp() override {
        VariantTest::SetUp();
        if (IsSkipped())
            return;
        linkGeneratedAssets({1});
        writeSizedLevel();
    }

    static int side(int id) { return 20 + id; }

    void writeSizedLevel() {
        const std::string dir = "levels/" + std::to_string(kLevel) + "/";
        writeAssetPng(folders, dir + "background.png", 8, 8);
        std::filesystem::rename(folders.assets() + dir + "background.png",
                                folders.assets() + dir + "background.jpg");
        writeAssetPng(folders, dir + "foreground.png", 8, 8);
        std::string table, texts;
        for (int id = 1; id <= 50; ++id) {
            char name[16];
            std::snprintf(name, sizeof name, "%02d.png", id);
            writeAssetPng(folders, dir + name, side(id), side(id));
            // The corner nearest the top left of the picture, y counted downwards: id 7 is in
            // column 1, row 1, so at (215, 100). With 95 between corners and a largest side of 70,
            // neighbours keep at least 25 apart.
            const int x = 120 + ((id - 1) % 5) * 95;
            const int y = 5 + ((id - 1) / 5) * 95;
            table +=
                std::to_string(id) + " " + std::to_string(x) + " " + std::to_string(y) + " 1.0 0\n";
            texts += std::to_string(id) + " Thing " + std::to_string(id) + "\n";
        }
        folders.writeAsset("maps/" + std::to_string(kLevel) + ".dat", table);
        folders.writeAsset("texts/" + std::to_string(kLevel) + ".txt", texts);
    }

    // Can be called repeatedly in one test. Each call runs a new scene, so pointers taken from the
    // earlier one must not be used afterwards. A failed assertion leaves only this method, with
    // bottom and top unchanged.
    void start(int stage, int level = kLevel, int mapIndex = 3) {
        harness.run(createStageScene(mapIndex, level, stage));
        game = runningLayer<FtdGameScene>();
        ASSERT_NE(game, nullptr) << "the level scene of this build finds differences";
        bottom = game->getBottomCopy();
        top = game->getTopCopy();
    }

    static HiddenItem* itemOf(FtdGameView* copy, int id) {
        engine::Node* node = copy->getForeground()->getChildByTag(id);
        if (!node)
            node = copy->getBackground()->getChildByTag(id);
        return dynamic_cast<HiddenItem*>(node);
    }
    static Vec2 centre(const engine::Node* node) { return worldCentre(node); }
    // Returns a snapshot in search order, so callers can loop over it while their taps shorten the
    // copy's own list.
    std::vector<int> searchIds(FtdGameView* copy) const {
        std::vector<int> ids;
        for (HiddenItem* item : copy->getSearchList())
            ids.push_back(item->getTag());
        return ids;
    }
    // A touch outside every object of both copies, in the bottom half.
    void wrongTapBottom() {
        harness.tap({30, 300});
        harness.step();
    }
    void pressHint() { harness.tap(game->getHintButton()->convertToWorldSpace({36 + 45, 45})); }

    FtdGameScene* game = nullptr;
    FtdGameView* bottom = nullptr;
    FtdGameView* top = nullptr;
};

}  // namespace variants_test
