// Turn resolution of the 4096 puzzle: slide, merge each pair once, close the gaps, spawn, then
// accept the next swipe.
#include "minigames/puzzle4096/Board.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/core/Director.h"
#include "engine/input/Touch.h"
#include "minigames/puzzle4096/GameScene.h"
#include "minigames/puzzle4096/Player.h"

using namespace engine;

namespace puzzle4096 {

int Board::direction = 0;

namespace {

double unitRandom() {
    return static_cast<double>(lrand48()) / 2147483648.0;
}

bool onBoard(int x, int y) {
    return x >= 0 && x < Board::kSize && y >= 0 && y < Board::kSize;
}

}  // namespace

Board* Board::create(GameScene* scene, int) {
    return createWith<Board>([&](Board* b) { return b->init(scene); });
}

bool Board::init(GameScene* owner) {
    if (!Node::init())
        return false;
    scene = owner;
    setContentSize(Size(800, 1080));
    setAnchorPoint(Vec2(0.5f, 0.5f));
    boardSprite = Sprite::create("minigames/puzzle4096/game/board.png");
    if (!boardSprite)
        return false;
    boardSprite->setPosition(400, 500);
    addChild(boardSprite);
    acceptingInput = true;
    boardEnabled = true;
    return true;
}

void Board::onEnter() {
    Node::onEnter();
    Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, kTouchPriority, false);
}

void Board::onExit() {
    Director::getInstance()->getTouchDispatcher()->removeDelegate(
        static_cast<TargetedTouchDelegate*>(this));
    Node::onExit();
}

void Board::start() {
    acceptingInput = true;
    removeAllCells();
    generateNewCellAndEnable(0);
    generateNewCellAndEnable(0);
}

void Board::removeAllCells() {
    unschedule("checkHits");
    unschedule("enable");
    unschedule("spawn");
    boardSprite->removeAllChildren();
    cells.clear();
}

Cell* Board::getCell(int x, int y) const {
    for (Cell* cell : cells) {
        if (cell->position.x == x && cell->position.y == y)
            return cell;
    }
    return nullptr;
}

bool Board::full() const {
    if (cells.size() < static_cast<size_t>(kSize * kSize))
        return false;
    for (const Cell* cell : cells) {
        const Pair p = cell->position;
        for (const Cell* next : {getCell(p.x + 1, p.y), getCell(p.x, p.y + 1)}) {
            if (next && next->getValue() == cell->getValue())
                return false;
        }
    }
    return true;
}

void Board::enable(float) {
    acceptingInput = true;
    if (full() && scene)
        scene->endGame(true);
}

int Board::getNextValue() const {
    return unitRandom() > 0.9 ? 4 : 2;
}

std::vector<Pair> Board::getEmptyCells() const {
    std::vector<Pair> empty;
    for (int x = 0; x < kSize; ++x) {
        for (int y = 0; y < kSize; ++y) {
            if (isEmpty(x, y))
                empty.push_back(Pair{x, y});
        }
    }
    return empty;
}

Cell* Board::createCell(int x, int y, int value) {
    Cell* cell = Cell::create(Pair{x, y}, value);
    if (!cell)
        return nullptr;
    boardSprite->addChild(cell);
    cells.push_back(cell);
    return cell;
}

void Board::generateNewCellAndEnable(float) {
    std::vector<Pair> empty = getEmptyCells();
    if (empty.empty())
        return;
    for (size_t k = 1; k < empty.size(); ++k)
        std::swap(empty[k], empty[static_cast<size_t>(lrand48()) % (k + 1)]);
    createCell(empty[0].x, empty[0].y, getNextValue());
    scheduleOnce([this](float dt) { enable(dt); }, 0.1f, "enable");
}

void Board::moveCells(bool userMove) {
    acceptingInput = false;
    if (userMove) {
        somethingMoved = false;
        Player::playMove();
    }
    bool occupied[kSize][kSize] = {};
    for (const Cell* cell : cells) {
        if (onBoard(cell->position.x, cell->position.y))
            occupied[cell->position.x][cell->position.y] = true;
    }
    const Pair d = directions[static_cast<size_t>(direction)];
    for (Cell* cell : cells) {
        int n = 0;
        for (int x = cell->position.x + d.x, y = cell->position.y + d.y; onBoard(x, y);
             x += d.x, y += d.y) {
            if (!occupied[x][y])
                ++n;
        }
        if (n > 0) {
            cell->move(d.x, d.y, n);
            somethingMoved = true;
        }
    }
    if (!userMove) {
        generateNewCellAndEnable(0);
        return;
    }
    scheduleOnce([this](float dt) { checkHits(dt); }, somethingMoved ? 0.15f : 0.0f, "checkHits");
}

void Board::checkHits(float) {
    const int dir = direction;
    std::sort(cells.begin(), cells.end(),
              [dir](const Cell* a, const Cell* b) { return a->compare(b, dir); });
    for (Cell* cell : cells)
        cell->merged = false;
    const Pair d = directions[static_cast<size_t>(dir)];
    bool anyMerge = false;
    for (size_t i = 0; i < cells.size(); ++i) {
        Cell* cell = cells[i];
        if (cell->merged)
            continue;
        Cell* next = getCell(cell->position.x + d.x, cell->position.y + d.y);
        if (!next || next->merged || next->getValue() != cell->getValue())
            continue;
        next->nextValue();
        next->merged = true;
        cell->hit(d.x, d.y);
        cells.erase(cells.begin() + static_cast<std::ptrdiff_t>(i));
        --i;
        if (scene)
            scene->incScore(next->getValue());
        somethingMoved = true;
        anyMerge = true;
    }
    if (anyMerge) {
        Player::playHit();
        moveCells(false);
        return;
    }
    if (somethingMoved)
        scheduleOnce([this](float dt) { generateNewCellAndEnable(dt); }, 0.1f, "spawn");
    else
        scheduleOnce([this](float dt) { enable(dt); }, 0.1f, "enable");
}

bool Board::onTouchBegan(Touch*) {
    if (!acceptingInput || !getBoardEnabled())
        return false;
    swipeHandled = false;
    return true;
}

void Board::onTouchMoved(Touch* touch) {
    if (!acceptingInput || swipeHandled)
        return;
    const Vec2 delta = touch->getLocation() - touch->getStartLocation();
    if (std::hypot(delta.x, delta.y) < kSwipeDistance)
        return;
    swipeHandled = true;
    if (std::fabs(delta.x) > std::fabs(delta.y))
        direction = delta.x > 0 ? 0 : 1;
    else
        direction = delta.y > 0 ? 2 : 3;
    moveCells(true);
}

}  // namespace puzzle4096
