// Levels, flicks, undo states and the cleared-board celebration of the sweep.
#include "minigames/sweep/Board.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/actions/ActionJump.h"
#include "engine/base/Log.h"
#include "engine/services/FileUtils.h"
#include "game/progress/SoundPlayer.h"
#include "minigames/common/BarButton.h"
#include "minigames/sweep/Chip.h"
#include "minigames/sweep/GameScene.h"

using namespace engine;

namespace sweep {

namespace {

// Keeps the coins of a level twice, as colours in `grid` (-1 for an empty cell) and as Chip
// sprites under the board picture, and the two must change together. loadLevel or setState fills
// both. A flick arrives in move, which brings the grid to its final state at once while the
// sprites are still rolling, passing the push from coin to coin by recursion until one rolls off.
// That coin reports back through chipRolledOut, which removes it and starts the celebration if the
// board is solved.
float randomFraction() {
    return static_cast<float>(static_cast<double>(lrand48()) / 2147483648.0);
}

bool inside(int x, int y) {
    return x >= 0 && x < Board::kColumns && y >= 0 && y < Board::kRows;
}

// Two coins with a gap between them along one line of cells.
template <typename CellAt>
bool lineHasGap(int length, CellAt at) {
    // Coin, gap, coin runs through states 1 and 2 and returns true; coins that touch stay in state
    // 1, and a gap with no coin after it ends in state 2 without a result.
    int state = 0;  // 0 nothing yet, 1 a coin seen, 2 then a gap
    for (int i = 0; i < length; ++i) {
        const bool occupied = at(i) >= 0;
        if (occupied && state == 2)
            return true;
        if (occupied)
            state = 1;
        else if (state == 1)
            state = 2;
    }
    return false;
}

}  // namespace

Board* Board::create(GameScene* scene) {
    return createWith<Board>([&](Board* b) { return b->init(scene); });
}

bool Board::init(GameScene* owner) {
    if (!Node::init())
        return false;
    scene = owner;
    setContentSize(Size(1280, 800));
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setPosition(400, 640);
    boardImage = Sprite::create("minigames/sweep/board.png");
    if (!boardImage)
        return false;
    boardImage->setPosition(640, 350);
    addChild(boardImage);
    toast = minigames::addToast(scene, Vec2(400, 1000));
    if (!toast)
        return false;
    // The grid starts zero-filled and 0 is a coin's colour, so without this an empty board would
    // look full.
    clearBoard();
    return true;
}

// Picks the file by its coin count and a record inside it. The first two bands take every tenth
// record: level 2 plays record 60 of the 3-coin file and level 3 record 40 of the 4-coin file.
// From level 9 on a band counts its records from zero, so level 30 is record 5 of the 6-coin file.
// The last band is open-ended; loadLevel refuses a record beyond the end of the file.
LevelRecord Board::levelRecord(int n) {
    // A negative number would address a file that does not exist; play the first level instead.
    if (n < 0)
        n = 0;
    if (n < 3)
        return {3, 10 * n + 40};
    if (n < 9)
        return {4, 10 * n + 10};
    if (n < 25)
        return {5, n - 9};
    if (n < 50)
        return {6, n - 25};
    if (n < 150)
        return {7, n - 50};
    if (n < 350)
        return {8, n - 150};
    if (n < 600)
        return {9, n - 350};
    return {10, n - 600};
}

std::string Board::levelFile(int coins) {
    char file[64];
    std::snprintf(file, sizeof file, "minigames/sweep/data/%d.dat", coins);
    return file;
}

void Board::clearBoard() {
    for (auto& column : grid)
        column.fill(-1);
    if (boardImage)
        boardImage->removeAllChildren();
}

// The caller must have checked that the cell is on the board and empty. A new coin takes over the
// board's current touch setting, so coins dealt while touches are off stay off.
Chip* Board::addChip(int colour, int x, int y) {
    Chip* chip = Chip::create(this, colour, x, y);
    if (!chip)
        return nullptr;
    chip->setEnabled(touchEnabled);
    boardImage->addChild(chip);
    grid[x][y] = colour;
    return chip;
}

bool Board::loadLevel(int number) {
    level = number;
    clearBoard();
    isSolved = false;
    const LevelRecord where = levelRecord(level);
    const std::string file = levelFile(where.coins);
    const auto bytes = FileUtils::getInstance()->getContents(file, true);
    // Records are `coins` bytes long with nothing between them: record 40 of the 3-coin file
    // starts at byte 120 and needs a file of at least 123 bytes.
    const size_t start = static_cast<size_t>(where.record) * static_cast<size_t>(where.coins);
    if (!bytes || bytes->size() < start + static_cast<size_t>(where.coins)) {
        ENGINE_LOG_ERROR("sweep: level %d: no record %d in %s", level, where.record, file.c_str());
        return false;
    }
    for (int k = 0; k < where.coins; ++k) {
        const int value = static_cast<unsigned char>((*bytes)[start + static_cast<size_t>(k)]);
        // A byte holds column * 7 + row, so 23 is column 3, row 2. Values from 63 up give column 9
        // or more and are refused below.
        const int x = value / kRows, y = value % kRows;
        if (!inside(x, y) || grid[x][y] >= 0) {
            ENGINE_LOG_ERROR("sweep: level %d: bad cell %d in %s", level, value, file.c_str());
            clearBoard();
            return false;
        }
        addChip(k % 7, x, y);
    }
    // The starting position becomes the first entry of the scene's undo stack.
    saveState();
    return true;
}

BoardState Board::currentState() const {
    BoardState state;
    for (int x = 0; x < kColumns; ++x)
        for (int y = 0; y < kRows; ++y)
            if (grid[x][y] >= 0)
                state.push_back({x, y, grid[x][y]});
    return state;
}

void Board::saveState() {
    if (scene)
        scene->addMove(currentState());
}

// Replaces the coins with new ones, so Chip pointers taken earlier must not be used afterwards.
// Entries off the board or on a taken cell are skipped.
void Board::setState(const BoardState& state) {
    clearBoard();
    isSolved = false;
    for (const ChipInfo& info : state) {
        if (!inside(info.x, info.y) || grid[info.x][info.y] >= 0)
            continue;
        addChip(info.colour, info.x, info.y);
    }
    checkSolved();
}

int Board::cell(int x, int y) const {
    return inside(x, y) ? grid[x][y] : -1;
}

Chip* Board::getChipByXY(int x, int y) const {
    for (Node* child : boardImage->getChildren()) {
        auto* chip = dynamic_cast<Chip*>(child);
        if (chip && chip->getX() == x && chip->getY() == y && chip->getOpacity() == 255 &&
            !chip->isRollingOut())
            return chip;
    }
    return nullptr;
}

// One of dx and dy must be 1 or -1 and the other 0. Coins in columns 0, 3 and 5 of a row, with the
// first flicked right: it stops at 2, the second is pushed to 4 and the third rolls off. Each push
// starts after the delay and duration of the roll before it, so a coin sets off when it is hit.
void Board::move(Chip* chip, int dx, int dy, bool userMove, float delay) {
    if (!chip)
        return;
    const int x0 = chip->getX(), y0 = chip->getY();
    if (!inside(x0, y0))
        return;
    if (userMove) {
        // The player may not flick a coin into its direct neighbour. A pushed coin skips this test
        // and hands the push on without leaving its cell.
        if (cell(x0 + dx, y0 + dy) >= 0) {
            SoundPlayer::playFailTouch();
            return;
        }
    }
    int cx = x0 + dx, cy = y0 + dy;
    while (inside(cx, cy) && grid[cx][cy] < 0) {
        cx += dx;
        cy += dy;
    }
    if (inside(cx, cy)) {
        // Saved before the grid changes and just for the player's own flick, so one undo takes
        // back the whole chain.
        if (userMove && haveMoves() && !isSolved)
            saveState();
        // Must come before the write to the new cell: for a pushed coin that already touches the
        // next one both are the same cell, and the other order would erase it.
        grid[x0][y0] = -1;
        const float duration = chip->moveTo(cx - dx, cy - dy, delay);
        SoundPlayer::playSwoosh();
        grid[cx - dx][cy - dy] = chip->getColour();
        move(getChipByXY(cx, cy), dx, dy, false, delay + duration);
    } else if (userMove) {
        // Nothing moves, but a stuck board still says so when the player tries.
        SoundPlayer::playFailTouch();
    } else {
        grid[x0][y0] = -1;
        chip->moveOut(dx, dy, delay);
        SoundPlayer::playSwoosh();
        // A coin leaves the grid in this branch alone, so this is where a move can solve the
        // board.
        checkSolved();
    }
    if (!haveMoves() && !isSolved)
        toast->show("No more valid moves!", delay);
}

bool Board::haveMoves() const {
    for (int x = 0; x < kColumns; ++x)
        if (lineHasGap(kRows, [&](int y) { return grid[x][y]; }))
            return true;
    for (int y = 0; y < kRows; ++y)
        if (lineHasGap(kColumns, [&](int x) { return grid[x][y]; }))
            return true;
    return false;
}

// Raises the flag but does not lower it; loadLevel and setState reset it before they place coins.
void Board::checkSolved() {
    int occupied = 0;
    for (const auto& column : grid)
        for (int value : column)
            occupied += value >= 0;
    if (occupied == 1)
        isSolved = true;
}

void Board::chipRolledOut(Chip* chip) {
    if (chip && chip->getParent() == boardImage)
        boardImage->removeChild(chip);
    runWinAnimation();
}

void Board::runWinAnimation() {
    if (!isSolved)
        return;
    // The last coin rolls off as well and comes back through chipRolledOut. The board still counts
    // as solved then, so a second batch of coins jumps, and with no coin left to send off the
    // chain ends.
    for (Node* child : boardImage->getChildren()) {
        auto* chip = dynamic_cast<Chip*>(child);
        if (chip && !chip->isRollingOut()) {
            chip->moveOut(0, -1, 0.1f);
            break;
        }
    }
    for (int i = 0; i < 8; ++i) {
        char file[64];
        std::snprintf(file, sizeof file, "minigames/sweep/chips/%d.png",
                      static_cast<int>(std::floor(randomFraction() * 7)));
        Sprite* coin = Sprite::create(file);
        if (!coin)
            continue;
        coin->setPosition(randomFraction() * 800, -300);
        addChild(coin, 5);
        const float delay = randomFraction();
        // The coins start at y = -300, so their peaks lie between 0 and 300 in the board's space.
        // They fall back to the start, out of which RemoveSelf takes them.
        const float height = 300 + 300 * randomFraction();
        const float duration = 1 + randomFraction();
        coin->runAction(Sequence::create({DelayTime::create(delay),
                                          JumpBy::create(duration, Vec2(0, 0), height, 1),
                                          RemoveSelf::create()}));
    }
}

void Board::setTouchEnabled(bool enabled) {
    touchEnabled = enabled;
    for (Node* child : boardImage->getChildren())
        if (auto* chip = dynamic_cast<Chip*>(child))
            chip->setEnabled(enabled);
}

}  // namespace sweep
