// Level reading, path finding and box pushing of Moving Boxes.
#include "minigames/movingboxes/Board.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <pugixml.hpp>
#include <vector>

#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/input/Touch.h"
#include "engine/services/TextureCache.h"
#include "game/progress/SoundPlayer.h"
#include "minigames/common/LevelFile.h"

using namespace engine;

namespace movingboxes {

namespace {

// Reads a level from XML into grids and sprites, then plays it from taps. A tap on a cell without
// a box calls trace, which fills the distance grid outward from the figure, and then run, which
// follows that grid back to build the walk. A tap on a box beside the figure pushes it. The cells
// of boxes and figure are worked out again from sprite positions on each handled tap, while walls
// and places change only on loading. checkPlaces decides whether the level is solved.
constexpr const char* kLevelsFile = "minigames/movingboxes/levels.xml";
constexpr int kManTag = 1;

}  // namespace

Board* Board::create(GameScene* owner) {
    return createWith<Board>([&](Board* b) { return b->init(owner); });
}

bool Board::init(GameScene* owner) {
    if (!Node::init())
        return false;
    scene = owner;
    enabled = true;
    setContentSize(Size(800, 1280));
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setPosition(400, 640);
    return true;
}

void Board::onEnter() {
    Node::onEnter();
    Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, 11, false);
}

void Board::onExit() {
    Director::getInstance()->getTouchDispatcher()->removeDelegate(
        static_cast<TargetedTouchDelegate*>(this));
    Node::onExit();
}

bool Board::loadLevel(int n) {
    const std::optional<std::string> xml = minigames::readLevelFile(kLevelsFile, "moving boxes");
    // Without the file the board is emptied all the same.
    return loadLevelFromXml(xml.value_or(std::string()), xml ? n : -1);
}

bool Board::loadLevelFromXml(const std::string& xml, int n) {
    solvedFlag = false;
    stopAllActions();
    removeAllChildren();
    // The children have just been removed, so the pointer must not outlive them. Null also tells
    // the other methods that there is no figure.
    man = nullptr;
    walls = {};
    places = {};
    boxCells = {};
    width = height = 0;
    // loadLevel passes -1 when the file cannot be read; the old level is already cleared by now.
    if (n < 0)
        return false;

    pugi::xml_document doc;
    if (!doc.load_buffer(xml.data(), xml.size())) {
        ENGINE_LOG_ERROR("moving boxes: the levels file is not well-formed XML");
        return false;
    }
    pugi::xml_node level;
    int index = 0;
    for (pugi::xml_node child : doc.child("LevelCollection").children()) {
        // Only elements are counted, so comments or text between levels do not shift the
        // numbering, which starts at 0.
        if (child.type() != pugi::node_element)
            continue;
        if (index++ == n) {
            level = child;
            break;
        }
    }
    if (!level) {
        ENGINE_LOG_ERROR("moving boxes: there is no level %d", n);
        return false;
    }
    const int w = level.attribute("Width").as_int(0);
    const int h = level.attribute("Height").as_int(0);
    // The grids hold at most 32 x 32 cells; a bigger level would write past them.
    if (w <= 0 || h <= 0 || w > kMaxSize || h > kMaxSize) {
        ENGINE_LOG_ERROR("moving boxes: level %d has an unusable size %d x %d", n, w, h);
        return false;
    }
    width = w;
    height = h;
    // Cells are square and as large as 780 across and 1000 down allow. A level 10 wide and 8 high
    // gets the smaller of 125 and 78, so 78.
    cellSize = std::min(1000.0f / static_cast<float>(height), 780.0f / static_cast<float>(width));
    // The origin is the middle of cell 0,0, hence the half cell; the rest centres the level in a
    // width of 800. Ten cells of 78 give 39 + 10 = 49.
    originX = cellSize / 2 + (800 - cellSize * static_cast<float>(width)) / 2;
    originY = 1000;

    int y = 0;
    for (pugi::xml_node row : level.children()) {
        if (row.type() != pugi::node_element)
            continue;
        if (y >= height)
            break;
        const std::string text = row.child_value();
        // A short row leaves its remaining cells as plain floor, and characters beyond the width
        // are ignored.
        for (int x = 0; x < width && x < static_cast<int>(text.size()); ++x) {
            switch (text[static_cast<size_t>(x)]) {
                case '#':
                    addCellSprite("minigames/movingboxes/stone.png", x, y, 0);
                    walls[x][y] = true;
                    break;
                case '$':
                    // The box is not entered in boxCells here: its tag lets findBoxes collect it
                    // after the loop. The highest z order keeps boxes and figure above the places,
                    // which are added at 0.
                    if (Sprite* box = addCellSprite("minigames/movingboxes/box.png", x, y, INT_MAX))
                        box->setTag(kBoxTag);
                    break;
                case '@':
                case '+':
                    if (man) {
                        ENGINE_LOG_WARN("moving boxes: level %d has a second figure at %d,%d", n, x,
                                        y);
                        break;
                    }
                    man = addCellSprite("minigames/movingboxes/man.png", x, y, INT_MAX);
                    if (man)
                        man->setTag(kManTag);
                    break;
                case '.':
                    addCellSprite("minigames/movingboxes/place.png", x, y, 0);
                    places[x][y] = true;
                    break;
                default:
                    break;
            }
        }
        ++y;
    }
    if (!man)
        ENGINE_LOG_WARN("moving boxes: level %d has no figure", n);
    // Both turn sprite positions back into cells, so they have to wait until the sprites are
    // placed.
    updateManPosition();
    findBoxes();
    return true;
}

Sprite* Board::addCellSprite(const char* file, int x, int y, int zOrder) {
    Sprite* sprite = Sprite::create(file);
    if (!sprite)
        return nullptr;
    // Scaling by the picture's own width makes it as wide as one cell whatever its size; a width
    // of zero is left alone to avoid dividing by it.
    const float own = sprite->getContentSize().width;
    if (own > 0)
        sprite->setScale(cellSize / own);
    sprite->setPosition(getChildPosition(x, y));
    addChild(sprite, zOrder);
    return sprite;
}

// Level rows count downward while y grows up the screen, so the row offset is subtracted.
Vec2 Board::getChildPosition(int x, int y) const {
    return Vec2(originX + cellSize * static_cast<float>(x),
                originY - cellSize * static_cast<float>(y));
}

// The reverse of getChildPosition, rounded to the nearest cell, so a sprite in mid-move belongs to
// the cell whose middle is closer. With cellSize 78 and originX 49, a sprite at x 150 gives 101 /
// 78 = 1.29, cell 1.
void Board::cellOf(const Node* node, int& x, int& y) const {
    x = static_cast<int>(std::lround((node->getPositionX() - originX) / cellSize));
    y = static_cast<int>(std::lround((originY - node->getPositionY()) / cellSize));
}

void Board::updateManPosition() {
    if (man)
        cellOf(man, manX, manY);
}

void Board::findBoxes() {
    // Starting from an empty grid frees the cells that boxes have left.
    boxCells = {};
    for (Node* child : getChildren()) {
        if (child->getTag() != kBoxTag)
            continue;
        int x = 0, y = 0;
        cellOf(child, x, y);
        if (inside(x, y))
            boxCells[x][y] = true;
    }
}

Sprite* Board::getBox(int x, int y) const {
    for (Node* child : getChildren()) {
        if (child->getTag() != kBoxTag)
            continue;
        int bx = 0, by = 0;
        cellOf(child, bx, by);
        if (bx == x && by == y)
            return dynamic_cast<Sprite*>(child);
    }
    return nullptr;
}

// Fills distance with step counts from the start, one ring per pass: -1 marks walls and boxes, -2
// free cells not reached yet. Pass i gives the unreached neighbours of cells holding i the value i
// + 1. Along an open row from cell 0 to cell 2, the first pass sets cell 1 to 1, the second sets
// cell 2 to 2, and the loop ends.
bool Board::trace(int fromX, int fromY, int toX, int toY) {
    if ((fromX == toX && fromY == toY) || !inside(fromX, fromY) || !inside(toX, toY))
        return false;
    for (int x = 0; x < width; ++x)
        for (int y = 0; y < height; ++y)
            distance[x][y] = walls[x][y] || boxCells[x][y] ? -1 : -2;
    distance[fromX][fromY] = 0;
    for (int i = 0; distance[toX][toY] < 0; ++i) {
        bool changed = false;
        for (int x = 0; x < width; ++x) {
            for (int y = 0; y < height; ++y) {
                if (distance[x][y] != i)
                    continue;
                for (int d = 0; d < 4; ++d) {
                    const int nx = x + dx[d], ny = y + dy[d];
                    if (inside(nx, ny) && distance[nx][ny] == -2) {
                        distance[nx][ny] = i + 1;
                        changed = true;
                    }
                }
            }
        }
        // A pass that reaches nothing new means the target cannot be reached; its value would stay
        // negative and the loop would never end.
        if (!changed)
            break;
    }
    return distance[toX][toY] > 0;
}

// Path steps change one axis at a time, so the order of the tests does not matter for them. A step
// to the right, or no step at all, gives 0.
float Board::facing(const Vec2& from, const Vec2& to) {
    if (to.x < from.x)
        return 180;
    if (to.y < from.y)
        return 90;  // down the screen
    if (to.y > from.y)
        return 270;
    return 0;
}

// Relies on trace having just filled distance for this target. From the tapped cell it keeps
// moving to a neighbour one step closer until it meets the 0 of the start, so a target at distance
// 3 collects the cells at 3, 2 and 1. The list is then reversed, and the figure's own cell is not
// in it.
void Board::run(int x, int y) {
    if (!man || !inside(x, y))
        return;
    std::vector<std::pair<int, int>> path;
    int cx = x, cy = y;
    while (distance[cx][cy] > 0) {
        path.emplace_back(cx, cy);
        const int a = distance[cx][cy];
        bool stepped = false;
        for (int d = 0; d < 4 && !stepped; ++d) {
            const int nx = cx + dx[d], ny = cy + dy[d];
            if (inside(nx, ny) && distance[nx][ny] == a - 1) {
                cx = nx;
                cy = ny;
                stepped = true;
            }
        }
        if (!stepped)
            break;
    }
    std::reverse(path.begin(), path.end());
    if (path.empty())
        return;
    // A new tap replaces the walk under way; otherwise two sequences would move the sprite at
    // once.
    man->stopAllActions();
    std::vector<FiniteTimeAction*> steps;
    // From the cell it stands on, not from where a cut-short walk left the sprite.
    Vec2 from = getChildPosition(manX, manY);
    for (const auto& [nx, ny] : path) {
        const Vec2 to = getChildPosition(nx, ny);
        steps.push_back(
            Spawn::create({RotateTo::create(0.1f, facing(from, to)), MoveTo::create(0.2f, to)}));
        // Keeps manX and manY in step with the walk after each cell, not just at its end.
        steps.push_back(CallFunc::create([this] { updateManPosition(); }));
        from = to;
    }
    man->runAction(Sequence::create(steps));
}

// Box and figure slide together, the figure into the cell the box leaves. With the figure at 2,3
// and a step of 1,0, the box goes from 3,3 to 4,3 and the figure to 3,3. The caller must have
// checked that the far cell is inside the level and free.
void Board::push(Sprite* box, int stepX, int stepY) {
    const int bx = manX + stepX, by = manY + stepY;
    box->runAction(Sequence::create({MoveTo::create(0.2f, getChildPosition(bx + stepX, by + stepY)),
                                     CallFunc::create([this] { checkPlaces(); })}));
    man->runAction(Spawn::create(
        {MoveTo::create(0.2f, getChildPosition(bx, by)),
         RotateTo::create(0.1f, facing(getChildPosition(manX, manY), getChildPosition(bx, by)))}));
    // The grid takes the box's new cell at once, though the sprite needs 0.2 seconds to get there.
    boxCells[bx][by] = false;
    boxCells[bx + stepX][by + stepY] = true;
    // A box on its way is on no place: the board is judged again when it lands.
    solvedFlag = false;
    SoundPlayer::playStep();
}

bool Board::onTouchBegan(Touch* touch) {
    if (!enabled)
        return false;
    const Vec2 loc = convertTouchToNodeSpace(touch);
    // Sprites sit on cell middles, so half a cell is added before rounding down. With cellSize 78
    // and originX 49, cell 0 runs from x 10 up to 88. A plain cast would turn a touch at x 5 into
    // cell 0; floor gives -1, which inside refuses.
    const int x = static_cast<int>(std::floor((loc.x - originX + cellSize / 2) / cellSize));
    const int y = static_cast<int>(std::floor((originY - loc.y + cellSize / 2) / cellSize));
    // A walk may still be running, and both the path search and the push test below start from
    // these cells.
    updateManPosition();
    findBoxes();
    if (!inside(x, y) || !man)
        return true;
    if (!boxCells[x][y]) {
        // Tapping a wall, an unreachable cell or the figure's own cell makes trace fail.
        if (trace(manX, manY, x, y)) {
            run(x, y);
            SoundPlayer::playStep();
        } else {
            SoundPlayer::playFailTouch();
        }
        return true;
    }
    const int stepX = x - manX, stepY = y - manY;
    // The box must be exactly one cell away in a straight line: a diagonal neighbour adds up to 2.
    if (std::abs(stepX) + std::abs(stepY) != 1)
        return false;
    // The far cell must also lie inside the level: a box is never pushed off the grid.
    const int farX = x + stepX, farY = y + stepY;
    if (!inside(farX, farY) || walls[farX][farY] || boxCells[farX][farY])
        return false;
    Sprite* box = getBox(x, y);
    // No push while the figure is still moving, since push counts from manX and manY and its
    // actions would run alongside the earlier ones.
    if (!box || man->getNumberOfRunningActions() > 0)
        return false;
    push(box, stepX, stepY);
    return true;
}

void Board::checkPlaces() {
    TextureCache* cache = TextureCache::getInstance();
    Texture2D* placedTexture = cache->addImage("minigames/movingboxes/box-placed.png");
    // Each box can only turn this false, so a board without boxes counts as solved.
    bool all = true;
    for (Node* child : getChildren()) {
        if (child->getTag() != kBoxTag)
            continue;
        auto* box = dynamic_cast<Sprite*>(child);
        if (!box)
            continue;
        int x = 0, y = 0;
        cellOf(box, x, y);
        const bool onPlace = isPlace(x, y);
        all = all && onPlace;
        // The texture itself remembers the result of the last check, so picture and sound change
        // only when that differs. A box pushed from one place straight onto another keeps its
        // picture and makes no sound.
        const bool wasPlaced = placedTexture && box->getTexture() == placedTexture;
        if (onPlace == wasPlaced)
            continue;
        box->setTexture(onPlace ? "minigames/movingboxes/box-placed.png"
                                : "minigames/movingboxes/box.png");
        if (onPlace)
            SoundPlayer::playGoodTouch();
    }
    solvedFlag = all;
}

}  // namespace movingboxes
