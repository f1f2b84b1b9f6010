// "Follow the Order": blue blocks light up one by one; the player taps them in the same order.
#include "braintraining/game2/PlayLayer.h"

namespace game2 {

PlayLayer* PlayLayer::create() {
    return engine::createWith<PlayLayer>([](PlayLayer* layer) { return layer->init(); });
}

PlayLayer::PlayLayer() : SequencePlayLayer("minigames/braintraining/2/", false) {}

}  // namespace game2
