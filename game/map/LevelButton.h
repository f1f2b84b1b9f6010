// The bubble of one map place: the level's icon in a ring, a cover while the place is closed,
// and a star per solved stage. A tap opens the place's stage picker.
#pragma once

#include <array>

#include "game/map/MapButton.h"

namespace engine {
class BitmapLabel;
}

class LevelButton : public MapButton {
public:
    static LevelButton* create(MapScene* scene, int mapIndex, int levelNumber);
    bool init(MapScene* scene, int mapIndex, int levelNumber);

    // Marks the newest open place: it pulses and wears the red ring. False does nothing.
    void setLast(bool last);

    bool isLocked() const override { return locked; }
    int getMapIndex() const { return mapIndex; }
    int getLevelNumber() const { return levelNumber; }
    engine::Sprite* getStar(int stage) const { return stars[stage]; }

    // ---- inspection: tests ----
    engine::Sprite* getRing() const { return ring; }
    engine::Sprite* getHider() const { return hider; }
    // The place's number as the player reads it (map index + 1).
    engine::BitmapLabel* getNumber() const { return numberLabel; }

protected:
    void tapped() override;
    std::string lockedMessage() const override;
    void tappedWhileLocked() override;

private:
    using engine::Sprite::init;

    int mapIndex = 0;
    int levelNumber = 1;
    bool locked = false;
    engine::Sprite* ring = nullptr;
    engine::Sprite* hider = nullptr;
    std::array<engine::Sprite*, 4> stars{};
    engine::BitmapLabel* numberLabel = nullptr;
};
