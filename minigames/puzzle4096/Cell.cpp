// A tile: pops in, slides, pulses on a merge and takes the colours of its value.
#include "minigames/puzzle4096/Cell.h"

#include <algorithm>
#include <string>

#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"

using namespace engine;

namespace puzzle4096 {

Cell* Cell::create(Pair position, int value) {
    return createWith<Cell>([&](Cell* c) { return c->init(position, value); });
}

bool Cell::init(Pair pos, int v) {
    if (!initWithFile("minigames/puzzle4096/game/cell.png"))
        return false;
    label = BitmapLabel::create("", "fonts/ubuntu-nums-100.fnt");
    if (!label)
        return false;
    label->setPosition(75, 90);
    addChild(label);
    position = pos;
    setPosition(getTruePosition());
    setValue(v);
    setScale(0);
    setLocalZOrder(1);
    runAction(EaseBackOut::create(ScaleTo::create(0.2f, 1.0f)));
    return true;
}

void Cell::setValue(int v) {
    value = v;
    label->setString(std::to_string(v));
    const float width = label->getContentSize().width;
    label->setScale(width > 0 ? std::min(130.0f / width, 1.0f) : 1.0f);
    if (v != 0) {
        const TileColors& c = colors[static_cast<size_t>(getIndex(v))];
        colorize(this, c.tile);
        colorize(label, c.text);
    }
}

void Cell::nextValue() {
    setValue(value * 2);
    runAction(Sequence::create({ScaleTo::create(0.05f, 1.2f), ScaleTo::create(0.1f, 1.0f)}));
}

Vec2 Cell::getTruePosition(Pair p) {
    return Vec2(100.0f + 174.0f * static_cast<float>(p.x),
                100.0f + 174.0f * static_cast<float>(p.y));
}

void Cell::move(int dx, int dy, int n) {
    position.x += dx * n;
    position.y += dy * n;
    runAction(MoveTo::create(0.15f, getTruePosition()));
}

void Cell::hit(int dx, int dy) {
    position.x += dx;
    position.y += dy;
    setLocalZOrder(0);
    runAction(Sequence::create({MoveTo::create(0.1f, getTruePosition()), RemoveSelf::create()}));
}

void Cell::kill(float) {
    removeFromParentAndCleanup(true);
}

void Cell::colorize(Node* node, const Color3B& colour) {
    node->runAction(TintTo::create(0.2f, colour));
}

bool Cell::compare(const Cell* other, int direction) const {
    switch (direction) {
        case 0:
            return position.x > other->position.x;
        case 1:
            return position.x < other->position.x;
        case 2:
            return position.y > other->position.y;
        default:
            return position.y < other->position.y;
    }
}

}  // namespace puzzle4096
