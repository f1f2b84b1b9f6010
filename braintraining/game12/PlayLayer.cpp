// "Number Chain": a solved board is one right answer and a wrong tap ends the board as one wrong
// answer; either way the next board has up to one card more.
#include "braintraining/game12/PlayLayer.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "braintraining/Layout.h"
#include "braintraining/Random.h"
#include "braintraining/SFX.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/input/Touch.h"
#include "engine/nodes/BitmapLabel.h"
#include "engine/nodes/Sprite.h"

using namespace engine;

namespace game12 {

// Deals numbered cards into random cells and checks the order in which they are tapped. newGame
// fills orderCards in tapping order, onTouchesBegan looks for the touched card in that list alone,
// and onTileClick compares it with the front. The last right tap empties the list, as does a wrong
// one that leaves the round running, so taps find nothing until the scheduled newGame deals again.
PlayLayer* PlayLayer::create() {
    return createWith<PlayLayer>([](PlayLayer* layer) { return layer->init(); });
}

bool PlayLayer::init() {
    if (!BasePlayLayer::init())
        return false;
    setTouchMode(TouchMode::AllAtOnce);
    setTouchEnabled(true);
    return true;
}

void PlayLayer::onEnterTransitionDidFinish() {
    BasePlayLayer::onEnterTransitionDidFinish();
    newGame();
}

// Centres lie 200 apart both ways: row 1, column 2 gives (600, 565).
Vec2 PlayLayer::cardPosition(int row, int column) {
    return Vec2(200.0f + 200.0f * column, 365.0f + 200.0f * row);
}

void PlayLayer::newGame() {
    std::vector<std::pair<int, int>> cells;
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            cells.emplace_back(row, column);
    braintraining::shuffle(cells);
    red = static_cast<int>(10.0f * braintraining::randomFraction()) > 5;
    // Level 0 gives 3 cards, 0.15 gives 3.9 and so still 3, 0.2 gives 4.2 and so 4. The cap of 9
    // equals the number of cells, so the loop cannot draw from an empty list.
    const int n = std::min(9, static_cast<int>(3.0f + 6.0f * level));
    int number = red ? n : 1;
    for (int i = 0; i < n; ++i) {
        const auto [row, column] = cells.back();
        cells.pop_back();
        Sprite* card = Sprite::create(red ? "minigames/braintraining/12/tile_red.png"
                                          : "minigames/braintraining/12/tile_green.png");
        char text[16];
        std::snprintf(text, sizeof text, "%d", number);
        BitmapLabel* label = BitmapLabel::create(text, "fonts/f120.fnt");
        number += red ? -1 : 1;
        if (!card || !label)
            continue;
        braintraining::addCentred(card, label);
        card->setCascadeOpacityEnabled(true);
        card->setPosition(cardPosition(row, column));
        addChild(card);
        // Red boards are dealt from n down to 1 and green ones from 1 up, so for both the dealing
        // order is the tapping order.
        orderCards.push_back(card);
    }
    level = static_cast<float>(std::min(1.0, static_cast<double>(level) + 0.05));
}

void PlayLayer::onTouchesBegan(const std::vector<Touch*>& touches) {
    if (touches.empty())
        return;
    // Tapped cards have left the list, so one still fading out cannot be hit again, and a tap
    // beside the cards costs nothing.
    if (Sprite* card = firstHolding(orderCards, convertTouchToNodeSpace(touches.front())))
        onTileClick(card);
}

void PlayLayer::onTileClick(Sprite* card) {
    card->stopAllActions();
    card->setVisible(true);
    if (!orderCards.empty() && card == orderCards.front()) {
        orderCards.pop_front();
        card->runAction(
            Sequence::create({Spawn::create({ScaleTo::create(0.3f, 1.2f), FadeOut::create(0.4f)}),
                              RemoveSelf::create()}));
        if (!orderCards.empty()) {
            SFX::playCellTap();
            return;
        }
        SFX::playOk();
        onWin();
        scheduleOnce([this](float) { newGame(); }, 0.3f, "newGame");
        return;
    }
    SFX::playFail();
    onLoose(true);
    if (over)
        return;
    card->runAction(Blink::create(0.4f, 2));
    // The tapped card is still in the list: it blinks during the 0.4 s delay, then fades with the
    // others just as newGame falls due.
    for (Sprite* each : orderCards)
        each->runAction(Sequence::create(
            {DelayTime::create(0.4f), FadeOut::create(0.1f), RemoveSelf::create()}));
    // The list holds plain pointers, so it is emptied before RemoveSelf takes the cards off the
    // board.
    orderCards.clear();
    scheduleOnce([this](float) { newGame(); }, 0.5f, "newGame");
}

}  // namespace game12
