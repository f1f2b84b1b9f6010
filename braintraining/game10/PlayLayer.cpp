// "Reverse the Path": green blocks light up one by one; the player taps them back from the last.
#include "braintraining/game10/PlayLayer.h"

namespace game10 {

PlayLayer* PlayLayer::create() {
    return engine::createWith<PlayLayer>([](PlayLayer* layer) { return layer->init(); });
}

PlayLayer::PlayLayer() : SequencePlayLayer("minigames/braintraining/10/", true) {}

HelpLayer* HelpLayer::create() {
    return engine::createWith<HelpLayer>([](HelpLayer* layer) { return layer->init(); });
}

bool HelpLayer::init() {
    if (!BaseHelpLayer::init(10))
        return false;
    return addPicture(780, 0.8f) && addInstructions(
                                        "Tap green blocks one by one in the opposite order of "
                                        "which they appeared starting with "
                                        "the last block",
                                        "fonts/korinna-46.fnt", 700, 440, 0.8f);
}

}  // namespace game10
