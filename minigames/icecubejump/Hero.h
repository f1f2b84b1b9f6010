// The ice cube: a dynamic body that never turns, with a face on top that spins on a jump and
// smiles or frowns depending on where it lands. Two jumps are allowed between landings.
#pragma once

#include "minigames/icecubejump/PhysicsSprite.h"

namespace icecubejump {

class Hero : public PhysicsSprite {
public:
    static constexpr int kTag = 1001;
    static constexpr float kScale = 0.83f;

    static Hero* create(const engine::Vec2& point, b2World* world, int tag);

    virtual void setJumps(int value) { jumps = value; }

    // False when the two jumps are used up.
    bool fire();
    void force();
    void reset();
    void gameOver(bool won);
    void setSmileyTexture();
    void setSadTexture();
    void disableJumping();
    void updateTexture();

    bool isJumping() const { return jumping; }

    // ---- inspection: tests ----
    virtual int getJumps() const { return jumps; }
    int getFaceIndex() const { return faceIndex; }

private:
    bool initWithWorld(const engine::Vec2& point, b2World* world, int tag);

    int jumps = 0;
    bool jumping = false;
    engine::Sprite* face = nullptr;
    int faceIndex = 0;
};

}  // namespace icecubejump
