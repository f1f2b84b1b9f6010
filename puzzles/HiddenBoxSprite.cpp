// The box piece's picture, border and moves.
#include "puzzles/HiddenBoxSprite.h"

#include "engine/actions/ActionInterval.h"
#include "engine/base/Log.h"
#include "engine/nodes/NinePatchSprite.h"
#include "game/level/LevelData.h"

using engine::Rect;
using engine::Vec2;

namespace {

// Trimmed from the low-column and low-row edges of a loose piece's cut, and used again to centre
// its border.
constexpr float kInset = 16.0f;
constexpr engine::Color3B kFrameColor{185, 128, 76};
constexpr float kRiseSeconds = 0.5f;
constexpr float kReturnSpeed = 4096.0f;  // units per second back to the slot
constexpr float kSnapSpeed = 100.0f;

}  // namespace

Vec2 boxgrid::cellCentre(int column, int row) {
    // Rows count down from the top while y runs up, hence the subtraction: column 0, row 0 is
    // centred near (42.9, 981.1), and row 9 near y 209.7.
    return {kSide / 2 + kSide * float(column), 1024.0f - kSide / 2 - kSide * float(row)};
}

HiddenBoxSprite* HiddenBoxSprite::create(BoxCell cell, const Vec2& home, engine::Sprite* shadow,
                                         int levelNumber) {
    return engine::createWith<HiddenBoxSprite>(
        [&](HiddenBoxSprite* piece) { return piece->initBox(cell, home, shadow, levelNumber); });
}

bool HiddenBoxSprite::initBox(BoxCell boxCell, const Vec2& cellHome, engine::Sprite* hole,
                              int levelNumber) {
    const float s = boxgrid::kSide;
    // Starts 16 units into the cell and ends at its far edges: column 2 covers x from 187.4 to
    // 257.1.
    const Rect loose(kInset + s * float(boxCell.column), kInset + s * float(boxCell.row),
                     s - kInset, s - kInset);
    if (!initWithFile(levelBackgroundPath(levelNumber), loose)) {
        ENGINE_LOG_ERROR("HiddenBoxSprite: picture of level %d is missing", levelNumber);
        return false;
    }
    cell = boxCell;
    home = cellHome;
    shadow = hole;
    frame = engine::NinePatchSprite::create("game/white.png");
    if (frame) {
        // The border is 4 units larger than the loose picture and sits behind it, so 2 units show
        // on each side. A missing border is tolerated; Return() checks for it.
        frame->setPreferredSize({s - 12, s - 12});
        frame->setPosition((s - kInset) / 2, (s - kInset) / 2);
        frame->setColor(kFrameColor);
        addChild(frame, -1);
    }
    return true;
}

Vec2 HiddenBoxSprite::panelPosition(int slot) {
    // Slots 0 to 3 land at x 165, 253, 341 and 429.
    return {165.0f + 88.0f * float(slot), boxgrid::kSide / 2 + 1};
}

void HiddenBoxSprite::Place(int panelSlot, bool animate) {
    slot = panelSlot;
    panelPos = panelPosition(slot);
    // A move still running would otherwise keep overwriting the position set below.
    stopAllActions();
    if (!animate) {
        setPosition(panelPos);
        return;
    }
    setPosition(panelPos.x, 1 - boxgrid::kSide / 2);
    runAction(engine::MoveTo::create(kRiseSeconds, panelPos));
}

void HiddenBoxSprite::StartMove() {
    stopAllActions();
    setScale(kDragScale);
    setLocalZOrder(kDragZ);
}

void HiddenBoxSprite::StopMove() {
    setScale(1.0f);
}

void HiddenBoxSprite::MoveTo(const Vec2& delta) {
    // The delta is the whole distance since the touch began, measured from the panel slot, so
    // repeated calls do not add up.
    setPosition(panelPos + delta);
}

bool HiddenBoxSprite::Return() {
    const float toHome = home.distance(getPosition());
    // Exactly 25 units away is already too far. True comes back while the piece is still sliding
    // in: a drop 10 units off takes another 0.1 seconds.
    if (toHome < kSnapDistance) {
        if (frame)
            frame->setVisible(false);
        const float s = boxgrid::kSide;
        setTextureRect(Rect(s * float(cell.column), s * float(cell.row), s, s));
        runAction(engine::MoveTo::create(toHome / kSnapSpeed, home));
        return true;
    }
    runAction(engine::MoveTo::create(panelPos.distance(getPosition()) / kReturnSpeed, panelPos));
    return false;
}

void HiddenBoxSprite::Hint() {
    if (!shadow)
        return;
    // The hole's first fade-in may still be running; it is ended so that two fades do not fight
    // over the opacity.
    shadow->stopAllActions();
    shadow->setOpacity(0);
    shadow->runAction(engine::FadeIn::create(1.0f));
}

Vec2 HiddenBoxSprite::GetHintPosition() const {
    return shadow ? shadow->getPosition() : home;
}
