// Slots and matches of one seven-segment digit.
#include "minigames/matches/Digit.h"

#include <cstring>

#include "engine/base/RefPtr.h"
#include "minigames/matches/Match.h"

using namespace engine;

namespace matchespuzzle {

// Builds a seven-segment digit from slot sprites and the matches lying in them, and reads a number
// back from the filled slots. The matches array alone decides the value: getValue turns it into
// ones and zeros and looks that string up in patterns, while init goes the other way and fills
// slots from the same table. removeMatch only empties an array entry, so a carried match stays a
// child of its old digit until addMatch of another digit takes it over.
const std::array<const char*, 10> Digit::patterns = {"1111110", "0110000", "1101101", "1111001",
                                                     "0110011", "1011011", "1011111", "1110000",
                                                     "1111111", "1111011"};

const std::array<Vec2, Digit::kSegments> Digit::slotPoints = {
    Vec2(135, 490), Vec2(260, 375), Vec2(260, 135), Vec2(135, 10),
    Vec2(10, 135),  Vec2(10, 375),  Vec2(135, 250)};

Digit* Digit::create(Board* board, int value) {
    return createWith<Digit>([&](Digit* d) { return d->init(board, value); });
}

bool Digit::init(Board* owner, int value) {
    if (!Node::init())
        return false;
    board = owner;
    setContentSize(Size(270, 500));
    setAnchorPoint(Vec2(0, 0));
    for (int s = 0; s < kSegments; ++s) {
        Sprite* slot = Sprite::create("minigames/matchespuzzle/line.png");
        if (!slot)
            return false;
        slot->setPosition(slotPoints[s]);
        if (horizontal[s])
            slot->setRotation(90);
        addChild(slot, 0);
        slots[s] = slot;
    }
    clearSlots();
    if (value < 0 || value > 9)
        return true;  // an empty digit
    // Value 1 has the pattern 0110000, so only segments 1 and 2, the two on the right, get a
    // match.
    for (int s = 0; s < kSegments; ++s) {
        if (patterns[value][s] != '1')
            continue;
        Match* match = Match::create(owner, this);
        if (!match)
            return false;
        addMatch(s, match);
    }
    return true;
}

void Digit::clearSlots() {
    for (Sprite* slot : slots) {
        if (!slot)
            continue;
        slot->setColor(Color3B(0, 0, 0));
        slot->setOpacity(50);
    }
}

int Digit::getValue() const {
    // One char longer than the segments and zero-filled, so strcmp finds the end of the string.
    char shape[kSegments + 1] = {};
    for (int s = 0; s < kSegments; ++s)
        shape[s] = matches[s] ? '1' : '0';
    for (int v = 0; v < 10; ++v)
        if (std::strcmp(shape, patterns[v]) == 0)
            return v;
    return -1;
}

void Digit::addMatch(int segment, Match* match) {
    // A filled slot refuses a second match without telling the caller; the match then keeps its
    // parent, digit and tag.
    if (segment < 0 || segment >= kSegments || !match || matches[segment])
        return;
    // Between its old digit and this one the match belongs to nobody else.
    const RefPtr<Match> keep(match);
    if (Node* old = match->getParent(); old && old != this)
        old->removeChild(match, false);
    // A match put back into the digit it came from is still a child here and must not be added
    // twice.
    if (!match->getParent())
        addChild(match, 1);
    match->setDigit(this);
    match->setPosition(slotPoints[segment]);
    match->setRotation(horizontal[segment] ? 90.0f : 0.0f);
    // The tag records the segment; Match::onTouchBegan passes it to removeMatch to empty the right
    // slot.
    match->setTag(segment);
    matches[segment] = match;
}

Match* Digit::removeMatch(int segment) {
    if (segment < 0 || segment >= kSegments)
        return nullptr;
    Match* match = matches[segment];
    matches[segment] = nullptr;
    return match;
}

Match* Digit::getMatch(int segment) const {
    return segment >= 0 && segment < kSegments ? matches[segment] : nullptr;
}

Sprite* Digit::getSlot(int segment) const {
    return segment >= 0 && segment < kSegments ? slots[segment] : nullptr;
}

void Digit::setTouchEnabled(bool enabled) {
    for (Match* match : matches)
        if (match)
            match->setEnabled(enabled);
}

}  // namespace matchespuzzle
