// Pictures and the end-of-game looks of the thief board's pieces.
#include "minigames/catchathief/Shape.h"

#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"

using namespace engine;

namespace catchathief {

Shape* Shape::create(Board* board, int type, int cell, int partner) {
    return createWith<Shape>([&](Shape* s) { return s->init(board, type, cell, partner); });
}

bool Shape::init(Board* owner, int kind, int at, int other) {
    if (!initWithFile(getTexurePath(kind)))
        return false;
    board = owner;
    type = kind;
    cell = at;
    partner = other;
    return true;
}

std::string Shape::getTexurePath(int type) {
    switch (type) {
        case kHole:
            return "minigames/catchathief/hole.png";
        case kThief:
            return "minigames/catchathief/thief.png";
        case kTeleport:
            return "minigames/catchathief/teleport.png";
        case kPandora:
            return "minigames/catchathief/pandora.png";
        case kTeleportDone:
            return "minigames/catchathief/teleport-done.png";
        default:
            return "minigames/catchathief/star.png";
    }
}

void Shape::setType(int newType) {
    type = newType;
    Sprite* picture = Sprite::create(getTexurePath(newType));
    if (picture)
        setDisplayFrame(picture->getTexture());
}

void Shape::animateThiefWin() {
    if (Sprite* picture = Sprite::create("minigames/catchathief/thief-win.png"))
        setDisplayFrame(picture->getTexture());
    runAction(Sequence::create({DelayTime::create(0.25f), ScaleTo::create(0.3f, 0.0f)}));
}

void Shape::animateThiefLose() {
    if (caught)
        return;
    caught = true;
    if (Sprite* picture = Sprite::create("minigames/catchathief/thief-lose.png"))
        setDisplayFrame(picture->getTexture());
    Sprite* light = Sprite::create("minigames/catchathief/light.png");
    if (!light)
        return;
    light->setAnchorPoint(Vec2(0.3f, 1.0f));
    light->setPosition(54, 204);
    light->setRotation(5);
    light->runAction(RepeatForever::create(
        Sequence::create({RotateTo::create(0.3f, -5.0f), RotateTo::create(0.3f, 5.0f)})));
    addChild(light);
}

}  // namespace catchathief
