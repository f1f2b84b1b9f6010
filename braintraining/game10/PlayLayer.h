// "Reverse the Path": green blocks light up one by one; the player taps them back from the last.
#pragma once

#include "braintraining/BaseHelpLayer.h"
#include "braintraining/SequencePlayLayer.h"

namespace game10 {

class PlayLayer : public SequencePlayLayer {
public:
    static PlayLayer* create();
    PlayLayer();
};

class HelpLayer : public BaseHelpLayer {
public:
    static HelpLayer* create();
    bool init() override;
};

}  // namespace game10
