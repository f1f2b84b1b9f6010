// "Numbers Links": a 5 x 5 board of number tiles and a number to reach; the player draws a path
// of neighbouring tiles with one finger whose numbers add up to it.
#pragma once

#include <algorithm>
#include <utility>
#include <vector>

#include "braintraining/BasePlayLayer.h"
#include "braintraining/game3/Cell.h"

namespace engine {
class BitmapLabel;
}

namespace game3 {

template <typename T>
bool contains(const std::vector<T>& items, const T& item) {
    return std::find(items.begin(), items.end(), item) != items.end();
}

class PlayLayer : public BasePlayLayer {
public:
    static constexpr int kSize = 5;

    static PlayLayer* create();
    bool init() override;
    void onEnterTransitionDidFinish() override;
    std::map<int, int> makeBonusesRange() const override;

    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchMoved(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;
    void onTouchCancelled(engine::Touch* touch) override;

    static engine::Vec2 cellCentre(int row, int column);
    void fillEmptyCells();
    void searchForNum();
    void newNum();
    void updateLabNum();

    Cell* cells[kSize * kSize] = {};
    std::vector<Cell*> path;
    Cell* currentCell = nullptr;
    int goal = 0;
    float level = 0;
    engine::BitmapLabel* goalLabel = nullptr;

private:
    Cell* cellAt(const engine::Vec2& point) const;
    void dropPath();
};

// The start screen's example of a number to reach, between the picture and the instructions.
bool addHelpExample(engine::Node* help);

}  // namespace game3
