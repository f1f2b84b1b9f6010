// "Pair Them Up": the pool grows with the player's right answers (a mix of two kinds, then one
// kind, then all three on a wider board); only the two copies of one tile carry the pair tag.
#include "braintraining/game8/PlayLayer.h"

#include <algorithm>
#include <cstdio>

#include "braintraining/Layout.h"
#include "braintraining/Random.h"
#include "braintraining/SFX.h"
#include "braintraining/SelectableButton.h"
#include "braintraining/ShakeAction.h"
#include "engine/actions/ActionInterval.h"
#include "engine/nodes/BitmapLabel.h"
#include "engine/nodes/NinePatchSprite.h"
#include "engine/nodes/Sprite.h"

using namespace engine;

namespace game8 {

namespace {

constexpr const char* kBackground = "minigames/braintraining/8/tile.png";
constexpr const char* kSelectedBackground = "minigames/braintraining/8/tile1.png";
constexpr const char* kFont = "fonts/f120.fnt";
constexpr Color3B kWhite(255, 255, 255);
constexpr Color3B kBlue(0, 163, 228);

void append(std::vector<Tile>& pool, const std::vector<Tile>& more) {
    pool.insert(pool.end(), more.begin(), more.end());
}

// `file` centred on `background`; false when the picture is missing.
bool addCentred(NinePatchSprite* background, const char* file) {
    Sprite* picture = Sprite::create(file);
    if (!picture)
        return false;
    braintraining::addCentred(background, picture);
    return true;
}

}  // namespace

PlayLayer* PlayLayer::create() {
    return createWith<PlayLayer>([](PlayLayer* layer) { return layer->init(); });
}

bool PlayLayer::init() {
    if (!BasePlayLayer::init())
        return false;
    // Called only to build the pools now; they are kept, so the first board does not have to wait
    // for them.
    letterTiles();
    numberTiles();
    pictureTiles();
    return true;
}

void PlayLayer::onEnterTransitionDidFinish() {
    BasePlayLayer::onEnterTransitionDidFinish();
    newGame();
}

std::map<int, int> PlayLayer::makeBonusesRange() const {
    return {{15, 1000}, {20, 3000}, {25, 4000}, {35, 7000}};
}

// Also sets the column count, which newGame uses for the board size. A board reads pool elements
// up to index 2 * columns - 1: at most 5 on three columns, where the smallest pool has 9 tiles,
// and 7 on four columns, where the pool has 44.
std::vector<Tile> PlayLayer::poolFor(int winsSoFar, int& boardColumns) {
    std::vector<Tile> pool;
    if (winsSoFar <= 10) {
        boardColumns = 3;
        append(pool, letterTiles());
        // Truncation makes this a split at 0.4: a fraction of 0.39 gives 1 and adds the pictures,
        // 0.4 gives 2 and adds the numbers.
        const bool pictures = static_cast<int>(5.0f * braintraining::randomFraction()) < 2;
        append(pool, pictures ? pictureTiles() : numberTiles());
    } else if (winsSoFar <= 15) {
        boardColumns = 3;
        // A fraction of exactly 1 would give 3: it counts as the last pool.
        switch (std::min(2, static_cast<int>(3.0f * braintraining::randomFraction()))) {
            case 0:
                append(pool, letterTiles());
                break;
            case 1:
                append(pool, numberTiles());
                break;
            default:
                append(pool, pictureTiles());
                break;
        }
    } else {
        boardColumns = 4;
        append(pool, letterTiles());
        append(pool, numberTiles());
        append(pool, pictureTiles());
    }
    return pool;
}

// Both widths are centred on x = 400: three columns at 210, 400 and 590, four at 115, 305, 495 and
// 685.
Vec2 PlayLayer::buttonCentre(int row, int column) const {
    return Vec2(190.0f * column + (columns == 3 ? 210.0f : 115.0f), 550.0f + 190.0f * row);
}

void PlayLayer::newGame() {
    for (SelectableButton* button : tileButtons)
        button->removeFromParent();
    tileButtons.clear();
    // The selection points at buttons just taken off the board, so it has to go with them.
    selectedButtons.clear();

    // poolFor writes `columns` here, before the loops below and buttonCentre read it. The pool is
    // a copy, so shuffling it leaves the shared tables in order.
    std::vector<Tile> pool = poolFor(wins, columns);
    braintraining::shuffle(pool);
    // Element 0 twice and element 1 left out, so no other tile can match the pair.
    std::vector<Tile> board;
    // A copy again: the paired flag goes onto the board's two tiles and not into the pool.
    Tile pair = pool[0];
    pair.paired = true;
    board.push_back(pair);
    board.push_back(pair);
    // Adds 2 * columns - 2 different tiles to the pair, which fills two rows exactly: with three
    // columns, elements 2 to 5 join the two copies of element 0 for six buttons.
    for (int k = 2; k < 2 * columns; ++k)
        board.push_back(pool[k]);
    braintraining::shuffle(board);
    for (int row = 0; row < 2; ++row) {
        for (int column = 0; column < columns; ++column) {
            addTile(row, column, board.back());
            board.pop_back();
        }
    }
}

// Builds one button, or returns null before anything is added to the board when a picture, label
// or button cannot be made. Both backgrounds exist from the start because the selected look is a
// second sprite, not a tint.
SelectableButton* PlayLayer::addTile(int row, int column, const Tile& tile) {
    NinePatchSprite* normal = NinePatchSprite::create(kBackground);
    NinePatchSprite* selected = NinePatchSprite::create(kSelectedBackground);
    if (!normal || !selected)
        return nullptr;
    SelectableButton* button = nullptr;
    if (tile.tileKind == Picture) {
        // A picture tile has no title whose colour could change, so each background carries its
        // own version of the picture.
        char file[64], pressedFile[64];
        std::snprintf(file, sizeof file, "minigames/braintraining/8/s%d.png", tile.tileNumber);
        std::snprintf(pressedFile, sizeof pressedFile, "minigames/braintraining/8/s%d_p.png",
                      tile.tileNumber);
        if (!addCentred(normal, file) || !addCentred(selected, pressedFile))
            return nullptr;
        button = SelectableButton::create(normal);
    } else {
        char text[16];
        if (tile.tileKind == Number)
            std::snprintf(text, sizeof text, "%d", tile.tileNumber);
        else
            std::snprintf(text, sizeof text, "%s", tile.tileText.c_str());
        BitmapLabel* label = BitmapLabel::create(text, kFont);
        if (!label)
            return nullptr;
        button = SelectableButton::create(label, normal);
        if (button) {
            // The title turns white together with the selected background; pressing alone keeps it
            // blue.
            button->setTitleColorForState(kWhite, ControlState::Selected);
            button->setTitleColorForState(kBlue, ControlState::Normal);
            button->setTitleColorForState(kBlue, ControlState::Highlighted);
        }
    }
    if (!button)
        return nullptr;
    button->setBackgroundSpriteForState(selected, ControlState::Selected);
    button->setPreferredSize(normal->getOriginalSize());
    button->setPosition(buttonCentre(row, column));
    listenForClicks(button);
    tileButtons.push_back(button);
    addChild(button);
    // onButtonClicked judges by this tag and does not compare symbols, so it must sit on both
    // copies and on no other button.
    if (tile.paired)
        button->setTag(kPairTag);
    button->setScale(0);
    button->runAction(ScaleTo::create(0.2f, 1));
    return button;
}

void PlayLayer::onButtonClicked(Ref* sender, unsigned) {
    // Compares addresses only, so a sender that is not a tile of the current board is ignored.
    auto found = std::find(tileButtons.begin(), tileButtons.end(), sender);
    if (found == tileButtons.end())
        return;
    SelectableButton* button = *found;
    SFX::playCellTap();
    // A tap on a selected button takes it back. A button is therefore never listed twice, and two
    // entries are two different buttons.
    auto chosen = std::find(selectedButtons.begin(), selectedButtons.end(), button);
    if (chosen != selectedButtons.end()) {
        selectedButtons.erase(chosen);
        button->setSelected(false);
    } else {
        selectedButtons.push_back(button);
        button->setSelected(true);
    }
    // None or one selected: the answer is still open.
    if (selectedButtons.size() != 2)
        return;

    // Just two buttons carry the tag, so two tagged entries must be the pair.
    if (selectedButtons[0]->getTag() == kPairTag && selectedButtons[1]->getTag() == kPairTag) {
        // onWin comes before newGame, because the new board's pool and width depend on `wins`.
        onWin();
        newGame();
        return;
    }
    SFX::playFail();
    // Deselected before the list is cleared, while the two wrong buttons can still be reached
    // through it.
    for (SelectableButton* wrong : selectedButtons) {
        wrong->setSelected(false);
        wrong->runAction(ShakeAction::create(0.5f, 5));
    }
    selectedButtons.clear();
    // Holds off further taps during the 0.5 s shake. Nothing switches these buttons back on:
    // newGame replaces them all.
    for (SelectableButton* each : tileButtons)
        each->setTouchEnabled(false);
    onLoose(true);
    // The penalty may have ended the round; the layer is on its way out.
    if (over)
        return;
    scheduleOnce([this](float) { newGame(); }, 0.5f, "newGame");
}

}  // namespace game8
