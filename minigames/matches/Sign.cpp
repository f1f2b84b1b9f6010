// The fixed matches of the operators and the equals sign.
#include "minigames/matches/Sign.h"

#include "engine/nodes/Sprite.h"

using namespace engine;

namespace matchespuzzle {

// Draws an operator or the equals sign from one or two match sprites in a box of the same 270 by
// 500 size as a digit. init chooses the matches by character and fails for an unknown one or when
// a sprite cannot be made.
Sign* Sign::create(char c) {
    return createWith<Sign>([&](Sign* s) { return s->init(c); });
}

bool Sign::init(char c) {
    if (!Node::init())
        return false;
    sign = c;
    setContentSize(Size(270, 500));
    setAnchorPoint(Vec2(0, 0));
    switch (c) {
        case '*':
            return addMatch(Vec2(135, 250), 45) && addMatch(Vec2(135, 250), -45);
        case '+':
            return addMatch(Vec2(135, 250), 0) && addMatch(Vec2(135, 250), 90);
        case '-':
            return addMatch(Vec2(135, 250), 90);
        case '/':
            return addMatch(Vec2(135, 230), 30);
        case '=':
            // The two bars lie 40 below and 40 above the middle height of 250.
            return addMatch(Vec2(135, 210), 90) && addMatch(Vec2(135, 290), 90);
        default:
            return false;
    }
}

bool Sign::addMatch(const Vec2& point, float angle) {
    Sprite* match = Sprite::create("minigames/matchespuzzle/match.png");
    if (!match)
        return false;
    match->setPosition(point);
    match->setRotation(angle);
    addChild(match);
    return true;
}

}  // namespace matchespuzzle
