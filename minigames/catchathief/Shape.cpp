// Pictures and the end-of-game looks of the thief board's pieces.
#include "minigames/catchathief/Shape.h"

#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/services/TextureCache.h"

using namespace engine;

namespace catchathief {

// Makes the pieces of the board as sprites whose picture follows from their type. create passes
// through init, which loads the picture first and records the board, cell and partner once that
// has worked. Later changes, by setType or by the two thief endings, swap the picture on the same
// sprite through showPicture.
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
            // Stars have no case of their own; they and any unlisted type get this picture.
            return "minigames/catchathief/star.png";
    }
}

void Shape::showPicture(const std::string& path) {
    // If the texture cannot be loaded, the previous picture stays.
    if (Texture2D* picture = TextureCache::getInstance()->addImage(path))
        setDisplayFrame(picture);
}

void Shape::setType(int newType) {
    type = newType;
    showPicture(getTexurePath(newType));
}

void Shape::animateThiefWin() {
    showPicture("minigames/catchathief/thief-win.png");
    // The thief has shrunk away after 0.55 s, but the sprite stays in its parent at scale 0.
    runAction(Sequence::create({DelayTime::create(0.25f), ScaleTo::create(0.3f, 0.0f)}));
}

void Shape::animateThiefLose() {
    if (caught)
        return;
    // Set before the light is made, so the thief counts as caught even without its art, and
    // repeated calls cannot stack lights.
    caught = true;
    showPicture("minigames/catchathief/thief-lose.png");
    Sprite* light = Sprite::create("minigames/catchathief/light.png");
    if (!light)
        return;
    light->setAnchorPoint(Vec2(0.3f, 1.0f));
    light->setPosition(54, 204);
    // Starting at 5 degrees matches where each 0.6 s swing ends, so the loop has no jump.
    light->setRotation(5);
    light->runAction(RepeatForever::create(
        Sequence::create({RotateTo::create(0.3f, -5.0f), RotateTo::create(0.3f, 5.0f)})));
    addChild(light);
}

}  // namespace catchathief
