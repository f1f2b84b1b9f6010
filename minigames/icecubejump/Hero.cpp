// The ice cube's body, jumps and faces.
#include "minigames/icecubejump/Hero.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"

using namespace engine;

namespace icecubejump {

namespace {

// Drives the cube through Box2D for its motion and engine actions for its looks. The body never
// rotates; only the child face spins, so a jump cannot tip the collision box. fire launches a jump
// and starts both a short timer and the spin, whose end returns a smile. Faces 0 and 1 smile, 2 is
// the jump face, 3 and 4 are sad, and updateTexture turns faceIndex into the picture.
double randomFraction() {
    return static_cast<double>(lrand48()) / 2147483648.0;
}

}  // namespace

Hero* Hero::create(const Vec2& point, b2World* world, int tag) {
    return createWith<Hero>([&](Hero* h) { return h->initWithWorld(point, world, tag); });
}

bool Hero::initWithWorld(const Vec2& point, b2World* world, int tag) {
    if (!world || !initWithFile("minigames/icecubejump/play/hero/fix.png"))
        return false;
    setScale(kScale);
    face = Sprite::create("minigames/icecubejump/play/hero/0.png");
    if (!face)
        return false;
    const Size size = getContentSize();
    face->setPosition(size.width / 2, size.height / 2);
    addChild(face);

    b2BodyDef def;
    def.type = b2_dynamicBody;
    def.position.Set(point.x / kPointsPerMeter, point.y / kPointsPerMeter);
    def.allowSleep = true;
    def.awake = true;
    b2Body* b = world->CreateBody(&def);
    b2PolygonShape box;
    // SetAsBox takes half extents in metres, and a fixture ignores the sprite's scale, so kScale
    // has to be applied here as well.
    box.SetAsBox(size.width / 2 * kScale / kPointsPerMeter,
                 size.height / 2 * kScale / kPointsPerMeter);
    b2FixtureDef fixture;
    fixture.shape = &box;
    fixture.density = 1;
    fixture.friction = 0;
    fixture.restitution = 0;
    fixture.filter.categoryBits = 1;
    fixture.filter.maskBits = 0xFFFF;
    b->CreateFixture(&fixture);
    setPosition(point);
    bind(b);
    setTag(tag);
    b->SetFixedRotation(true);
    b->ResetMassData();
    jumping = false;
    return true;
}

bool Hero::fire() {
    // The count passes 0 and 1 and blocks at 2; fire only raises it, so setJumps must lower it
    // after a landing.
    if (jumps > 1)
        return false;
    jumping = true;
    faceIndex = 2;
    updateTexture();
    scheduleOnce([this](float) { disableJumping(); }, 0.1f, "disableJumping");

    face->stopAllActions();
    const int turned = static_cast<int>(face->getRotation()) % 360;
    face->setRotation(static_cast<float>(turned));
    const float r = face->getRotation();
    // Turns the face at least once and ends it upright: from 90 degrees it adds 270 + 360 = 630
    // and stops at 720.
    const float by = static_cast<float>(static_cast<int>(360 - r) % 360 + 360);
    face->runAction(Sequence::create({RotateBy::create(jumps == 1 ? 0.8f : 0.6f, by),
                                      CallFunc::create([this] { setSmileyTexture(); })}));
    if (body) {
        // Clearing the fall speed first gives the second jump the same launch speed as the first.
        body->SetLinearVelocity(b2Vec2(0, 0));
        body->ApplyLinearImpulse(b2Vec2(0, 170), body->GetPosition(), true);
    }
    ++jumps;
    return true;
}

void Hero::force() {
    if (body)
        body->SetLinearVelocity(b2Vec2(0, body->GetLinearVelocity().y));
}

void Hero::reset() {
    // gameOver shrinks the cube to nothing, so the scale must come back before a new run.
    setScale(kScale);
    stopAllActions();
    if (body)
        body->SetLinearVelocity(b2Vec2(0, 0));
    placeAt(Vec2(250, 700));
    setSmileyTexture();
}

void Hero::gameOver(bool won) {
    stopAllActions();
    if (won)
        runAction(Sequence::create({ScaleTo::create(0.5f, 2), ScaleTo::create(0.5f, 0)}));
    else
        runAction(ScaleTo::create(0.5f, 0));
}

void Hero::setSmileyTexture() {
    // A smile already showing is kept, so repeated calls don't flicker between the two pictures.
    if (faceIndex < 2)
        return;
    faceIndex = static_cast<int>(randomFraction() * 2);
    updateTexture();
}

void Hero::setSadTexture() {
    if (faceIndex > 2)
        return;
    faceIndex = 3 + static_cast<int>(randomFraction() * 2);
    updateTexture();
}

void Hero::disableJumping() {
    jumping = false;
    faceIndex = 2;
    updateTexture();
}

void Hero::updateTexture() {
    char path[64];
    std::snprintf(path, sizeof path, "minigames/icecubejump/play/hero/%d.png", faceIndex);
    face->setTexture(std::string(path));
}

}  // namespace icecubejump
