// The two rows of colour chips: the run's colour set (which later shows the best score in
// orange) and the green score row of the run that just ended. Chips wait off the right edge.
#pragma once

#include <array>
#include <vector>

#include "engine/scene/Node.h"
#include "minigames/icecubejump/ColorItem.h"

namespace icecubejump {

class GameColorsNode : public engine::Node {
public:
    static GameColorsNode* create();
    bool init() override;

    void updateColorItems(std::vector<int> ids);
    void hideColorItems();
    void showScore(int n);
    void showColorItemsAsRecord();

    ColorItem* getColorItem(int i) const { return colorItems[static_cast<size_t>(i)]; }
    ColorItem* getScoreItem(int i) const { return scoreItems[static_cast<size_t>(i)]; }

private:
    std::array<ColorItem*, 10> colorItems = {};
    std::array<ColorItem*, 10> scoreItems = {};
};

}  // namespace icecubejump
