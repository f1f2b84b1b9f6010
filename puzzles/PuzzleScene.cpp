// Building the puzzle of a stage, counting its placed pieces and passing hints on.
#include "puzzles/PuzzleScene.h"

#include <cstdio>

#include "config/BuildConfig.h"
#include "engine/base/RandomSeed.h"
#include "engine/nodes/BitmapLabel.h"
#include "engine/nodes/Sprite.h"
#include "engine/scene/Scene.h"
#include "puzzles/PolyGameView.h"
#include "puzzles/PuzzleGameView.h"

engine::Scene* PuzzleScene::scene(int mapIndex, int levelNumber, int stage) {
    engine::Scene* scene = engine::Scene::create();
    if (PuzzleScene* layer = PuzzleScene::create(mapIndex, levelNumber, stage))
        scene->addChild(layer);
    return scene;
}

PuzzleScene* PuzzleScene::create(int mapIndex, int levelNumber, int stage) {
    return engine::createWith<PuzzleScene>(
        [&](PuzzleScene* layer) { return layer->init(mapIndex, levelNumber, stage); });
}

bool PuzzleScene::buildStage() {
    // No reseeding: the puzzles draw from the generator as it stands. A puzzle that cannot be
    // built (its picture is missing) leaves the scene with nothing to find, which sends the
    // player back to the map.
    if (stage == kBoxStage) {
        boxView = PuzzleGameView::create(this, levelNumber);
    } else {
        swapView = PolyGameView::create(this, levelNumber, stage);
    }
    if (boxView) {
        addChild(boxView);
        if (auto* panel = engine::Sprite::create("game/panel-vertical.png")) {
            panel->setAnchorPoint({0, 0});
            panel->setPosition(0, 0);
            boxView->addChild(panel);
        }
        if (auto* objectsLeft = engine::Sprite::create("game/pzl_objects-left.png")) {
            objectsLeft->setPosition(300, 102);
            boxView->addChild(objectsLeft);
        }
        itemsLeftLabel = makeCounterLabel();
        if (itemsLeftLabel) {
            itemsLeftLabel->setPosition(300, 107);
            boxView->addChild(itemsLeftLabel);
        }
        itemsLeft = ITEMS_TO_SEARCH;
    } else if (swapView) {
        addChild(swapView);
        itemsLeft = swapView->ItemsToSearch();
    }
    // Time's up counts the pieces placed against those there were to place.
    itemsTotal = itemsLeft;
    buildCornerButtons("game/bt-menu.png", "game/bt-hint.png");
    return true;
}

void PuzzleScene::startSearch() {
    updateCounterLabel();
}

float PuzzleScene::stageSeconds() const {
    // The small hexagons of the last stage get half a minute more.
    return 120.0f + 30.0f * float(stage) + (stage == kLastStage ? 30.0f : 0.0f);
}

void PuzzleScene::showHint() {
    if (boxView)
        boxView->Hint(itemsLeft);
    else if (swapView)
        swapView->Hint(itemsLeft);
    // The views seed the hint's pick from the counter; the pieces dealt after it must not follow
    // from that seed.
    engine::RandomSeed::reseed();
}

engine::Scene* PuzzleScene::replayScene() const {
    return PuzzleScene::scene(mapIndex, levelNumber, stage);
}

void PuzzleScene::updateCounterLabel() {
    if (!itemsLeftLabel)
        return;
    if (itemsLeft < 1) {
        itemsLeftLabel->setString("Completed");
        return;
    }
    char text[64];
    std::snprintf(text, sizeof text, "%d of %d left", itemsLeft, ITEMS_TO_SEARCH);
    itemsLeftLabel->setString(text);
}

void PuzzleScene::OnSearch() {
    if (boxView)
        itemsLeft -= 1;
    else if (swapView)
        itemsLeft = swapView->ItemsToSearch();
    updateCounterLabel();
    restartHintReload();
    // Two pieces of one swap can land home together; the stage ends once, and not at all when
    // the clock ran out while they were landing.
    if (itemsLeft <= 0)
        showLevelEndDialog();
}

bool PuzzleScene::hasSomethingToFind() const {
    return boxView || swapView;
}
