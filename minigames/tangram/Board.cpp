// Figures, snapping and the solved check of the tangram.
#include "minigames/tangram/Board.h"

#include <box2d/b2_polygon_shape.h>
#include <cjson/cJSON.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <limits>

#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "game/progress/SoundPlayer.h"
#include "minigames/BaseMiniGameScene.h"
#include "minigames/common/LevelFile.h"
#include "minigames/tangram/Geometry.h"
#include "minigames/tangram/Item.h"

using namespace engine;

namespace tangram {

// Builds a tangram figure from the level file and judges whether the loose pieces cover it.
// loadLevel places the pieces as figure 0 has them and the outlines as figure n has them, then
// derives from the outlines the corner points that connect snaps to and the grown polygons that
// checkSolved tests against. Touches are passed to rotatingItem or movingItem, whichever is set. A
// piece that was dragged snaps on release, and the figure is judged once it has come to rest.
int Board::zOrder = 2;

namespace {

constexpr float kOutlineScale = 1.515f;
// Targets are grown so that a piece lying on its outline with a small error still has its corners
// inside.
constexpr float kTargetGrowth = 1.1f;
// Pieces are shrunk for the overlap test, since neighbours in a finished figure share edges and
// corners.
constexpr float kOverlapShrink = 0.95f;
constexpr float kMainWidth = 600;
constexpr float kMainHeight = 1024;

struct JsonDeleter {
    void operator()(cJSON* json) const { cJSON_Delete(json); }
};
using Json = std::unique_ptr<cJSON, JsonDeleter>;

// Reads and parses the file anew on each call. Items taken from the tree belong to it, so the
// returned pointer has to outlive them. The result is null if the file or its \"tangrams\" array
// is missing.
Json readFigures() {
    const std::optional<std::string> text =
        minigames::readLevelFile(Board::kFiguresFile, "tangram");
    if (!text)
        return nullptr;
    Json root(cJSON_Parse(text->c_str()));
    if (!root || !cJSON_IsObject(root.get()) ||
        !cJSON_IsArray(cJSON_GetObjectItem(root.get(), "tangrams"))) {
        ENGINE_LOG_ERROR("tangram: %s has no \"tangrams\" array", Board::kFiguresFile);
        return nullptr;
    }
    return root;
}

// [[px, py], steps, flip]
bool readPiece(const cJSON* entry, int type, TangramItem& out) {
    if (!cJSON_IsArray(entry) || cJSON_GetArraySize(entry) < 3)
        return false;
    const cJSON* point = cJSON_GetArrayItem(entry, 0);
    const cJSON* steps = cJSON_GetArrayItem(entry, 1);
    const cJSON* flip = cJSON_GetArrayItem(entry, 2);
    if (!cJSON_IsArray(point) || cJSON_GetArraySize(point) < 2 || !cJSON_IsNumber(steps) ||
        !cJSON_IsNumber(flip))
        return false;
    const cJSON* px = cJSON_GetArrayItem(point, 0);
    const cJSON* py = cJSON_GetArrayItem(point, 1);
    // The finiteness test is separate because a NaN would pass the size comparison, which is false
    // for it.
    if (!cJSON_IsNumber(px) || !cJSON_IsNumber(py) || !std::isfinite(px->valuedouble) ||
        !std::isfinite(py->valuedouble) || std::fabs(px->valuedouble) > 1e5 ||
        std::fabs(py->valuedouble) > 1e5 || std::abs(steps->valueint) > 1000)
        return false;
    // Coordinates are enlarged by 1.5 and y is turned upside down: (200, 100) in the file becomes
    // (300, 850).
    out.x = static_cast<float>(px->valuedouble * 1.5);
    out.y = static_cast<float>(1000 - py->valuedouble * 1.5);
    // One step is 15 degrees, so 3 steps make 45.
    out.angle = steps->valueint * 15;
    out.flip = flip->valueint != 0;
    out.type = type;
    return true;
}

}  // namespace

Board* Board::create(GameScene* scene) {
    return createWith<Board>([&](Board* b) { return b->init(scene); });
}

// Defined here, where Box2D's polygon type is complete, as deleting the shapes in targetShapes
// requires.
Board::~Board() = default;

bool Board::init(GameScene* owner) {
    if (!Node::init())
        return false;
    scene = owner;
    setContentSize(Size(800, 1280));
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setPosition(400, 640);
    Sprite* corner = Sprite::create("minigames/tangram/corner.png");
    if (!corner)
        return false;
    corner->setAnchorPoint(Vec2(0, 0));
    corner->setPosition(0, 0);
    corner->setScale(1.29f);
    addChild(corner);
    container = Node::create();
    container->setPosition(640, 400);
    addChild(container, 1);
    enabled = true;
    return true;
}

void Board::onEnter() {
    Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, kTouchPriority, false);
    Node::onEnter();
}

void Board::onExit() {
    Director::getInstance()->getTouchDispatcher()->removeDelegate(this);
    Node::onExit();
}

// All or nothing: one malformed piece gives an empty list, so callers need to test just for that.
// A piece's place in the array is its type. An index past the end yields a null item, which the
// array test refuses like a malformed figure.
std::vector<TangramItem> Board::parseLevel(int n) {
    Json root = readFigures();
    if (!root)
        return {};
    const cJSON* figures = cJSON_GetObjectItem(root.get(), "tangrams");
    const cJSON* figure = n >= 0 ? cJSON_GetArrayItem(figures, n) : nullptr;
    if (!cJSON_IsArray(figure) || cJSON_GetArraySize(figure) < kPieceCount) {
        ENGINE_LOG_ERROR("tangram: no figure %d in %s", n, kFiguresFile);
        return {};
    }
    std::vector<TangramItem> pieces(kPieceCount);
    for (int type = 0; type < kPieceCount; ++type) {
        if (!readPiece(cJSON_GetArrayItem(figure, type), type, pieces[type])) {
            ENGINE_LOG_ERROR("tangram: figure %d: piece %d is malformed", n, type);
            return {};
        }
    }
    return pieces;
}

int Board::figureCount() {
    Json root = readFigures();
    return root ? cJSON_GetArraySize(cJSON_GetObjectItem(root.get(), "tangrams")) : 0;
}

void Board::clearFigure() {
    container->removeAllChildren();
    // These lists hold plain pointers to the container's children, so they must be emptied
    // together with it. The same goes for movingItem and rotatingItem.
    items.clear();
    outlines.clear();
    targetAnchors.clear();
    targetShapes.clear();
    movingItem = nullptr;
    rotatingItem = nullptr;
    fineRotation = false;
    isSolved = false;
}

Vec2 Board::layoutSpace(const Vec2& inContainer) const {
    // The figure is measured on the scene as it stands while it is being built, shrunk onto the
    // main game's design space; a figure reloaded later is measured the same way, so it lands
    // where a fresh scene puts it.
    const Vec2 inLayer =
        getNodeToParentTransform().apply(container->getNodeToParentTransform().apply(inContainer));
    return Vec2(inLayer.x * kMainWidth / BaseMiniGameScene::kWidth,
                inLayer.y * kMainHeight / BaseMiniGameScene::kHeight);
}

bool Board::loadLevel(int n) {
    level = n;
    clearFigure();
    // Figure 0 gives the loose pieces their starting places, whichever level is played. Both
    // figures are read before a node is made, so unreadable data leaves the board empty.
    const std::vector<TangramItem> start = parseLevel(0);
    const std::vector<TangramItem> figure = parseLevel(n);
    if (start.empty() || figure.empty())
        return false;

    for (const TangramItem& t : start) {
        Item* item = Item::create(this, t);
        if (!item)
            return false;
        item->setScale(kPieceScale);
        item->setTag(t.type);
        items.push_back(item);
        container->addChild(item, 1);
    }

    // Started at the opposite extremes so that the first corner replaces them.
    float minX = std::numeric_limits<float>::max(), minY = minX;
    float maxX = std::numeric_limits<float>::lowest(), maxY = maxX;
    for (const TangramItem& t : figure) {
        char file[64];
        std::snprintf(file, sizeof file, "minigames/tangram/items/cp/%d.png", t.type);
        Sprite* outline = Sprite::create(file);
        if (!outline)
            return false;
        outline->setPosition(t.x, t.y);
        outline->setRotation(static_cast<float>(t.angle));
        outline->setFlippedY(t.flip);
        outline->setAnchorPoint(getCentroid(outline, t.type));
        outline->setScale(kOutlineScale);
        outline->setTag(t.type);
        container->addChild(outline, 0);
        outlines.push_back(outline);
        // A single piece at an angle such as 30 degrees is enough to turn this on; 45 and 90 leave
        // it off.
        if (t.angle % 45 != 0)
            fineRotation = true;
        const Rect box = outline->getBoundingBox();
        // All four corners are converted because a rotation on the way can make a different corner
        // the lowest or leftmost.
        for (const Vec2& p :
             {Vec2(box.getMinX(), box.getMinY()), Vec2(box.getMaxX(), box.getMaxY()),
              Vec2(box.getMinX(), box.getMaxY()), Vec2(box.getMaxX(), box.getMinY())}) {
            const Vec2 w = layoutSpace(p);
            minX = std::min(minX, w.x);
            minY = std::min(minY, w.y);
            maxX = std::max(maxX, w.x);
            maxY = std::max(maxY, w.y);
        }
    }
    const float hw = std::floor((maxX - minX) / 2), hh = std::floor((maxY - minY) / 2);
    // The outlines move by one common shift, so the figure keeps its shape. With minX = 50 and
    // maxX = 351, hw is 150 and x changes by -50 + 100 - 150 = -100.
    for (Sprite* outline : outlines) {
        const Vec2 p = outline->getPosition();
        outline->setPosition(p.x - minX + 100 - hw, p.y - minY + 550 - hh);
    }
    // A second pass, since the corners and polygons have to be taken from the outlines' final
    // positions. Computed before the shift, they would lie beside the figure on screen.
    for (Sprite* outline : outlines) {
        for (const Vec2& corner : getAnchorsBySpriteWithTag(outline))
            targetAnchors.push_back(corner);
        const std::vector<Vec2> grown = getAnchorsBySpriteWithTagAndScale(outline, kTargetGrowth);
        std::vector<b2Vec2> points;
        for (const Vec2& p : grown)
            points.push_back(b2Vec2(p.x, p.y));
        auto shape = std::make_unique<b2PolygonShape>();
        // Set builds the convex hull of the points, so the order of the corners does not matter,
        // but a concave piece would be filled out.
        shape->Set(points.data(), static_cast<int32>(points.size()));
        targetShapes.push_back(std::move(shape));
    }
    return true;
}

bool Board::insideTarget(const Vec2& p) const {
    // The shapes are already in the container's coordinates, so they are tested without a further
    // transform.
    b2Transform identity;
    identity.Set(b2Vec2(0, 0), 0);
    for (const auto& shape : targetShapes)
        if (shape->TestPoint(identity, b2Vec2(p.x, p.y)))
            return true;
    return false;
}

// Looks for the closest pair of one corner of this piece and one corner of an outline or another
// piece, then slides the whole piece by their difference. An own corner at (100, 100) and a
// candidate at (106, 108) are 10 apart and give the shift (6, 8). The piece's own corners are left
// out of the candidates; at distance 0 they would win and nothing would snap.
void Board::connect(Item* item) {
    if (!item)
        return;
    std::vector<Vec2> candidates = targetAnchors;
    for (Item* other : items)
        if (other != item)
            for (const Vec2& c : getAnchorsBySpriteWithTag(other))
                candidates.push_back(c);
    int best = INT_MAX;
    Vec2 shift;
    for (const Vec2& own : getAnchorsBySpriteWithTag(item)) {
        for (const Vec2& candidate : candidates) {
            const float d = own.distance(candidate);
            if (d < static_cast<float>(best)) {
                best = static_cast<int>(d);
                shift = candidate - own;
            }
        }
    }
    if (best < kSnapDistance) {
        SoundPlayer::playBulk();
        // checkSolved reads the pieces' current positions, so it has to wait for the slide to end.
        // Without a snap the piece is already at rest and is judged at once.
        item->runAction(Sequence::create(
            {MoveBy::create(0.1f, shift), CallFunc::create([this] { checkSolved(); })}));
    } else {
        checkSolved();
    }
}

void Board::connectMovingItem() {
    connect(movingItem);
}

void Board::connectRotatinItem(Item* item) {
    connect(item);
}

// Pieces are not matched to outlines by type: an arrangement counts when the position and corners
// of each piece lie in some grown target and no overlap is found. A board whose figure failed to
// load has no targets and stays unsolved.
void Board::checkSolved() {
    isSolved = false;
    if (items.size() != static_cast<size_t>(kPieceCount) || targetShapes.empty())
        return;
    for (Item* item : items) {
        if (!insideTarget(item->getPosition()))
            return;
        for (const Vec2& corner : getAnchorsBySpriteWithTag(item))
            if (!insideTarget(corner))
                return;
    }
    for (size_t j = 0; j < items.size(); ++j) {
        const std::vector<Vec2> polygon = getAnchorsBySpriteWithTag(items[j]);
        // Starting at j + 1 takes each pair once, testing the shrunken corners of the later piece
        // against the full polygon of the earlier one.
        for (size_t l = j + 1; l < items.size(); ++l)
            for (const Vec2& corner : getAnchorsBySpriteWithTagAndScale(items[l], kOverlapShrink))
                if (polygonContains(polygon, corner))
                    return;
    }
    isSolved = true;
}

bool Board::onTouchBegan(Touch*) {
    if (!enabled)
        return false;
    // Lets onTouchMoved bring the piece to the front once per drag instead of on every movement.
    firstMove = true;
    return true;
}

void Board::onTouchMoved(Touch* touch) {
    // A piece on the move leaves the figure; it is judged again once the piece is down.
    if (rotatingItem || movingItem)
        isSolved = false;
    if (rotatingItem) {
        rotatingItem->rotate(touch);
    } else if (movingItem) {
        if (firstMove) {
            // The counter goes up with each drag, so the piece dragged last gets the highest
            // drawing order, and the same number as its touch priority.
            ++zOrder;
            movingItem->setLocalZOrder(zOrder);
            movingItem->setTouchPriority(zOrder);
            firstMove = false;
        }
        movingItem->move(touch);
    }
}

void Board::onTouchEnded(Touch*) {
    if (rotatingItem) {
        rotatingItem->fixRotation();
    } else if (movingItem) {
        // A touch that left the piece where it was is a tap and brings up the selector instead of
        // snapping.
        if (movingItem->hasMoved())
            connectMovingItem();
        else
            movingItem->showSelector();
    }
    // Reset after the branches above, because connectMovingItem still reads movingItem.
    movingItem = nullptr;
    rotatingItem = nullptr;
}

// Treated as a release, so an interrupted drag still snaps the piece and clears both pointers.
void Board::onTouchCancelled(Touch* touch) {
    onTouchEnded(touch);
}

}  // namespace tangram
