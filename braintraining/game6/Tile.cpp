// The turn: a quarter orbit of 65 degrees, the picture swapped, then the remaining 115. Seen
// from behind the card shows mirrored, so the swap mirrors the sprite back.
#include "braintraining/game6/Tile.h"

#include <cstdio>

#include "braintraining/Layout.h"
#include "braintraining/game6/OrbitTurn.h"
#include "engine/actions/ActionInstant.h"
#include "engine/base/Log.h"

using namespace engine;

namespace game6 {

namespace {

constexpr const char* kFace = "minigames/braintraining/6/tile.png";
constexpr const char* kBack = "minigames/braintraining/6/tile1.png";

}  // namespace

Tile* Tile::create(int symbol) {
    return createWith<Tile>([&](Tile* tile) { return tile->init(symbol); });
}

bool Tile::init(int card) {
    if (card < 1 || card > kSymbols) {
        ENGINE_LOG_ERROR("braintraining: there is no card symbol %d", card);
        return false;
    }
    if (!initWithFile(kFace))
        return false;
    symbol = card;
    char path[64];
    std::snprintf(path, sizeof path, "minigames/braintraining/6/s%d.png", card);
    symbolSprite = Sprite::create(path);
    if (!symbolSprite)
        return false;
    braintraining::addCentred(this, symbolSprite);
    return true;
}

void Tile::rotate() {
    if (flipAction) {
        stopAction(flipAction.get());
        flipAction = nullptr;
    }
    setFlippedX(false);
    Action* turn = Sequence::create(
        {OrbitTurn::create(0.2f, 0, 65), CallFunc::create([this] { switchTexture(); }),
         OrbitTurn::create(0.2f, 65, 115), CallFunc::create([this] { onRotateActionFinish(); })});
    flipAction = turn;
    runAction(turn);
}

void Tile::switchTexture() {
    setTexture(faceUp ? kBack : kFace);
    setFlippedX(!isFlippedX());
    faceUp = !faceUp;
    symbolSprite->setVisible(faceUp);
}

void Tile::onRotateActionFinish() {
    // The action is still being stepped: the action manager holds it until the step ends.
    flipAction = nullptr;
}

}  // namespace game6
