// A card turning about its vertical axis as a camera circling it would see it: the picture
// narrows with the cosine of the angle and shows mirrored past 90 degrees. Angles in degrees.
#pragma once

#include "engine/actions/ActionInterval.h"

namespace game6 {

class OrbitTurn : public engine::ActionInterval {
public:
    static OrbitTurn* create(float duration, float startAngle, float deltaAngle);
    bool initWithDuration(float duration, float startAngle, float deltaAngle);
    void update(float t) override;

private:
    using engine::ActionInterval::initWithDuration;

    float startAngle = 0;
    float deltaAngle = 0;
};

}  // namespace game6
