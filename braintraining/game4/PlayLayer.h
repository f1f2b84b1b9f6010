// "Prime Color": a board of tiles in four colours; the player taps any tile of the colour that
// occurs most often. The board grows from 3 x 3 to 4 x 4 after the first answers.
#pragma once

#include <vector>

#include "braintraining/BasePlayLayer.h"

namespace engine {
class Sprite;
}

namespace game4 {

class PlayLayer : public BasePlayLayer {
public:
    static constexpr int kColours = 4;

    static PlayLayer* create();
    bool init() override;
    void onEnterTransitionDidFinish() override;
    std::map<int, int> makeBonusesRange() const override;
    void onTouchesBegan(const std::vector<engine::Touch*>& touches) override;

    // Centre of tile (row, column) on the current grid.
    engine::Vec2 pos(int row, int column) const;
    // Whether two different colours that both occur occur equally often.
    static bool hasEqualColorsCount(const std::vector<int>& colours);
    // The colour (1 to 4) that occurs most often among the tiles; the first of a tie.
    int leadingColour() const;
    void newGame();
    void onCellTouch(engine::Sprite* tile);

    int gridSize = 3;
    std::vector<engine::Sprite*> colourTiles;  // tag = colour 1 to 4
    float level = 0;
};

}  // namespace game4
