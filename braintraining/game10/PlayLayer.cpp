// "Reverse the Path": green blocks light up one by one; the player taps them back from the last.
#include "braintraining/game10/PlayLayer.h"

namespace game10 {

PlayLayer* PlayLayer::create() {
    return engine::createWith<PlayLayer>([](PlayLayer* layer) { return layer->init(); });
}

PlayLayer::PlayLayer() : SequencePlayLayer("minigames/braintraining/10/", true) {}

}  // namespace game10
