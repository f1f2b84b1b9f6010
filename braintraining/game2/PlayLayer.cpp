// "Follow the Order": blue blocks light up one by one; the player taps them in the same order.
#include "braintraining/game2/PlayLayer.h"

namespace game2 {

PlayLayer* PlayLayer::create() {
    return engine::createWith<PlayLayer>([](PlayLayer* layer) { return layer->init(); });
}

PlayLayer::PlayLayer() : SequencePlayLayer("minigames/braintraining/2/", false) {}

HelpLayer* HelpLayer::create() {
    return engine::createWith<HelpLayer>([](HelpLayer* layer) { return layer->init(); });
}

bool HelpLayer::init() {
    if (!BaseHelpLayer::init(2))
        return false;
    return addPicture(780, 0.8f) && addInstructions(
                                        "Tap blue blocks one by one in the exact order of which "
                                        "they appeared starting with the "
                                        "first block",
                                        "fonts/korinna-46.fnt", 700, 440, 0.8f);
}

}  // namespace game2
