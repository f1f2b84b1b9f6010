// One movable tangram piece: a sprite that is picked only on its opaque pixels, dragged, turned
// by its round handle and, for the parallelogram, flipped by a double tap.
#pragma once

#include "engine/base/RefPtr.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/nodes/Sprite.h"
#include "engine/services/Image.h"
#include "minigames/tangram/TangramItem.h"

namespace tangram {

class Board;

class Item : public engine::Sprite, public engine::TargetedTouchDelegate {
public:
    static constexpr float kMoveThreshold = 10;
    static constexpr double kDoubleTapSeconds = 0.3;
    static constexpr float kSelectorSeconds = 2.0f;

    static Item* create(Board* board, const TangramItem& item);
    bool init(Board* owner, const TangramItem& item);

    void move(engine::Touch* touch);
    void rotate(engine::Touch* touch);
    void fixRotation();
    void showSelector();
    void hideSelector();

    // Whether the picture has a visible pixel under the touch.
    bool hitsImage(engine::Touch* touch) const;
    void setTouchPriority(int priority);

    bool hasMoved() const { return moved; }

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch) override;

    // ---- inspection: tests ----
    int getType() const { return type; }
    engine::Sprite* getSelector() const { return selector; }

private:
    Board* board = nullptr;  // not retained: the board owns the piece
    int type = 0;
    engine::RefPtr<engine::Image> image;  // for hit tests
    engine::Sprite* selector = nullptr;
    bool moved = false;
    double lastTapTime = -1;
    int touchPriority = 0;
};

}  // namespace tangram
