// Choosing, hiding and judging the differences of one copy of the picture.
#include "game/level/ftd/FtdGameView.h"

#include <algorithm>
#include <cstdlib>

#include "config/BuildConfig.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Log.h"
#include "engine/input/Touch.h"
#include "external/TWKit/common/effects/ParticleFactory.h"
#include "game/level/GameScene.h"

using engine::Vec2;

// A stage's differences are picked from a window of the size order, and the copy that picks them
// fills its brother's list as well and shares out the hiding. During play admitTouch decides by
// screen half which copy handles a touch; the refused one turns untachable and copies its
// brother's scale and position in update. Finds and input locks cross over through onFound and
// onInputLocked, which call the brother. Items are matched between the copies by tag, since each
// copy has nodes of its own.
DifferenceWindow differenceWindow(int stage) {
    switch (stage) {
        case 0:
            return {35, 49};
        case 1:
            return {25, 39};
        case 2:
            return {15, 34};
        default:
            return {0, 19};
    }
}

FtdGameView* FtdGameView::create(GameScene* scene, int levelNumber) {
    return engine::createWith<FtdGameView>(
        [&](FtdGameView* view) { return view->initCopy(scene, levelNumber); });
}

bool FtdGameView::initCopy(GameScene* scene, int levelNumber) {
    if (!GameView::init(scene, levelNumber, true))
        return false;
    // Following the brother happens in update, so the copy needs its call every frame.
    scheduleUpdate();
    return true;
}

void FtdGameView::insertBySize(HiddenItem* item) {
    const int area = item->getArea();
    // A new smallest item is handled apart, because the loop below only looks for a gap between
    // two neighbours.
    if (!sizeOrder.empty() && area < sizeOrder.front()->getArea()) {
        sizeOrder.insert(sizeOrder.begin(), item);
        return;
    }
    // Into 10, 20, 40 an area of 30 goes between 20 and 40; 50 fits no gap and is appended.
    // Writing j + 1 < size rather than j < size - 1 keeps an empty list from wrapping round.
    for (size_t j = 0; j + 1 < sizeOrder.size(); ++j) {
        if (sizeOrder[j]->getArea() <= area && area <= sizeOrder[j + 1]->getArea()) {
            sizeOrder.insert(sizeOrder.begin() + std::ptrdiff_t(j + 1), item);
            return;
        }
    }
    sizeOrder.push_back(item);
}

void FtdGameView::prepareForFTD(int stage) {
    sizeOrder.clear();
    for (HiddenItem* item : getPool())
        insertBySize(item);

    const DifferenceWindow window = differenceWindow(stage);
    // With 40 objects stage 0 asks for places 35 to 49 but gets 35 to 39, five candidates. When
    // the order ends before window.first, the loop below adds none.
    const int last = std::min(window.last, int(sizeOrder.size()) - 1);
    if (last < window.last)
        ENGINE_LOG_WARN("FtdGameView: level %d has only %zu objects for stage %d", getLevelNumber(),
                        sizeOrder.size(), stage);
    searchList.clear();
    for (int i = window.first; i <= last; ++i)
        searchList.push_back(sizeOrder[size_t(i)]);
    // Drops random candidates until the wanted number is left; the survivors stay in size order. A
    // list already short enough is kept whole.
    while (int(searchList.size()) > ITEMS_TO_SEARCH) {
        // lrand48 gives 0 to 2^31 - 1, so u lies in 0 up to but not including 1. With 15
        // candidates, u = 0.5 picks index 7; the min guards the upper end.
        const double u = double(lrand48()) / 2147483648.0;
        const size_t index = std::min(size_t(u * double(searchList.size())), searchList.size() - 1);
        searchList.erase(searchList.begin() + std::ptrdiff_t(index));
    }

    if (brother)
        brother->sync(searchList);
    // Even places are hidden in this copy and odd ones in the brother, so neighbours in size go to
    // different copies.
    for (size_t i = 0; i < searchList.size(); ++i) {
        FtdGameView* owner = i % 2 == 0 ? this : brother;
        if (owner)
            owner->hideItem(searchList[i]->getTag());
    }

    // The slow scroll runs as an action on each copy until admitTouch or hint stops it.
    for (FtdGameView* copy : {this, brother}) {
        if (copy)
            copy->runAction(engine::MoveTo::create(kScrollSeconds, Vec2(0, -kHalfLine)));
    }
}

void FtdGameView::sync(const std::vector<HiddenItem*>& list) {
    // The brother's own items under the same ids: the two copies never share nodes.
    std::vector<HiddenItem*> mine;
    for (HiddenItem* wanted : list) {
        for (HiddenItem* item : getItems()) {
            // An id this copy does not have is skipped, so its list can come out shorter than the
            // one given.
            if (item->getTag() == wanted->getTag()) {
                mine.push_back(item);
                break;
            }
        }
    }
    searchList.insert(searchList.begin(), mine.begin(), mine.end());
}

void FtdGameView::removeSearch(int id) {
    auto it = std::find_if(searchList.begin(), searchList.end(),
                           [id](HiddenItem* item) { return item->getTag() == id; });
    // An id no longer in the list changes nothing, so removing it twice does no harm.
    if (it != searchList.end())
        searchList.erase(it);
}

void FtdGameView::hideItem(int id) {
    for (HiddenItem* item : getItems()) {
        if (item->getTag() == id)
            item->hide();
    }
}

void FtdGameView::animateBrother(HiddenItem* found) {
    // The found node belongs to the other copy; only its tag is used, and the effects are placed
    // at this copy's own item.
    const int id = found->getTag();
    for (HiddenItem* item : getItems()) {
        if (item->getTag() != id)
            continue;
        tw::ParticleFactory::makeCircle(this, item->getPosition(), true);
        tw::ParticleFactory::makeMagic(this, item->getPosition(), true);
        item->animateHide();
    }
}

void FtdGameView::fadeBrother() {
    endWrongTapSeries();
    lockInput();
}

bool FtdGameView::isSearched(HiddenItem* item) {
    if (!item)
        return false;
    const int id = item->getTag();
    // Comparing tags instead of pointers lets an item of either copy match.
    return std::any_of(searchList.begin(), searchList.end(),
                       [id](HiddenItem* entry) { return entry->getTag() == id; });
}

void FtdGameView::hint(int id) {
    stopAllActions();
    float lift = 0;
    for (HiddenItem* item : getItems()) {
        if (item->getTag() == id) {
            // An item at height 600 lifts the picture by 300; one at 1500 would give 750 and is
            // held to 512. If no item has the id, the lift stays 0.
            lift = std::clamp(item->getPositionY() * 0.5f, 0.0f, kHalfLine);
            break;
        }
    }
    showHint(id, Vec2(0, -lift));
}

void FtdGameView::update(float dt) {
    GameView::update(dt);
    // Only the copy that refused the last touch follows; the other one leads and must not be
    // overwritten.
    if (!getUntachable() || !brother)
        return;
    setScale(brother->getScale());
    // The node's own setter takes the brother's position as it is, without the clamping of
    // PinchZoomLayer::setPosition.
    engine::Node::setPosition(brother->getPosition());
}

bool FtdGameView::admitTouch(engine::Touch* touch) {
    // The first touch on either copy ends the opening scroll of both and marks both, so later
    // touches do not stop actions here.
    if (!userTouched) {
        for (FtdGameView* copy : {this, brother}) {
            if (!copy)
                continue;
            copy->stopAllActions();
            copy->userTouched = true;
        }
    }
    const float y = touch->getLocation().y;
    // The line itself belongs to the top half, where the top copy's clip begins.
    const bool otherHalf = floor == kBottomFloor ? y >= kHalfLine : y < kHalfLine;
    // A touch at y 512 is refused by the bottom copy and taken by the top one; at 511 it is the
    // other way round. The flag outlasts the touch, so the refused copy keeps following until a
    // touch lands in its half.
    setUntachable(otherHalf);
    return !otherHalf;
}

void FtdGameView::onFound(HiddenItem* item) {
    if (brother)
        brother->animateBrother(item);
}

void FtdGameView::onInputLocked() {
    if (brother)
        brother->fadeBrother();
}
