// The thief board's rules: the cell graph, the breadth-first runs of the thieves, teleports,
// bags of money and the player's roadblocks.
#include "minigames/catchathief/Board.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "engine/actions/ActionInterval.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/input/Touch.h"
#include "game/progress/SoundPlayer.h"
#include "minigames/catchathief/GameScene.h"
#include "minigames/common/LevelFile.h"

using namespace engine;

namespace catchathief {

namespace {

// Plays a turn-based chase on a staggered grid of cells. loadLevel() fills the cells from one line
// of the puzzle file; each accepted tap then goes through playCell(), which puts down a roadblock
// and lets every thief take one step along the route trace() finds. trace() leaves its step counts
// in the shared `distance` array, and makeThiefMove() must read them before the next trace
// overwrites them. `cells` holds one shape per cell and `thieves` lists the thieves separately,
// because a thief on a hole or a teleport exit is in the list but not in `cells`.
double random01() {
    return static_cast<double>(lrand48()) / 2147483648.0;
}

std::string_view trim(std::string_view s) {
    const char* space = " \t\r\n";
    const size_t first = s.find_first_not_of(space);
    if (first == std::string_view::npos)
        return {};
    return s.substr(first, s.find_last_not_of(space) - first + 1);
}

// The whole trimmed text must be a number: "12x" and an empty field fail. `out` may already have
// been changed when this returns false.
bool parseInt(std::string_view s, int& out) {
    s = trim(s);
    const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), out);
    return error == std::errc() && end == s.data() + s.size() && !s.empty();
}

}  // namespace

Board* Board::create(GameScene* scene) {
    return createWith<Board>([&](Board* b) { return b->init(scene); });
}

bool Board::init(GameScene* owner) {
    if (!Node::init())
        return false;
    scene = owner;
    setContentSize(Size(800, 1280));
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setPosition(400, 640);
    boardImage = Sprite::create("minigames/catchathief/board.png");
    if (!boardImage)
        return false;
    boardImage->setAnchorPoint(Vec2(0, 0));
    boardImage->setPosition(30, 350);
    addChild(boardImage);
    buildGraph();
    return true;
}

// Rows hold 9 and 8 cells in turn, 17 to a pair, and cell / 17 skips the missing ninth place of
// each short row. Cell 16 gives k = 16, row 1, column 7; cell 17 gives k = 18, row 2, column 0.
// Odd rows sit 40 to the right. The result is in the board image's coordinates.
Vec2 Board::getCellPosition(int cell) {
    const int k = cell + cell / 17;
    const int row = k / 9, column = k % 9;
    return Vec2(60.0f + 78.0f * column + 40.0f * (row % 2), 50.0f + 77.0f * row);
}

void Board::buildGraph() {
    for (int c = 0; c < kCells; ++c)
        makeEdges(c);
}

void Board::makeEdges(int cell) {
    std::vector<int>& list = neighbours[static_cast<size_t>(cell)];
    list.clear();
    const Vec2 p = getCellPosition(cell);
    // Left and right in the row, then the touching cells above (c + 8, c + 9) and below.
    for (int other : {cell - 1, cell + 1, cell + 8, cell + 9, cell - 8, cell - 9}) {
        if (other < 0 || other >= kCells)
            continue;
        const Vec2 q = getCellPosition(other);
        const float dx = std::fabs(p.x - q.x), dy = std::fabs(p.y - q.y);
        // The distance test drops candidates that are close in number only: cell 8 ends row 0 and
        // cell 9 starts row 1, 584 apart in x. Touching cells in adjacent rows differ by 38 or 40
        // in x. Exact comparison works because the coordinates are whole numbers.
        if ((dy == 0 && dx == 78) || (dy == 77 && dx <= 40))
            list.push_back(other);
    }
}

// A cell off the board gets the list of the nearest valid number, so -1 answers for cell 0.
const std::vector<int>& Board::getNeighbours(int cell) const {
    return neighbours[static_cast<size_t>(std::clamp(cell, 0, kCells - 1))];
}

Shape* Board::getShape(int cell) const {
    return cell >= 0 && cell < kCells ? cells[static_cast<size_t>(cell)] : nullptr;
}

// Asks the list and not `cells`, so it also finds a thief standing on a hole or a teleport exit.
bool Board::isThief(int cell) const {
    return std::any_of(thieves.begin(), thieves.end(),
                       [cell](const Shape* t) { return t->cell == cell; });
}

void Board::removeShape(int cell) {
    Shape* old = cells[static_cast<size_t>(cell)];
    if (!old)
        return;
    // The slot and the thief list let go of the shape before its parent does, so neither is left
    // pointing at a removed shape.
    cells[static_cast<size_t>(cell)] = nullptr;
    thieves.erase(std::remove(thieves.begin(), thieves.end(), old), thieves.end());
    old->removeFromParent();
}

Shape* Board::addShape(int type, int cell, int partner) {
    if (cell < 0 || cell >= kCells) {
        ENGINE_LOG_WARN("catchathief: cell %d is off the board", cell);
        return nullptr;
    }
    // Whatever was in the cell goes first, so a cell named twice in a level keeps the later shape,
    // and a failed create leaves it empty.
    removeShape(cell);
    Shape* shape = Shape::create(this, type, cell, partner);
    if (!shape)
        return nullptr;
    shape->setPosition(getCellPosition(cell));
    if (shape->isThief()) {
        shape->setAnchorPoint(Vec2(0.4f, 0.1f));
        // The largest int as the drawing order keeps thieves above the other shapes.
        boardImage->addChild(shape, 2147483647);
        thieves.push_back(shape);
    } else {
        boardImage->addChild(shape);
    }
    cells[static_cast<size_t>(cell)] = shape;
    return shape;
}

std::string Board::levelLine(int n) const {
    const std::optional<std::string> text = minigames::readLevelFile(kPuzzlesFile, "catchathief");
    return text ? minigames::levelLine(*text, n).value_or(std::string()) : std::string();
}

void Board::clear() {
    for (int c = 0; c < kCells; ++c)
        removeShape(c);
    // The loop above removed the shapes held in `cells`; the thieves left here stand on a hole or
    // a teleport exit.
    for (Shape* thief : thieves)
        thief->removeFromParent();
    thieves.clear();
    cells.fill(nullptr);
    isSolved = false;
}

// The line is a level number followed by "cell,type" fields parted by spaces: "7 12,3" puts a
// shape of type 3 in cell 12. A bad field is logged and skipped, and the rest still load. The old
// board is cleared first, so a failed load does not bring it back.
bool Board::loadLevel(int n) {
    level = n;
    clear();

    const std::string line = n >= 0 ? levelLine(n) : std::string();
    std::string_view rest = line;
    bool first = true;
    while (!rest.empty()) {
        const size_t space = rest.find(' ');
        const std::string_view field = trim(rest.substr(0, space));
        rest = space == std::string_view::npos ? std::string_view() : rest.substr(space + 1);
        if (field.empty())
            continue;
        if (first) {
            first = false;  // the level's own number, of no use to the play
            continue;
        }
        const size_t comma = field.find(',');
        int cell = -1, type = 0;
        if (comma == std::string_view::npos || !parseInt(field.substr(0, comma), cell) ||
            !parseInt(field.substr(comma + 1), type) || cell < 0 || cell >= kCells) {
            ENGINE_LOG_WARN("catchathief: level %d: bad field '%.*s'", n,
                            static_cast<int>(field.size()), field.data());
            continue;
        }
        addShape(type, cell);
    }
    if (thieves.empty()) {
        // Nothing to catch: a missing level must not hand out the award on the first tap.
        ENGINE_LOG_ERROR("catchathief: level %d has no thief", n);
        setEnabled(false);
        return false;
    }
    // The first six levels of each 300 get no extras: 305 % 300 = 5 goes without, 306 % 300 = 6
    // has them.
    if (n % 300 > 5)
        addPandoraShapes();
    return true;
}

void Board::addPandoraShapes() {
    // random01() stays below 1, so this gives 1 to 4 tries; 0.5 gives 1 + 2 = 3. A try that lands
    // on a star, hole or thief is dropped, so fewer shapes may appear.
    const int count = 1 + static_cast<int>(random01() * 4);
    for (int i = 0; i < count; ++i) {
        const int cell = static_cast<int>(random01() * kCells);
        const Shape* there = cells[static_cast<size_t>(cell)];
        if (!there || (!there->isStar() && !there->isHole() && !isThief(cell)))
            addShape(Shape::kPandora, cell);
    }
    if (level % 10 == 8)
        addTeleport();
}

// Turns two holes into a linked pair of teleports: the one nearest the first thief and the
// highest-numbered other one. At least four holes are required, so two or more remain as exits.
// Nothing changes if that thief cannot reach a hole.
void Board::addTeleport() {
    std::vector<int> holes;
    for (int c = 0; c < kCells; ++c)
        if (cells[static_cast<size_t>(c)] && cells[static_cast<size_t>(c)]->isHole())
            holes.push_back(c);
    if (holes.size() <= 3 || thieves.empty())
        return;
    std::array<int, kCells> d{};
    const int a = trace(d, thieves.front()->cell, false);
    int b = -1;
    for (int c : holes)
        if (c != a)
            b = c;
    if (a < 0 || b < 0)
        return;
    addShape(Shape::kTeleport, a, b);
    addShape(Shape::kTeleport, b, a);
}

// Breadth-first search from `from`, returning the nearest goal or -1. In `d`, -1 is blocked, -2
// not reached, and other values are steps from the start. Without teleports the goals are holes
// and teleports block the way; with them, the goals are teleports whose partner can reach a hole
// on foot.
int Board::trace(std::array<int, kCells>& d, int from, bool viaTeleports) const {
    if (from < 0 || from >= kCells)
        return -1;
    for (int c = 0; c < kCells; ++c) {
        const Shape* s = cells[static_cast<size_t>(c)];
        const bool blocked =
            (s && (s->isStar() || s->isTeleportDone() || (!viaTeleports && s->isTeleport()))) ||
            isThief(c);
        d[static_cast<size_t>(c)] = blocked ? -1 : -2;
    }
    // Set after the marking loop, which has just blocked the start cell itself, since a thief or a
    // teleport stands there.
    d[static_cast<size_t>(from)] = 0;
    std::vector<std::pair<int, int>> candidates;  // (distance, cell)
    std::vector<int> layer{from};
    for (int step = 1; !layer.empty(); ++step) {
        std::vector<int> next;
        for (int c : layer) {
            for (int n : neighbours[static_cast<size_t>(c)]) {
                if (d[static_cast<size_t>(n)] != -2)
                    continue;
                d[static_cast<size_t>(n)] = step;
                next.push_back(n);
                const Shape* s = cells[static_cast<size_t>(n)];
                if (!s)
                    continue;
                if (viaTeleports && s->isTeleport()) {
                    // The inner search has its own array, so the outer distances survive, and it
                    // passes false, so it goes no deeper.
                    std::array<int, kCells> beyond{};
                    if (trace(beyond, s->partner, false) >= 0)
                        candidates.emplace_back(step, n);
                } else if (!viaTeleports && s->isHole()) {
                    candidates.emplace_back(step, n);
                }
            }
        }
        layer = std::move(next);
    }
    if (candidates.empty())
        return -1;
    // Pairs compare by distance, then by cell: of (3, 40) and (3, 12), cell 12 is returned.
    return std::min_element(candidates.begin(), candidates.end())->second;
}

// Walks back from the target, one distance lower each time, to the cell at distance 1, and moves
// the thief there. `distance` must still hold the trace made for this thief. With a target 3 steps
// away, the walk visits a cell at 2 and stops at 1.
void Board::makeThiefMove(Shape* thief, int target) {
    int step = target;
    while (distance[static_cast<size_t>(step)] > 1) {
        int back = -1;
        for (int n : neighbours[static_cast<size_t>(step)])
            if (distance[static_cast<size_t>(n)] == distance[static_cast<size_t>(step)] - 1)
                back = n;
        if (back < 0)
            return;
        step = back;
    }
    const int from = thief->cell;
    // After a teleport the slot holds the used teleport and not the thief, and must keep it.
    if (cells[static_cast<size_t>(from)] == thief)
        cells[static_cast<size_t>(from)] = nullptr;
    thief->cell = step;
    const Vec2 to = getCellPosition(step);
    thief->runAction(MoveTo::create(0.15f, to));

    Shape* there = cells[static_cast<size_t>(step)];
    if (there && there->isHole()) {
        if (scene)
            scene->levelFailed();
        thief->animateThiefWin();
        return;
    }
    if (there && there->isPandora()) {
        if (scene)
            scene->incCoins(-100, boardImage->convertToWorldSpace(to));
        cells[static_cast<size_t>(step)] = nullptr;
        there->removeFromParent();
        there = nullptr;
    }
    if (there && there->isTeleport()) {
        const int exit = there->partner;
        Shape* far = getShape(exit);
        // Both ends become used, which trace() treats as blocked, so a pair carries one thief
        // once.
        there->setType(Shape::kTeleportDone);
        if (far)
            far->setType(Shape::kTeleportDone);
        // The rules put the thief at the exit at once; only the picture lags. The 0.25 s delay
        // outlasts the 0.15 s step started above, so the thief arrives before it shrinks.
        thief->cell = exit;
        thief->runAction(Sequence::create({DelayTime::create(0.25f), ScaleTo::create(0.15f, 0.0f),
                                           MoveTo::create(0.15f, getCellPosition(exit)),
                                           ScaleTo::create(0.15f, 1.0f)}));
        return;
    }
    cells[static_cast<size_t>(step)] = thief;
}

int Board::cellAt(const Vec2& local) const {
    for (int c = 0; c < kCells; ++c) {
        const Vec2 p = getCellPosition(c);
        // The 80-wide squares overlap slightly because centres are 78 apart in a row: x = 99 in
        // row 0 fits cells 0 and 1, and the lower number wins. A thief's cell is passed over, so
        // such a tap can fall to its neighbour.
        if (std::fabs(local.x - p.x) <= 40 && std::fabs(local.y - p.y) <= 40 && !isThief(c))
            return c;
    }
    return -1;
}

// Plays one turn and returns whether the tap counted. The roadblock goes down before the thieves
// look for a route, so they already react to it. Only an empty cell or a Pandora shape accepts
// one; other shapes refuse the tap and no thief moves.
bool Board::playCell(int cell, const Vec2& scenePoint) {
    if (cell < 0 || cell >= kCells || isThief(cell))
        return false;
    const Shape* there = cells[static_cast<size_t>(cell)];
    if (there && there->isPandora()) {
        if (scene)
            scene->incCoins(100, scenePoint);
        addShape(Shape::kStar, cell);
    } else if (there) {
        return false;
    } else {
        addShape(Shape::kStar, cell);
        SoundPlayer::playBulk();
    }
    bool moved = false;
    // A copy: an escape ends the level but the other thieves still take their step.
    const std::vector<Shape*> running = thieves;
    for (Shape* thief : running) {
        // Each thief is traced after the earlier ones have moved, so it sees their new cells as
        // blocked. Teleports are tried only when no hole can be reached on foot.
        int target = trace(distance, thief->cell, false);
        if (target < 0)
            target = trace(distance, thief->cell, true);
        if (target < 0) {
            thief->animateThiefLose();
        } else {
            makeThiefMove(thief, target);
            moved = true;
        }
    }
    // The level is solved only when no thief had a route in this same turn; one that is stuck may
    // get a way out later, when another thief moves.
    if (!moved)
        isSolved = true;
    return true;
}

bool Board::onTouchBegan(Touch* touch) {
    if (!enabled || !touch)
        return false;
    // The cell is looked up in the board image's space, where getCellPosition() places things,
    // while playCell() gets the point in the scene's space for the coins.
    const int cell = cellAt(boardImage->convertTouchToNodeSpace(touch));
    if (cell >= 0)
        playCell(cell, scene->convertTouchToNodeSpace(touch));
    return false;
}

void Board::onEnter() {
    Node::onEnter();
    Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, kTouchPriority, false);
}

void Board::onExit() {
    // Pairs with the registration in onEnter(), so the board listens for touches only while it is
    // on the stage.
    Director::getInstance()->getTouchDispatcher()->removeDelegate(
        static_cast<TargetedTouchDelegate*>(this));
    Node::onExit();
}

}  // namespace catchathief
