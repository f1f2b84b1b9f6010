// "Sum Up": three numbers wait in a queue above a 3 x 3 board of number tiles; the player taps
// tiles until their sum reaches the first number. Tiles for each new number are always placed.
#pragma once

#include <deque>
#include <list>
#include <utility>
#include <vector>

#include "braintraining/BasePlayLayer.h"

namespace engine {
class BitmapLabel;
class Sprite;
}  // namespace engine

namespace game9 {

// Every set of distinct numbers 1 to 9 adding up to n, each ascending, in depth-first order.
void subset_sum(int n, std::vector<std::vector<int>>& results);
void subset_sum_recursive(std::list<int> numbers, int n, std::list<int> partial,
                          std::vector<std::vector<int>>& results);

class PlayLayer : public BasePlayLayer {
public:
    static constexpr int kSize = 3;
    static constexpr int kLabelTag = 1;

    static PlayLayer* create();
    bool init() override;
    void onEnterTransitionDidFinish() override;
    std::map<int, int> makeBonusesRange() const override;
    void onTouchesBegan(const std::vector<engine::Touch*>& touches) override;

    static engine::Vec2 cellCentre(int row, int column);
    engine::Sprite* addTile(int row, int column, int number);
    void onTileClick(int row, int column, engine::Sprite* tile);
    std::vector<std::pair<int, int>> emptyCells() const;
    void fillEmptyCells();
    bool fillTilesForNum(int n);
    void showNextNumber();
    void newGame();

    engine::Sprite* tiles[kSize * kSize] = {};
    std::deque<int> goals;
    std::deque<engine::BitmapLabel*> goalLabels;
    int sum = 0;
};

}  // namespace game9
