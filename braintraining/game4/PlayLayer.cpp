// "Prime Color": boards are drawn again until no two colours tie, so exactly one colour leads;
// a tap shows the tapped colour's tiles popping (right) or shaking (wrong).
#include "braintraining/game4/PlayLayer.h"

#include <algorithm>
#include <cstdio>

#include "braintraining/Random.h"
#include "braintraining/SFX.h"
#include "braintraining/ShakeAction.h"
#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/input/Touch.h"
#include "engine/nodes/Sprite.h"

using namespace engine;

namespace game4 {

PlayLayer* PlayLayer::create() {
    return createWith<PlayLayer>([](PlayLayer* layer) { return layer->init(); });
}

bool PlayLayer::init() {
    if (!BasePlayLayer::init())
        return false;
    setTouchMode(TouchMode::AllAtOnce);
    return true;
}

void PlayLayer::onEnterTransitionDidFinish() {
    BasePlayLayer::onEnterTransitionDidFinish();
    newGame();
}

std::map<int, int> PlayLayer::makeBonusesRange() const {
    return {{15, 1000}, {20, 3000}, {30, 5000}};
}

Vec2 PlayLayer::pos(int row, int column) const {
    if (gridSize == 3)
        return Vec2(210.0f + 200.0f * column, 395.0f + 200.0f * row);
    return Vec2(180.0f + 150.0f * column, 360.0f + 150.0f * row);
}

bool PlayLayer::hasEqualColorsCount(const std::vector<int>& colours) {
    int counts[kColours + 1] = {};
    for (int colour : colours)
        if (colour >= 1 && colour <= kColours)
            ++counts[colour];
    for (int a = 1; a <= kColours; ++a)
        for (int b = a + 1; b <= kColours; ++b)
            if (counts[a] > 0 && counts[a] == counts[b])
                return true;
    return false;
}

int PlayLayer::leadingColour() const {
    int counts[kColours + 1] = {};
    for (Sprite* tile : colourTiles)
        if (tile->getTag() >= 1 && tile->getTag() <= kColours)
            ++counts[tile->getTag()];
    int leader = 1;
    for (int colour = 2; colour <= kColours; ++colour)
        if (counts[colour] > counts[leader])
            leader = colour;
    return leader;
}

void PlayLayer::newGame() {
    for (Sprite* tile : colourTiles)
        tile->removeFromParent();
    colourTiles.clear();
    std::vector<int> colours(static_cast<size_t>(gridSize * gridSize));
    do {
        for (int& colour : colours)
            colour =
                std::min(kColours, 1 + static_cast<int>(4.0f * braintraining::randomFraction()));
    } while (hasEqualColorsCount(colours));
    const float scale = gridSize == 4 ? 0.75f : 1.0f;
    float delay = 0;
    for (int row = 0; row < gridSize; ++row) {
        for (int column = 0; column < gridSize; ++column) {
            const int colour = colours.back();
            colours.pop_back();
            char file[64];
            std::snprintf(file, sizeof file, "minigames/braintraining/4/tile%d.png", colour);
            Sprite* tile = Sprite::create(file);
            if (!tile)
                continue;
            tile->setTag(colour);
            tile->setPosition(pos(row, column));
            tile->setScale(scale);
            tile->setOpacity(0);
            addChild(tile);
            colourTiles.push_back(tile);
            tile->runAction(Sequence::create({DelayTime::create(delay), FadeIn::create(0.3f)}));
            delay += 0.05f;
        }
    }
    enableTouch();
}

void PlayLayer::onTouchesBegan(const std::vector<Touch*>& touches) {
    if (touches.empty())
        return;
    if (Sprite* tile = firstHolding(colourTiles, convertTouchToNodeSpace(touches.front())))
        onCellTouch(tile);
}

void PlayLayer::onCellTouch(Sprite* tile) {
    const int tapped = tile->getTag();
    const float base = gridSize == 4 ? 0.75f : 1.0f;
    if (tapped == leadingColour()) {
        SFX::playOk();
        onWin();
        for (Sprite* each : colourTiles) {
            if (each->getTag() != tapped)
                continue;
            each->runAction(
                Sequence::create({EaseBackIn::create(ScaleTo::create(0.15f, base + 0.2f)),
                                  EaseBackOut::create(ScaleTo::create(0.15f, base))}));
        }
    } else {
        SFX::playFail();
        onLoose(true);
        if (over)
            return;
        for (Sprite* each : colourTiles)
            if (each->getTag() == tapped)
                each->runAction(ShakeAction::create(0.3f, 5));
    }
    setTouchEnabled(false);
    level = static_cast<float>(std::min(1.0, static_cast<double>(level) + 0.1));
    if (level >= 0.4)
        gridSize = 4;
    scheduleOnce([this](float) { newGame(); }, 0.3f, "newGame");
}

}  // namespace game4
