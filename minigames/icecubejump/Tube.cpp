// A block's body, speed and colour.
#include "minigames/icecubejump/Tube.h"

#include "engine/actions/ActionInterval.h"
#include "minigames/icecubejump/Info.h"

namespace icecubejump {

// Makes a block whose body moves by a set velocity alone. The scene gives it a speed through run
// and a colour through setColorId, which also readies it for a new contact.
Tube* Tube::create(b2World* world, int tag) {
    return engine::createWith<Tube>([&](Tube* t) { return t->initWithWorld(world, tag); });
}

bool Tube::initWithWorld(b2World* world, int tag) {
    if (!world || !initWithFile("minigames/icecubejump/play/tube.png"))
        return false;
    b2BodyDef def;
    // A kinematic body ignores gravity and impacts, so the landing cube cannot push the block down
    // or slow it.
    def.type = b2_kinematicBody;
    def.position.Set(0, 0);
    def.allowSleep = true;
    def.awake = true;
    b2Body* b = world->CreateBody(&def);
    const engine::Size size = getContentSize();
    b2PolygonShape box;
    box.SetAsBox(size.width / 2 / kPointsPerMeter, size.height / 2 / kPointsPerMeter);
    b2FixtureDef fixture;
    fixture.shape = &box;
    fixture.density = 1;
    fixture.friction = 0;
    fixture.restitution = 0;
    fixture.filter.categoryBits = 1;
    fixture.filter.maskBits = 0xFFFF;
    fixture.filter.groupIndex = 0;
    b->CreateFixture(&fixture);
    setPosition(0, 0);
    bind(b);
    setTag(tag);
    return true;
}

void Tube::run(bool fast) {
    if (!body || body->GetType() == b2_staticBody)
        return;
    // Speeds are in metres per second: -6 is 192 points a second to the left, and -12 is 384.
    body->SetLinearVelocity(b2Vec2(fast ? -12.0f : -6.0f, 0));
    body->SetAwake(true);
}

void Tube::setColorId(int id, bool animated) {
    // An id outside the table changes nothing; before Info::init the table is empty, so every id
    // is refused.
    if (id < 0 || id >= static_cast<int>(Info::allColors.size()))
        return;
    const engine::Color3B& colour = Info::allColors[static_cast<size_t>(id)];
    if (animated)
        runAction(engine::TintTo::create(0.4f, colour.r, colour.g, colour.b));
    else
        setColor(colour);
    // The id changes at once even when the tint takes 0.4 seconds, so colour checks don't wait for
    // the animation.
    colorId = id;
    contacted = false;
}

}  // namespace icecubejump
