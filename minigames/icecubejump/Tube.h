// One block of the row the ice cube runs on: a kinematic body scrolling to the left, coloured
// with one of the ten colours.
#pragma once

#include "minigames/icecubejump/PhysicsSprite.h"

namespace icecubejump {

class Tube : public PhysicsSprite {
public:
    static constexpr int kTag = 1002;

    static Tube* create(b2World* world, int tag);

    virtual bool getContacted() const { return contacted; }
    virtual void setContacted(bool value) { contacted = value; }

    void run(bool fast);
    void setColorId(int id, bool animated);
    int getColorId() const { return colorId; }

private:
    bool initWithWorld(b2World* world, int tag);

    bool contacted = false;
    int colorId = 0;
};

}  // namespace icecubejump
