// A card of "Card  Match": a symbol on its face, a plain back, and a half-second turn between
// the two.
#pragma once

#include "engine/actions/Action.h"
#include "engine/base/RefPtr.h"
#include "engine/nodes/Sprite.h"

namespace engine {
class Sequence;
}

namespace game6 {

class Tile : public engine::Sprite {
public:
    static constexpr int kSymbols = 5;

    static Tile* create(int symbol);
    bool init(int card);

    bool isFaceUp() const { return faceUp; }
    // Turns the card over in 0.4 s; the picture changes at the end of the first 0.2 s.
    void rotate();
    void switchTexture();
    void onRotateActionFinish();

    int symbol = 0;  // 1 to kSymbols
    engine::Sprite* symbolSprite = nullptr;
    bool faceUp = true;
    engine::RefPtr<engine::Action> flipAction;  // while it runs
};

}  // namespace game6
