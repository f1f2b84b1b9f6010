// The hint's pulsing ring.
#include "game/level/HintMarker.h"

#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Log.h"
#include "game/level/HiddenItem.h"

namespace {

// Shows a ring that closes in on a hinted object, pulses there and fades away by itself. init
// starts two independent timelines, one for the movement and one for the lifetime, while update
// watches each frame for the object being found earlier. Both endings go through leave, which acts
// only once and removes the ring.
constexpr const char* kRingImage = "game/hint-ring.png";

}  // namespace

HintMarker* HintMarker::create(HiddenItem* target) {
    return engine::createWith<HintMarker>([&](HintMarker* m) { return m->init(target); });
}

bool HintMarker::init(HiddenItem* hinted) {
    // GameView passes the result of a dynamic_cast, which is null for a node of another type; the
    // hint then goes on without a ring.
    if (!hinted)
        return false;
    if (!initWithFile(kRingImage)) {
        ENGINE_LOG_WARN("HintMarker: %s is missing; the hint shows no ring", kRingImage);
        return false;
    }
    target = hinted;
    setTag(kTag);
    // The item's parent layers lie on the picture's origin, so its position is the ring's.
    setPosition(target->getPosition());
    setScale(kArriveScale);
    setOpacity(0);
    // It closes in on the object from wider, then breathes until its time is up.
    runAction(engine::Sequence::create(
        {engine::Spawn::create({engine::ScaleTo::create(kArriveSeconds, kSmallScale),
                                engine::FadeIn::create(kArriveSeconds)}),
         engine::CallFunc::create([this] {
             // Started from a callback because an endless action cannot be a step of a finite
             // sequence.
             runAction(engine::RepeatForever::create(
                 engine::Sequence::create({engine::ScaleTo::create(kPulseSeconds, kLargeScale),
                                           engine::ScaleTo::create(kPulseSeconds, kSmallScale)})));
         })}));
    runAction(engine::Sequence::create(
        {engine::DelayTime::create(kShowSeconds), engine::CallFunc::create([this] { leave(); })}));
    scheduleUpdate();
    return true;
}

void HintMarker::update(float) {
    if (!leaving && target->isFound())
        leave();
}

void HintMarker::leave() {
    if (leaving)
        return;
    leaving = true;
    unscheduleUpdate();
    // Ends the pulse and the pending lifetime timer; it has to precede the fade, which it would
    // stop as well.
    stopAllActions();
    runAction(engine::Sequence::create(
        {engine::FadeOut::create(kLeaveSeconds), engine::RemoveSelf::create()}));
}
