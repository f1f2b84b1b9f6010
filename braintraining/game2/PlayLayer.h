// "Follow the Order": blue blocks light up one by one; the player taps them in the same order.
#pragma once

#include "braintraining/SequencePlayLayer.h"

namespace game2 {

class PlayLayer : public SequencePlayLayer {
public:
    static PlayLayer* create();
    PlayLayer();
};

}  // namespace game2
