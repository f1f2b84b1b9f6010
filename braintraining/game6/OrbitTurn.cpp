// Only the horizontal scale turns; it follows the vertical one, so a card that is still
// growing onto the board keeps its proportions while it turns.
#include "braintraining/game6/OrbitTurn.h"

#include <cmath>

#include "engine/scene/Node.h"

using namespace engine;

namespace game6 {

OrbitTurn* OrbitTurn::create(float duration, float startAngle, float deltaAngle) {
    return createWith<OrbitTurn>([&](OrbitTurn* action) {
        return action->initWithDuration(duration, startAngle, deltaAngle);
    });
}

bool OrbitTurn::initWithDuration(float duration, float start, float delta) {
    if (!ActionInterval::initWithDuration(duration))
        return false;
    startAngle = start;
    deltaAngle = delta;
    return true;
}

void OrbitTurn::update(float t) {
    if (!target_)
        return;
    const double radians = (startAngle + deltaAngle * t) * M_PI / 180.0;
    target_->setScaleX(target_->getScaleY() * static_cast<float>(std::cos(radians)));
}

}  // namespace game6
