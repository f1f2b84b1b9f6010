// Sequence boards: blocks fade in one by one in their order of appearance (their tags), touch
// waits until the last has appeared, and one wrong tap ends the board.
#include "braintraining/SequencePlayLayer.h"

#include <algorithm>
#include <utility>

#include "braintraining/Random.h"
#include "braintraining/SFX.h"
#include "braintraining/ShakeAction.h"
#include "engine/actions/ActionInterval.h"
#include "engine/input/Touch.h"
#include "engine/nodes/Sprite.h"

using namespace engine;

SequencePlayLayer::SequencePlayLayer(std::string folder, bool reverse)
    : folder(std::move(folder)), reverse(reverse) {}

bool SequencePlayLayer::init() {
    if (!BasePlayLayer::init())
        return false;
    setTouchMode(TouchMode::AllAtOnce);
    return true;
}

void SequencePlayLayer::onEnterTransitionDidFinish() {
    BasePlayLayer::onEnterTransitionDidFinish();
    newGame();
}

std::string SequencePlayLayer::picture(const char* name) const {
    return folder + name;
}

Vec2 SequencePlayLayer::cellCentre(int i, int j) {
    return Vec2(200.0f + 200.0f * i, 380.0f + 200.0f * j);
}

// Truncated, with a floor of three: 0.3 gives 2.4 and so 3, 0.7 gives 5.6 and so 5. Up to
// difficulty 1 there are at most eight blocks for the nine cells newGame() deals out.
int SequencePlayLayer::blockCountFor(float lvl) {
    return std::max(3, static_cast<int>(8.0f * lvl));
}

void SequencePlayLayer::newGame() {
    for (Sprite*& block : tiles) {
        if (block)
            block->removeFromParent();
        block = nullptr;
    }
    std::vector<std::pair<int, int>> cells;
    for (int j = 0; j < kSize; ++j)
        for (int i = 0; i < kSize; ++i)
            cells.emplace_back(i, j);
    // Blocks take their cells off the end of the shuffled list, so no two share a cell.
    braintraining::shuffle(cells);

    count = blockCountFor(level);
    // One step outside the tags 0 to count - 1, so the first right tap is tag 0 forwards and count
    // - 1 in reverse.
    lastTag = reverse ? count : -1;
    for (int n = 0; n < count; ++n) {
        const auto [i, j] = cells.back();
        cells.pop_back();
        Sprite* block = Sprite::create(picture("tile1.png"));
        if (!block)
            continue;  // logged by the texture cache; the board is short of one block
        block->setTag(n);
        block->setPosition(cellCentre(i, j));
        block->setOpacity(0);
        addChild(block);
        tiles[i * kSize + j] = block;
        block->runAction(
            Sequence::create({DelayTime::create(0.25f * (n + 1)), FadeIn::create(0.2f)}));
    }
    // The last block starts to fade in at 0.25 x count and takes 0.2 s. With three blocks it is
    // full at 0.95 s and touch opens at 1.0 s.
    scheduleOnce([this](float) { enableTouch(); }, 0.25f * (count + 1), "enableTouch");
}

void SequencePlayLayer::onTouchesBegan(const std::vector<Touch*>& touches) {
    if (touches.empty())
        return;
    const Vec2 at = convertTouchToNodeSpace(touches.front());
    for (Sprite* block : tiles) {
        if (block && block->getTag() != kTapped && block->getBoundingBox().containsPoint(at)) {
            onTileClick(block);
            return;
        }
    }
}

void SequencePlayLayer::onTileClick(Sprite* block) {
    const int tag = block->getTag();
    if (tag == kTapped)
        return;
    // The right block is the direct neighbour of the last right one: with three blocks in reverse,
    // lastTag runs 3, 2, 1, 0.
    if (tag == (reverse ? lastTag - 1 : lastTag + 1))
        onRightTap(block, tag);
    else
        onWrongTap(block);
}

void SequencePlayLayer::onRightTap(Sprite* block, int tag) {
    block->setTexture(picture("tile2.png"));
    // This overwrites the block's order number, which lives on in `tag` and lastTag; later touches
    // pass over the block.
    block->setTag(kTapped);
    lastTag = tag;
    if (!reverse) {
        SFX::playCellTap();
        if (tag == count - 1) {
            onWin();
            onFinished();
            SFX::playOk();
        }
        return;
    }
    if (tag > 0)
        SFX::playCellTap();
    if (tag == 0) {
        SFX::playOk();
        onWin();
        onFinished();
    }
}

void SequencePlayLayer::onWrongTap(Sprite* block) {
    if (reverse)
        SFX::playFail();
    block->setTexture(picture("tile3.png"));
    block->runAction(ShakeAction::create(0.5f, 5));
    block->setTag(kTapped);
    onLoose(true);
    // The penalty may have ended the round; the layer is on its way out.
    if (!over)
        onFinished();
    if (!reverse)
        SFX::playFail();  // also when the penalty has just ended the round
}

void SequencePlayLayer::onFinished() {
    // The old blocks stay for another half second and must not be tapped again. newGame() turns
    // touch back on once the new ones have appeared.
    setTouchEnabled(false);
    // Lost boards raise the difficulty too, since onWrongTap() also ends here. One step is worth 8
    // x 0.05 = 0.4 of a block.
    level = std::min(1.0f, static_cast<float>(static_cast<double>(level) + 0.05));
    scheduleOnce([this](float) { newGame(); }, 0.5f, "newGame");
}
