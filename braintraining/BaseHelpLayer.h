// The start screen's explanation of one game: its title on top, then the game's own picture
// and instructions, which each game's help layer adds.
#pragma once

#include <string>

#include "engine/scene/Layer.h"

namespace engine {
class BitmapLabel;
}

extern const char* const GAME_NAMES[16];

class BaseHelpLayer : public engine::Layer {
public:
    virtual bool init(int index);

protected:
    // The game's picture "minigames/braintraining/<index>/help.png" at (400, y), scaled.
    bool addPicture(float y, float scale);
    // Instructions hanging from their top centre at (400, top).
    bool addInstructions(const std::string& text, const std::string& font, float lineWidth,
                         float top, float scale);

    int gameIndex = 0;  // the game explained, 1 to 15
};
