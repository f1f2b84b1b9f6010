// "Reverse the Path": green blocks light up one by one; the player taps them back from the last.
#pragma once

#include "braintraining/SequencePlayLayer.h"

namespace game10 {

class PlayLayer : public SequencePlayLayer {
public:
    static PlayLayer* create();
    PlayLayer();
};

}  // namespace game10
