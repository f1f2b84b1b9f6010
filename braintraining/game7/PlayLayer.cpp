// "Color Trick": cards take their colours from the end of a shuffled table and the odd card is
// named after the table's first colour, which no card on the board shows; so exactly one card
// lies. Two cards at first, three from the fifth right answer, four from the fifteenth.
#include "braintraining/game7/PlayLayer.h"

#include <algorithm>
#include <cstdio>

#include "braintraining/Random.h"
#include "braintraining/SFX.h"
#include "braintraining/ShakeAction.h"
#include "engine/actions/ActionInstant.h"
#include "engine/nodes/BitmapLabel.h"
#include "engine/nodes/NinePatchSprite.h"

using namespace engine;

namespace game7 {

const std::vector<Color>& colorTable() {
    static const std::vector<Color> table{{"Blue", 1}, {"Green", 2},  {"Black", 3},  {"White", 4},
                                          {"Red", 5},  {"Yellow", 6}, {"Orange", 7}, {"Gray", 8}};
    return table;
}

PlayLayer* PlayLayer::create() {
    return createWith<PlayLayer>([](PlayLayer* layer) { return layer->init(); });
}

bool PlayLayer::init() {
    return BasePlayLayer::init();
}

void PlayLayer::onEnterTransitionDidFinish() {
    BasePlayLayer::onEnterTransitionDidFinish();
    newGame();
}

std::map<int, int> PlayLayer::makeBonusesRange() const {
    return {{10, 1000}, {15, 3000}, {20, 4000}, {30, 7000}};
}

Vec2 PlayLayer::cardPosition(int row, int column) {
    return Vec2(265.0f + 270.0f * column, 480.0f + 270.0f * row);
}

ControlButton* PlayLayer::addTile(int row, int column, const Color& card, const Color& text) {
    char file[64];
    std::snprintf(file, sizeof file, "minigames/braintraining/7/tile%d.png", card.picture);
    NinePatchSprite* background = NinePatchSprite::create(file);
    BitmapLabel* title = BitmapLabel::create(text.name, "fonts/korinna-46.fnt");
    if (!background || !title)
        return nullptr;
    ControlButton* button = createImageButton(background, title);
    if (!button)
        return nullptr;
    cards.push_back(button);
    addChild(button);
    button->setTag(card.picture != text.picture ? kOddTag : 0);
    button->setPosition(cardPosition(row, column));
    // White text would vanish on the white and the yellow card.
    if (card.picture == 4 || card.picture == 6) {
        button->setTitleColorForState(Color3B(0, 0, 0), ControlState::Normal);
        button->setTitleColorForState(Color3B(0, 0, 0), ControlState::Highlighted);
    }
    return button;
}

void PlayLayer::newGame() {
    for (ControlButton* card : cards)
        card->removeFromParent();
    cards.clear();
    std::vector<Color> colours = colorTable();
    braintraining::shuffle(colours);
    const int odd = std::min(cardCount, 1 + static_cast<int>(braintraining::randomFraction() *
                                                             static_cast<float>(cardCount)));
    int left = cardCount;  // cards still to place, the current one included
    for (int row = 1; row >= 0 && left > 0; --row) {
        for (int column = 0; column < 2 && left > 0; ++column, --left) {
            const Color own = colours.back();
            colours.pop_back();
            addTile(row, column, own, left == odd ? colours.front() : own);
        }
    }
}

void PlayLayer::onButtonClicked(Ref* sender, unsigned) {
    auto* card = dynamic_cast<ControlButton*>(sender);
    if (!card || std::find(cards.begin(), cards.end(), card) == cards.end())
        return;
    if (card->getTag() == kOddTag) {
        SFX::playCellTap();
        onWin();
        if (wins == 5)
            cardCount = 3;
        else if (wins == 15)
            cardCount = 4;
        newGame();
        return;
    }
    SFX::playFail();
    onLoose(true);
    if (over)
        return;
    card->runAction(ShakeAction::create(0.5f, 5));
    for (ControlButton* each : cards)
        each->setTouchEnabled(false);
    scheduleOnce([this](float) { newGame(); }, 0.5f, "newGame");
}

}  // namespace game7
