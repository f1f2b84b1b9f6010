// Jitters a node around where it stood for a while and puts it back at the end: the feedback a
// tile or card gives after a wrong answer.
#pragma once

#include "engine/actions/ActionInterval.h"
#include "engine/base/Types.h"

class ShakeAction : public engine::ActionInterval {
public:
    static ShakeAction* create(float duration, float strength);
    static ShakeAction* create(float duration, float strengthX, float strengthY);
    bool initWithDuration(float duration, float strengthX, float strengthY);

    void startWithTarget(engine::Node* target) override;
    void stop() override;
    void update(float t) override;

private:
    using engine::ActionInterval::initWithDuration;

    engine::Vec2 origin;
    float strengthX = 0;
    float strengthY = 0;
};
