// The board shared by "Follow the Order" and "Reverse the Path": blocks light up one after
// another on a 3 x 3 board and the player taps them back in order, forwards or backwards.
#pragma once

#include <string>

#include "braintraining/BasePlayLayer.h"

namespace engine {
class Sprite;
}

class SequencePlayLayer : public BasePlayLayer {
public:
    static constexpr int kSize = 3;
    static constexpr int kTapped = -1;  // the tag of a block already tapped

    bool init() override;
    void onEnterTransitionDidFinish() override;
    void onTouchesBegan(const std::vector<engine::Touch*>& touches) override;

    // Cell (i, j): i across, j up.
    static engine::Vec2 cellCentre(int i, int j);
    // The number of blocks of a board at difficulty `lvl`.
    static int blockCountFor(float lvl);
    void newGame();
    void onTileClick(engine::Sprite* block);
    void onFinished();

    engine::Sprite* tiles[kSize * kSize] = {};  // [i * kSize + j]
    float level = 0;
    int lastTag = 0;  // order number of the last block tapped right
    int count = 0;

protected:
    // `folder`: the game's pictures, "minigames/braintraining/<n>/"; `reverse`: the last block
    // to appear is tapped first.
    SequencePlayLayer(std::string folder, bool reverse);

private:
    std::string picture(const char* name) const;
    void onRightTap(engine::Sprite* block, int tag);
    void onWrongTap(engine::Sprite* block);

    std::string folder;
    bool reverse;
};
