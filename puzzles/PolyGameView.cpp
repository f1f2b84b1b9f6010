// Cutting the picture into the stage's pieces, the deal, drags and swaps, and the hint.
#include "puzzles/PolyGameView.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <string>

#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"
#include "engine/input/Touch.h"
#include "engine/nodes/Sprite.h"
#include "external/TWKit/common/effects/ParticleFactory.h"
#include "game/level/LevelData.h"
#include "game/progress/SoundPlayer.h"
#include "puzzles/PuzzleScene.h"
#include "puzzles/TWDrawSprite.h"

using engine::Vec2;

namespace {

constexpr float kPolyButtonStripTop = 85.0f;
constexpr float kPolyMenuButtonRight = 100.0f;
constexpr float kPolyHintButtonLeft = 500.0f;
constexpr uint8_t kPictureOpacity = 127;
constexpr float kFadeSeconds = 0.5f;

// Turns a draw into an index from 0 to count - 1; a draw of one half with 5 entries gives 2. The
// list must not be empty, because count - 1 would wrap round to a huge index.
size_t randomPolyIndex(size_t count) {
    const double u = double(lrand48()) / 2147483648.0;
    return std::min(size_t(u * double(count)), count - 1);
}

// Swaps the value at i with one at 0 to i, itself included, so a value may stay where it was.
// Three values take a draw out of 2 and then one out of 3, which reaches all 6 orders.
template <typename T>
void shuffle(std::vector<T>& values) {
    for (size_t i = 1; i < values.size(); ++i)
        std::swap(values[i], values[size_t(lrand48()) % (i + 1)]);
}

// Nearest of `candidates` to `point` that `accept` allows, with its distance.
template <typename Accept>
TWDrawSprite* nearest(const std::vector<TWDrawSprite*>& candidates, const Vec2& point,
                      float& distance, Accept accept) {
    // With no accepted piece the distance stays 0, which looks like a perfect hit, so callers must
    // test the pointer first. On a tie the earlier piece wins.
    TWDrawSprite* best = nullptr;
    distance = 0;
    for (TWDrawSprite* piece : candidates) {
        if (!accept(piece))
            continue;
        const float d = piece->getPosition().distance(point);
        if (!best || d < distance) {
            best = piece;
            distance = d;
        }
    }
    return best;
}

}  // namespace

PolyGameView* PolyGameView::create(PuzzleScene* scene, int levelNumber, int stage) {
    return engine::createWith<PolyGameView>(
        [&](PolyGameView* view) { return view->initPuzzle(scene, levelNumber, stage); });
}

bool PolyGameView::initPuzzle(PuzzleScene* owner, int levelNumber, int stage) {
    if (!Layer::init())
        return false;
    // The stage doubles as the shape number that addPieces() and deal() branch on, so other values
    // are refused before anything is stored.
    if (stage < 1 || stage > 3) {
        ENGINE_LOG_ERROR("PolyGameView: stage %d has no swap puzzle", stage);
        return false;
    }
    scene = owner;
    shape = stage;
    setContentSize({kLevelPictureWidth, kLevelPictureHeight});

    const std::string path = levelBackgroundPath(levelNumber);
    engine::Sprite* background = engine::Sprite::create(path);
    // The picture is loaded twice: one sprite stays as the dimmed backdrop, the other is just the
    // material the pieces are cut from.
    engine::Sprite* source = engine::Sprite::create(path);
    if (!background || !source) {
        ENGINE_LOG_ERROR("PolyGameView: picture %s is missing", path.c_str());
        return false;
    }
    background->setAnchorPoint({0, 0});
    background->setPosition(0, 0);
    background->setOpacity(kPictureOpacity);
    addChild(background);
    // The source is held only while the pieces are cut.
    const engine::RefPtr<engine::Sprite> keep(source);
    piecesLayer = engine::Layer::create();
    addChild(piecesLayer);
    // Cutting has to come before dealing, since the deal shuffles the home positions of the pieces
    // that exist by then.
    addPieces(source);
    deal();

    // Until this delay has run out, onTouchBegan() turns touches away, so no piece can be dragged
    // while the whole picture is on show.
    runAction(engine::Sequence::create({engine::DelayTime::create(TWDrawSprite::kShowWholeSeconds),
                                        engine::CallFunc::create([this] { started = true; })}));
    setTouchPriority(kTouchPriority);
    setSwallowsTouches(true);
    setTouchEnabled(true);
    return true;
}

void PolyGameView::addPieces(engine::Sprite* picture) {
    // A piece that cannot be created is left out and the puzzle goes on with fewer. The kind lists
    // are filled in stage 2 alone; the other shapes pass kind 0.
    auto add = [&](int column, int row, int kind) {
        TWDrawSprite* piece = TWDrawSprite::create(this, picture, shape, column, row, kind);
        if (!piece)
            return;
        piecesLayer->addChild(piece);
        pieces.push_back(piece);
        if (kind == 1)
            kind1Pieces.push_back(piece);
        else if (kind == 2)
            kind2Pieces.push_back(piece);
    };
    if (shape == 1) {
        // Three columns by five rows, with the last column present in odd rows only: 15 - 3 = 12
        // pieces.
        for (int i = 0; i <= 2; ++i)
            for (int j = 0; j <= 4; ++j)
                if (!(i == 2 && j % 2 == 0))
                    add(i, j, 0);
    } else if (shape == 2) {
        // The first three columns hold both kinds in all six rows, 36 pieces. The fourth adds kind
        // 1 in odd rows and kind 2 in even rows, which makes 42, or 21 of each kind.
        for (int i = 0; i <= 3; ++i)
            for (int j = 0; j <= 5; ++j) {
                const bool odd = j % 2 == 1;
                if (i < 3 || odd)
                    add(i, j, 1);
                if (i < 3 || !odd)
                    add(i, j, 2);
            }
    } else {
        // Four columns by 17 rows, less the nine even rows of the last column: 59 pieces.
        for (int i = 0; i <= 3; ++i)
            for (int j = 0; j <= 16; ++j)
                if (!(i == 3 && j % 2 == 0))
                    add(i, j, 0);
    }
}

void PolyGameView::deal() {
    auto dealAmong = [](const std::vector<TWDrawSprite*>& group) {
        // The places dealt are the group's own homes in a new order, so each home receives exactly
        // one piece, possibly its own.
        std::vector<Vec2> homes;
        for (TWDrawSprite* piece : group)
            homes.push_back(piece->GetHomePos());
        shuffle(homes);
        for (size_t k = 0; k < group.size(); ++k)
            group[k]->SetPlacePos(homes[k], false);
    };
    // drop() swaps pieces of equal kind only. Dealing both kinds together could put a piece on a
    // home of the other kind, from where no drag could bring it back.
    if (shape == 2) {
        dealAmong(kind1Pieces);
        dealAmong(kind2Pieces);
    } else {
        dealAmong(pieces);
    }
}

int PolyGameView::ItemsToSearch() const {
    return int(std::count_if(pieces.begin(), pieces.end(),
                             [](const TWDrawSprite* piece) { return !piece->Solved(); }));
}

void PolyGameView::Hint(int seed) {
    // This resets the generator that all lrand48() draws share, so the same seed with the same
    // pieces left picks the same piece, and later draws follow from it too.
    srand48(seed);
    // A piece already home (landing, or dealt onto its home) would make the hint do nothing.
    std::vector<TWDrawSprite*> away;
    std::copy_if(pieces.begin(), pieces.end(), std::back_inserter(away),
                 [](const TWDrawSprite* piece) { return !piece->Solved(); });
    if (away.empty())
        return;
    TWDrawSprite* chosen = away[randomPolyIndex(away.size())];
    const Vec2 target = chosen->GetHomePos();
    for (TWDrawSprite* other : pieces) {
        if (other == chosen || !other->Applyed(target))
            continue;
        other->setLocalZOrder(kSwappedZ);
        chosen->setLocalZOrder(kDraggedZ);
        // The displaced piece takes over the chosen piece's place before that one is sent home. In
        // the reverse order both would be sent to the same spot.
        other->SetPlacePos(chosen->GetPlacePos(), true);
        chosen->SetPlacePos(target, true);
    }
}

void PolyGameView::OnSearch(TWDrawSprite* piece) {
    auto it = std::find(pieces.begin(), pieces.end(), piece);
    // A second report for the same piece ends here, so its effects and the scene's count happen
    // once.
    if (it == pieces.end())
        return;
    pieces.erase(it);
    std::erase(kind1Pieces, piece);
    std::erase(kind2Pieces, piece);
    // If the piece was being dragged, the drag ends with it; otherwise the touch's end would still
    // try to drop a piece that is fading away.
    if (dragPiece == piece) {
        dragPiece = nullptr;
        dragging = false;
    }
    tw::ParticleFactory::makeCircle(this, piece->getPosition(), true);
    tw::ParticleFactory::makeMagic(this, piece->getPosition(), true);
    SoundPlayer::playGoodTouch();
    // The piece is off the lists but stays in its layer until the fade is over, then removes
    // itself. The lists do not own it, so they must let go of it first.
    piece->runAction(engine::Sequence::create(
        {engine::FadeOut::create(kFadeSeconds), engine::RemoveSelf::create()}));
    if (scene)
        scene->OnSearch();
}

bool PolyGameView::onTouchBegan(engine::Touch* touch) {
    // One drag at a time: a second finger is refused while the first holds a piece.
    if (!started || dragging)
        return false;
    // Under a dialog the scene's touch is off; the dialog's buttons come after this handler.
    if (scene && !scene->isTouchEnabled())
        return false;
    const Vec2 at = touch->getLocation();
    // The two lower corners are left to the buttons: a touch at (50, 40) is refused here, while
    // one at (300, 40) may pick up a piece.
    if (at.y < kPolyButtonStripTop && (at.x < kPolyMenuButtonRight || at.x > kPolyHintButtonLeft))
        return false;
    for (TWDrawSprite* piece : pieces)
        piece->setLocalZOrder(0);
    float distance = 0;
    // A piece that is home already is on its way out.
    TWDrawSprite* piece =
        nearest(pieces, at, distance, [](TWDrawSprite* p) { return !p->Solved(); });
    if (!piece || distance >= kPickDistance)
        return false;
    dragging = true;
    dragPiece = piece;
    dragTouchId = touch->getId();
    dragOrigin = at;
    piece->StartMove();
    piece->setLocalZOrder(kDraggedZ);
    return true;
}

void PolyGameView::onTouchMoved(engine::Touch* touch) {
    if (!dragging || !dragPiece || touch->getId() != dragTouchId)
        return;
    dragPiece->MoveTo(touch->getLocation() - dragOrigin);
}

void PolyGameView::onTouchEnded(engine::Touch* touch) {
    // Other fingers are ignored. The drag state is cleared after drop(), which still needs the
    // dragged piece.
    if (!dragging || touch->getId() != dragTouchId)
        return;
    drop();
    dragging = false;
    dragPiece = nullptr;
}

void PolyGameView::onTouchCancelled(engine::Touch* touch) {
    // A cancelled touch counts as a drop, so it can still swap two pieces.
    onTouchEnded(touch);
}

void PolyGameView::drop() {
    if (!dragPiece)
        return;
    TWDrawSprite* dropped = dragPiece;
    dropped->StopMove();
    float distance = 0;
    // The nearest piece is found first and its kind compared afterwards. With the other kind 30
    // units away and a matching one at 60, nothing is swapped and the piece goes back.
    TWDrawSprite* other =
        nearest(pieces, dropped->getPosition(), distance,
                [dropped](TWDrawSprite* p) { return p != dropped && !p->Solved(); });
    if (other && distance < kSwapDistance && other->getKind() == dropped->getKind()) {
        // Both places are copied before either piece is given a new one, so the second assignment
        // does not depend on the first.
        const Vec2 droppedPlace = dropped->GetPlacePos();
        const Vec2 otherPlace = other->GetPlacePos();
        other->setLocalZOrder(kSwappedZ);
        other->SetPlacePos(droppedPlace, true);
        dropped->SetPlacePos(otherPlace, true);
        return;
    }
    dropped->Return();
}
