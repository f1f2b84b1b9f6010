// Building the two copies, counting the differences found and the variant's hint.
#include "game/level/ftd/FtdGameScene.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "config/BuildConfig.h"
#include "engine/base/Log.h"
#include "engine/base/RandomSeed.h"
#include "engine/nodes/BitmapLabel.h"
#include "engine/nodes/Sprite.h"
#include "engine/scene/Scene.h"
#include "game/level/ftd/FtdGameView.h"
#include "game/level/ftd/ScissorLayer.h"

// Two copies of one picture are built, each inside its own clipped half of the screen, and the
// finds are counted down to the end dialog. buildStage has to come before startSearch, which uses
// the bottom copy unchecked and lets it choose the differences for both. From then on nextSearch
// takes each find out of both lists, and updateFTD brings the label, the hint reload and the end
// of the stage in line with the counter.
engine::Scene* FtdGameScene::scene(int mapIndex, int levelNumber, int stage) {
    engine::Scene* scene = engine::Scene::create();
    if (FtdGameScene* layer = FtdGameScene::create(mapIndex, levelNumber, stage))
        scene->addChild(layer);
    return scene;
}

FtdGameScene* FtdGameScene::create(int mapIndex, int levelNumber, int stage) {
    return engine::createWith<FtdGameScene>(
        [&](FtdGameScene* layer) { return layer->init(mapIndex, levelNumber, stage); });
}

bool FtdGameScene::buildStage() {
    // In test mode the generator keeps its seed, so the random choice in prepareForFTD can be
    // repeated.
    if (!TEST_MODE)
        engine::RandomSeed::reseed();
    bottom = FtdGameView::create(this, levelNumber);
    top = FtdGameView::create(this, levelNumber);
    if (!bottom || !top)
        return false;
    view = bottom;
    bottom->setFloor(FtdGameView::kBottomFloor);
    top->setFloor(FtdGameView::kTopFloor);
    // The copies must know each other before startSearch: prepareForFTD passes the list on and
    // hides every second difference through this link.
    bottom->setBrother(top);
    top->setBrother(bottom);
    const float halves[] = {0.0f, FtdGameView::kHalfLine};
    FtdGameView* copies[] = {bottom, top};
    // Index 0 pairs the bottom copy with y 0, index 1 the top copy with the half line. Each copy
    // hangs in its clip layer, so its own position counts from the corner of its half.
    for (int i = 0; i < 2; ++i) {
        ScissorLayer* half = ScissorLayer::create();
        half->setPosition(0, halves[i]);
        copies[i]->setLayerDimension({ScissorLayer::kWidth, ScissorLayer::kHeight});
        half->addChild(copies[i]);
        addChild(half);
    }

    // The counter's picture and label are optional: without them the stage still builds, and
    // updateFTD checks the label before writing to it.
    if (auto* objectsLeft = engine::Sprite::create("game/ftd_objects-left.png")) {
        objectsLeft->setPosition(300, kCounterY);
        addChild(objectsLeft);
    }
    itemsLeftLabel = makeCounterLabel();
    if (itemsLeftLabel) {
        itemsLeftLabel->setPosition(300, kCounterLabelY);
        addChild(itemsLeftLabel);
    }
    buildCornerButtons("game/ftd_bt-menu.png", "game/ftd_bt-hint.png");
    itemsLeft = ITEMS_TO_SEARCH;
    return true;
}

void FtdGameScene::startSearch() {
    // Called on one copy only. A second call on the top copy would draw another set and hide more
    // items.
    bottom->prepareForFTD(stage);
    itemsLeft = ITEMS_TO_SEARCH;
    updateFTD();
}

bool FtdGameScene::hasSomethingToFind() const {
    // The bottom list can speak for both copies, since nextSearch removes each id from both. The
    // null test covers a call before buildStage.
    return bottom && !bottom->getSearchList().empty();
}

void FtdGameScene::nextSearch(int id) {
    bottom->removeSearch(id);
    top->removeSearch(id);
    itemsLeft -= 1;
    // A level with too few objects for the stage would leave a counter that never reaches 0.
    if (itemsLeft > 0 && bottom->getSearchList().empty()) {
        ENGINE_LOG_WARN("FtdGameScene: level %d ran out of differences with %d left", levelNumber,
                        itemsLeft);
        itemsLeft = 0;
    }
    updateFTD();
}

void FtdGameScene::updateFTD() {
    restartHintReload();
    if (itemsLeftLabel) {
        char text[64];
        std::snprintf(text, sizeof text, "%d of %d left", itemsLeft, ITEMS_TO_SEARCH);
        itemsLeftLabel->setString(text);
    }
    // Depends on the counter reaching exactly 0, which is why nextSearch sets it to 0 when the
    // list runs dry.
    if (itemsLeft == 0)
        showLevelEndDialog();
}

void FtdGameScene::showHint() {
    std::vector<int> ids;
    for (HiddenItem* item : bottom->getSearchList())
        ids.push_back(item->getTag());
    // Reseeded from the counter, so asking again before a find points at the same difference.
    srand48(itemsLeft);
    // Shuffles by swapping entry i with one from 0 to i: with three ids, the second trades within
    // the first two, then the third within all three. A single id skips the loop.
    for (size_t i = 1; i < ids.size(); ++i)
        std::swap(ids[i], ids[size_t(lrand48()) % (i + 1)]);
    engine::RandomSeed::reseed();  // what comes after the hint does not follow from the counter
    if (ids.empty())
        return;
    // Both copies point at the same id, although the object is hidden in one of them.
    bottom->hint(ids.front());
    top->hint(ids.front());
}

void FtdGameScene::setTouchEnabled(bool enabled) {
    GameScene::setTouchEnabled(enabled);
    // The top copy exists only once buildStage has made it, hence the test.
    if (top)
        top->setEnabled(enabled);
}

engine::Scene* FtdGameScene::replayScene() const {
    // Same place, level and stage, but as a find-the-differences scene, which then makes its own
    // choice of differences.
    return FtdGameScene::scene(mapIndex, levelNumber, stage);
}
