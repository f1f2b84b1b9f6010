// "Card  Match": dealing, the memorise-then-turn-down step, and judging each pair of cards
// turned up. The board grows to four pairs once a board ends at exactly ten right answers.
#include "braintraining/game6/PlayLayer.h"

#include <algorithm>
#include <numeric>

#include "braintraining/Random.h"
#include "braintraining/SFX.h"
#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/input/Touch.h"

using namespace engine;

namespace game6 {

PlayLayer* PlayLayer::create() {
    return createWith<PlayLayer>([](PlayLayer* layer) { return layer->init(); });
}

bool PlayLayer::init() {
    if (!BasePlayLayer::init())
        return false;
    memorizedButton =
        createButton(400, 205, "minigames/braintraining/game/btn.png",
                     "minigames/braintraining/game/btn_p.png", "Memorized", "fonts/korinna-46.fnt");
    if (!memorizedButton)
        return false;
    // Stays hidden until newGame has dealt something to memorise; onButtonClicked hides it again.
    memorizedButton->setVisible(false);
    setTouchMode(TouchMode::AllAtOnce);
    setTouchEnabled(true);
    return true;
}

void PlayLayer::onEnterTransitionDidFinish() {
    BasePlayLayer::onEnterTransitionDidFinish();
    // The first deal waits for the transition to end, so the cards grow onto the board when the
    // scene is already in place.
    newGame();
}

std::map<int, int> PlayLayer::makeBonusesRange() const {
    return {{15, 1000}, {25, 3000}, {30, 4000}, {40, 7000}};
}

// Columns stand 190 apart. Four pairs give x = 115, 305, 495 and 685; with three, the shift of 95
// gives 210, 400 and 590, so both layouts are centred on 400.
Vec2 PlayLayer::pos(int row, int column) const {
    Vec2 centre(115.0f + 190.0f * column, 550.0f + 190.0f * row);
    if (pairCount == 3)
        centre.x += 95;
    return centre;
}

void PlayLayer::newGame() {
    memorizedButton->setVisible(true);
    // Only cards not yet matched are still listed here; a matched pair has left cardTiles and
    // removes itself once it has shrunk.
    for (Tile* card : cardTiles)
        card->removeFromParent();
    cardTiles.clear();
    openTiles.clear();

    // Symbols 1 to kSymbols in random order. Each one taken from the end goes into the deck twice
    // and is then gone, so no symbol makes two pairs: an order ending in 4, 1, 5 deals 5 5 1 1 4 4
    // for three pairs, before the deck's own shuffle.
    std::vector<int> symbols(Tile::kSymbols);
    std::iota(symbols.begin(), symbols.end(), 1);
    braintraining::shuffle(symbols);
    std::vector<int> deck;
    for (int k = 0; k < pairCount && !symbols.empty(); ++k) {
        deck.push_back(symbols.back());
        deck.push_back(symbols.back());
        symbols.pop_back();
    }
    braintraining::shuffle(deck);

    for (int column = 0; column < pairCount; ++column) {
        for (int row = 0; row < 2 && !deck.empty(); ++row) {
            Tile* card = Tile::create(deck.back());
            deck.pop_back();
            if (!card)
                continue;
            card->setPosition(pos(row, column));
            card->setScale(0);
            card->runAction(EaseBackOut::create(ScaleTo::create(0.3f, 1)));
            addChild(card);
            cardTiles.push_back(card);
        }
    }
    // Reopens the board after a miss, which closed it in onTileClicked.
    acceptingTouches = true;
}

void PlayLayer::onButtonClicked(Ref* sender, unsigned) {
    SFX::playClick();
    if (sender != memorizedButton)
        return;
    // With the button gone, a second click cannot turn the cards face up again. They count as face
    // up until their picture changes 0.2 s into the turn, so taps are ignored until then.
    memorizedButton->setVisible(false);
    for (Tile* card : cardTiles)
        card->rotate();
}

void PlayLayer::onTouchesBegan(const std::vector<Touch*>& touches) {
    if (touches.empty() || !acceptingTouches)
        return;
    if (Tile* card = firstHolding(cardTiles, convertTouchToNodeSpace(touches.front())))
        onTileClicked(card);
}

void PlayLayer::onTileClicked(Tile* card) {
    // Also every tap before "Memorized": all cards are still face up then. A card turning up
    // shows its back for the first half of the turn; a second tap on it is no second card.
    if (card->isFaceUp() || std::find(openTiles.begin(), openTiles.end(), card) != openTiles.end())
        return;
    card->rotate();
    openTiles.push_back(card);
    if (openTiles.size() < 2) {
        SFX::playCellTap();
        return;
    }
    Tile* first = openTiles[0];
    Tile* second = openTiles[1];
    // Emptied before judging, so the next tap starts a new attempt whatever the outcome.
    openTiles.clear();
    if (first->symbol == second->symbol) {
        SFX::playCellTap();
        onWin();
        for (Tile* found : {first, second}) {
            // Off the list at once: taps no longer find the card, and an empty list means a
            // finished board. The sprites need 0.6 s to wait and shrink, longer than the 0.5 s
            // until newGame, so they remove themselves.
            std::erase(cardTiles, found);
            found->runAction(Sequence::create({DelayTime::create(0.3f),
                                               EaseBackIn::create(ScaleTo::create(0.3f, 0)),
                                               RemoveSelf::create()}));
        }
        if (cardTiles.empty())
            onLevelDone();
        return;
    }
    // Taps stay closed until newGame. The 0.3 s wait lets the second card pass its picture change
    // at 0.2 s and show its symbol; rotate then stops the unfinished turn and starts the one back.
    acceptingTouches = false;
    SFX::playFail();
    onLoose(false);
    for (Tile* missed : {first, second})
        missed->runAction(Sequence::create(
            {DelayTime::create(0.3f), CallFunc::create([missed] { missed->rotate(); })}));
    onLevelDone();
}

// Reached after the last pair and after a miss alike. pairCount has to change before the delayed
// newGame reads it for both the deck and the layout.
void PlayLayer::onLevelDone() {
    if (wins == 10)
        pairCount = 4;
    scheduleOnce([this](float) { newGame(); }, 0.5f, "newGame");
}

}  // namespace game6
