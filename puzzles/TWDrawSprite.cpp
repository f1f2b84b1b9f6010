// Cutting a piece out of the picture, and its moves.
#include "puzzles/TWDrawSprite.h"

#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Log.h"
#include "engine/nodes/RenderTexture.h"
#include "minigames/jigsaw/Mask.h"
#include "puzzles/PolyGameView.h"

using engine::Vec2;

// The size is used twice: as the pixel size of the render target in initPiece and, halved, as the
// way from a piece's corner to its centre. A stage other than 1 or 2 falls through to the small
// hexagon, here and in the two functions below.
PieceShape pieceShapeFor(int stage) {
    switch (stage) {
        case 1:
            return {180, 206};
        case 2:
            return {140, 137};
        default:
            return {100, 86};
    }
}

const char* pieceMaskFor(int stage, int kind) {
    if (stage == 1)
        return "game/hexagon_big.png";
    if (stage == 2)
        return kind == 1 ? "game/triangle1.png" : "game/triangle2.png";
    return "game/hexagon.png";
}

// Odd rows start further left so that neighbouring rows interlock. Stage 1, column 1, row 1 gives
// (30 + 178, 120 + 155) = (208, 275). In stage 2 the two kinds share a row, 70 apart, which is
// half a triangle's width, and they trade offsets on the next row.
Vec2 pieceCorner(int stage, int column, int row, int kind) {
    const float i = float(column), j = float(row);
    const bool oddRow = row % 2 == 1;
    if (stage == 1)
        return {(oddRow ? 30.0f : 119.0f) + 178.0f * i, 120.0f + 155.0f * j};
    if (stage == 2) {
        const bool shifted = (oddRow && kind == 1) || (!oddRow && kind == 2);
        return {(shifted ? 20.0f : 90.0f) + 140.0f * i, 120.0f + 137.0f * j};
    }
    return {(oddRow ? 25.0f : 100.0f) + 150.0f * i, 130.0f + 44.0f * j};
}

TWDrawSprite* TWDrawSprite::create(PolyGameView* view, engine::Sprite* picture, int stage,
                                   int column, int row, int kind) {
    return engine::createWith<TWDrawSprite>([&](TWDrawSprite* piece) {
        return piece->initPiece(view, picture, stage, column, row, kind);
    });
}

bool TWDrawSprite::initPiece(PolyGameView* owner, engine::Sprite* picture, int stage, int column,
                             int row, int pieceKind) {
    if (!picture)
        return false;
    view = owner;
    kind = pieceKind;
    const PieceShape shape = pieceShapeFor(stage);
    const Vec2 corner = pieceCorner(stage, column, row, kind);

    engine::Sprite* mask = engine::Sprite::create(pieceMaskFor(stage, kind));
    if (!mask) {
        ENGINE_LOG_ERROR("TWDrawSprite: mask %s is missing", pieceMaskFor(stage, kind));
        return false;
    }
    // Sliding the picture by minus the corner brings the piece's area to the origin, where the
    // mask lies: corner (208, 275) puts the picture at (-208, -275). The caller's sprite stays
    // moved afterwards, so each cut sets its anchor and position anew.
    picture->setAnchorPoint({0, 0});
    picture->setPosition(-corner.x, -corner.y);
    jigsaw::Mask* cut = jigsaw::Mask::create(mask, picture);
    if (!cut)
        return false;
    cut->setAnchorPoint({0, 0});
    cut->setPosition(0, 0);
    // Four bits a channel, as the jigsaw's pieces: sixty of them stay small.
    engine::RenderTexture* target = engine::RenderTexture::create(
        int(shape.width), int(shape.height), engine::Texture2D::PixelFormat::RGBA4444);
    if (!target)
        return false;
    target->beginWithClear(engine::Color4F(0, 0, 0, 0));
    target->render(cut);
    target->end();
    engine::Texture2D* texture = target->getTexture();
    if (texture)
        texture->setSmooth(true);
    if (!initWithTexture(texture, engine::Rect(0, 0, shape.width, shape.height)))
        return false;
    // The picture drawn into a render target is stored upside down, so the sprite turns it back.
    setFlippedY(true);

    // Positions are centres: corner (208, 275) with the 180 x 206 shape gives home (298, 378).
    // Place starts out equal to home, so a new piece counts as solved until it is dealt elsewhere.
    home = corner + Vec2(shape.width / 2, shape.height / 2);
    place = home;
    setPosition(home);
    return true;
}

// Measures from place, not from where the sprite is drawn, so dragging or gliding does not change
// the answer.
bool TWDrawSprite::Applyed(const Vec2& point) const {
    return place.distance(point) < kOnPlace;
}

// A glide left running would pull against the positions MoveTo sets during a drag.
void TWDrawSprite::StartMove() {
    stopAllActions();
}

// The delta is the whole offset from place, not a step since the last call, so repeating a call
// does not add up.
void TWDrawSprite::MoveTo(const Vec2& delta) {
    setPosition(place + delta);
}

void TWDrawSprite::Return() {
    // Unqualified, MoveTo would name this class's own method instead of the action.
    runAction(engine::MoveTo::create(kMoveSeconds, place));
}

void TWDrawSprite::SetPlacePos(const Vec2& point, bool animate) {
    place = point;
    // A glide still under way, and the report at its end, belong to the old place.
    stopAllActions();
    // Read after place has changed, since Solved compares the new place with home.
    const bool solved = Solved();
    auto report = [this] { OnPlace(); };
    if (animate) {
        if (solved)
            runAction(engine::Sequence::create(
                {engine::MoveTo::create(kMoveSeconds, place), engine::CallFunc::create(report)}));
        else
            runAction(engine::MoveTo::create(kMoveSeconds, place));
        return;
    }
    // A piece dealt onto its own home waits 2.5 - 0.5 = 2.0 seconds and reports after the 0.2
    // second glide, at about 2.2, before the others set off at 2.5.
    if (solved)
        runAction(engine::Sequence::create({engine::DelayTime::create(kShowWholeSeconds - 0.5f),
                                            engine::MoveTo::create(kMoveSeconds, place),
                                            engine::CallFunc::create(report)}));
    else
        runAction(engine::Sequence::create({engine::DelayTime::create(kShowWholeSeconds),
                                            engine::MoveTo::create(kMoveSeconds, place)}));
}

void TWDrawSprite::OnPlace() {
    // Only a piece that is still home when its glide ends counts.
    if (view && Solved())
        view->OnSearch(this);
}
