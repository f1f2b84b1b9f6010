// The start screen's explanation of one game, laid out from the collection's table: the title on
// top, the game's picture and its instructions below.
#pragma once

#include "engine/scene/Layer.h"

struct BrainGame;

class HelpLayer : public engine::Layer {
public:
    static HelpLayer* create(const BrainGame& game);
    bool init(const BrainGame& game);

private:
    using engine::Layer::init;
    // The game's picture "minigames/braintraining/<index>/help.png".
    bool addPicture(const BrainGame& game);
    bool addInstructions(const BrainGame& game);
};
