// The map's button of one mini-game slot: the mini-game's icon and name once it is unlocked, a
// question mark and "Mini Game" before. A tap marks the mini-game played and starts it.
#pragma once

#include "game/map/MapButton.h"

class MiniGameButton : public MapButton {
public:
    static MiniGameButton* create(MapScene* scene, int slot, bool locked);
    bool init(MapScene* scene, int slot, bool locked);

    // Also locked while the build carries no mini-game for the slot.
    bool isLocked() const override { return locked; }
    int getSlot() const { return slot; }

    // ---- inspection: tests ----
    const std::string& getCaption() const { return caption; }

protected:
    void tapped() override;
    std::string lockedMessage() const override;
    void tappedWhileLocked() override;

private:
    using engine::Sprite::init;

    int slot = 0;
    bool locked = true;
    bool lockedByProgress = true;  // else only because the build carries no mini-game there
    engine::Sprite* picture = nullptr;
    std::string caption;
};
