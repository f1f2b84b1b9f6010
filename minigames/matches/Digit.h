// One seven-segment digit of the matches puzzle: seven slot marks and the matches in them.
// Its tag says which number of the equation it belongs to (0 A, 1 B, 2 C).
#pragma once

#include <array>

#include "engine/nodes/Sprite.h"
#include "engine/scene/Node.h"

namespace matchespuzzle {

class Board;
class Match;

class Digit : public engine::Node {
public:
    static constexpr int kSegments = 7;
    // Segment order: top, upper right, lower right, bottom, lower left, upper left, middle.
    static const std::array<const char*, 10> patterns;
    static const std::array<engine::Vec2, kSegments> slotPoints;
    static constexpr std::array<bool, kSegments> horizontal = {true,  false, false, true,
                                                               false, false, true};

    static Digit* create(Board* board, int value);
    bool init(Board* owner, int value);

    // The digit 0..9 whose pattern the filled slots make, -1 for any other shape.
    int getValue() const;
    void addMatch(int segment, Match* match);
    Match* removeMatch(int segment);
    Match* getMatch(int segment) const;
    engine::Sprite* getSlot(int segment) const;
    void setTouchEnabled(bool enabled);
    void clearSlots();

private:
    Board* board = nullptr;  // not retained
    std::array<engine::Sprite*, kSegments> slots = {};
    std::array<Match*, kSegments> matches = {};
};

}  // namespace matchespuzzle
