// Cutting the holes, filling the panel, dragging pieces home and the hint.
#include "puzzles/PuzzleGameView.h"

#include <algorithm>
#include <cstdlib>

#include "config/BuildConfig.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Log.h"
#include "engine/input/Touch.h"
#include "engine/particles/ParticleSystem.h"
#include "external/TWKit/common/effects/ParticleFactory.h"
#include "game/level/LevelData.h"
#include "game/progress/SoundPlayer.h"
#include "puzzles/HiddenBoxSprite.h"
#include "puzzles/PuzzleScene.h"

using engine::Vec2;

namespace {

constexpr float kButtonStripTop = 85.0f;
constexpr float kMenuButtonRight = 100.0f;
constexpr float kHintButtonLeft = 500.0f;
constexpr float kOffScreenX = 1000.0f;

// Gives an index from 0 to count - 1: a draw of one half among 70 cells picks 35. The callers
// check for an empty list first, since count - 1 would wrap round at zero.
size_t randomIndex(size_t count) {
    const double u = double(lrand48()) / 2147483648.0;
    return std::min(size_t(u * double(count)), count - 1);
}

void hintBurst(engine::Node* parent, const Vec2& at) {
    // The burst may come back null, in which case there is nothing to recolour.
    if (auto* circle = tw::ParticleFactory::makeCircle(parent, at, true))
        circle->setStartColor({80 / 255.0f, 120 / 255.0f, 1.0f, 70 / 255.0f});
}

}  // namespace

PuzzleGameView* PuzzleGameView::create(PuzzleScene* scene, int levelNumber) {
    return engine::createWith<PuzzleGameView>(
        [&](PuzzleGameView* view) { return view->initPuzzle(scene, levelNumber); });
}

bool PuzzleGameView::initPuzzle(PuzzleScene* owner, int levelNumber) {
    if (!Layer::init())
        return false;
    scene = owner;
    setContentSize({kLevelPictureWidth, kLevelPictureHeight});
    setPosition(0, 0);

    engine::Sprite* background = engine::Sprite::create(levelBackgroundPath(levelNumber));
    if (!background) {
        ENGINE_LOG_ERROR("PuzzleGameView: picture of level %d is missing", levelNumber);
        return false;
    }
    background->setAnchorPoint({0, 0});
    background->setPosition(0, 0);
    addChild(background);

    std::vector<BoxCell> cells;
    // Lists all 70 cells so that the loop below can draw from them without repeats.
    for (int c = 0; c < boxgrid::kColumns; ++c)
        for (int r = 0; r < boxgrid::kRows; ++r)
            cells.push_back({c, r});
    const float s = boxgrid::kSide;
    for (int n = 0; n < ITEMS_TO_SEARCH && !cells.empty(); ++n) {
        const size_t index = randomIndex(cells.size());
        const BoxCell cell = cells[index];
        // A drawn cell leaves the list, so no two pieces share a hole; the loop also stops if the
        // cells run out before ITEMS_TO_SEARCH is reached.
        cells.erase(cells.begin() + std::ptrdiff_t(index));
        const Vec2 home = boxgrid::cellCentre(cell.column, cell.row);
        engine::Sprite* shadow = engine::Sprite::create("game/shadow_box.png");
        if (!shadow) {
            // The hole is then unmarked; the piece still fits it.
            ENGINE_LOG_ERROR("PuzzleGameView: game/shadow_box.png is missing");
            // An empty sprite still carries the hole's position, which the hint asks for.
            shadow = engine::Sprite::create();
        }
        shadow->setTextureRect(engine::Rect(0, 0, s, s));
        shadow->setPosition(home);
        shadow->setOpacity(0);
        shadow->runAction(engine::FadeIn::create(1.0f));
        addChild(shadow);
        HiddenBoxSprite* piece = HiddenBoxSprite::create(cell, home, shadow, levelNumber);
        if (!piece)
            return false;
        // Pieces wait to the right of the 600-unit grid until fillSlot() places them in the panel.
        piece->setPosition(kOffScreenX, 0);
        addChild(piece, kPieceZ);
        waiting.push_back(piece);
    }
    for (int slot = 0; slot < kPanelSlots && !waiting.empty(); ++slot)
        fillSlot(slot, false);

    setTouchPriority(kTouchPriority);
    setSwallowsTouches(true);
    setTouchEnabled(true);
    return true;
}

// Moves a random piece from the waiting list to the active one, the list that touches and hints
// look at. Once none is waiting, the slot simply stays empty.
void PuzzleGameView::fillSlot(int slot, bool animate) {
    if (waiting.empty())
        return;
    const size_t index = randomIndex(waiting.size());
    HiddenBoxSprite* piece = waiting[index];
    waiting.erase(waiting.begin() + std::ptrdiff_t(index));
    piece->Place(slot, animate);
    active.push_back(piece);
}

void PuzzleGameView::Hint(int seed) {
    // Reseeding fixes this choice and also the later draws, such as which piece next fills a freed
    // slot.
    srand48(seed);
    if (active.empty())
        return;
    HiddenBoxSprite* piece = active[randomIndex(active.size())];
    piece->Hint();
    // Two bursts, one at the hole and one at the piece, show the player what belongs where.
    hintBurst(this, piece->GetHintPosition());
    hintBurst(this, piece->getPosition());
}

bool PuzzleGameView::onTouchBegan(engine::Touch* touch) {
    if (dragging)
        return false;
    // Under a dialog the scene's touch is off; the dialog's buttons come after this handler.
    if (scene && !scene->isTouchEnabled())
        return false;
    const Vec2 at = touch->getLocation();
    if (at.y < kButtonStripTop && (at.x < kMenuButtonRight || at.x > kHintButtonLeft))
        return false;
    HiddenBoxSprite* best = nullptr;
    float bestDistance = 0;
    for (HiddenBoxSprite* piece : active) {
        // The loop visits all active pieces even after a close match, because it also undoes the
        // raised order left by an earlier drag.
        piece->setLocalZOrder(kPieceZ);
        const float d = piece->getPosition().distance(at);
        if (!best || d < bestDistance) {
            best = piece;
            bestDistance = d;
        }
    }
    // The reach is about 69.7 units, the side of a loose piece. The pointer is null when the panel
    // is empty.
    if (!best || bestDistance >= boxgrid::kSide - 16)
        return false;
    dragging = true;
    dragPiece = best;
    dragTouchId = touch->getId();
    // Moves are reported relative to this point, so the piece keeps its offset from the finger.
    dragOrigin = at;
    best->StartMove();
    return true;
}

void PuzzleGameView::onTouchMoved(engine::Touch* touch) {
    if (!dragging || touch->getId() != dragTouchId)
        return;
    dragPiece->MoveTo(touch->getLocation() - dragOrigin);
}

void PuzzleGameView::onTouchEnded(engine::Touch* touch) {
    if (!dragging || touch->getId() != dragTouchId)
        return;
    // The pointer is copied so the drag can be closed first; whatever follows already sees the
    // view as free for a new touch.
    HiddenBoxSprite* piece = dragPiece;
    dragging = false;
    dragPiece = nullptr;
    piece->StopMove();
    // A miss ends here: the piece stays active and glides back to its slot.
    if (!piece->Return())
        return;
    // Off the active list the piece can no longer be picked up or hinted, but it remains a child
    // of the view and so becomes part of the picture.
    std::erase(active, piece);
    tw::ParticleFactory::makeCircle(this, piece->getPosition(), true);
    tw::ParticleFactory::makeMagic(this, piece->getPosition(), true);
    SoundPlayer::playGoodTouch();
    // The piece still knows its panel slot after snapping in, and a waiting piece rises into that
    // same slot. This comes before the scene is told, so the panel is already refilled by then.
    fillSlot(piece->GetIndex(), true);
    if (scene)
        scene->OnSearch();
}

void PuzzleGameView::onTouchCancelled(engine::Touch* touch) {
    // A cancelled touch is treated as a drop, so a piece close enough to its hole still snaps in
    // and counts.
    onTouchEnded(touch);
}
