// The tangram board: the figure's outlines, the seven pieces, snapping a dropped or turned
// piece onto the nearest outline or piece corner, and the check that the pieces cover the
// figure without overlapping. Figures come from "minigames/tangram/figures.json".
#pragma once

#include <memory>
#include <vector>

#include "engine/input/TouchDispatcher.h"
#include "engine/nodes/Sprite.h"
#include "engine/scene/Node.h"
#include "minigames/tangram/TangramItem.h"

class b2PolygonShape;

namespace tangram {

class GameScene;
class Item;

class Board : public engine::Node, public engine::TargetedTouchDelegate {
public:
    static constexpr int kTouchPriority = 11;
    static constexpr float kSnapDistance = 50;
    static constexpr const char* kFiguresFile = "minigames/tangram/figures.json";

    // The z-order and touch priority the next dragged piece takes.
    static int zOrder;

    static Board* create(GameScene* scene);
    bool init(GameScene* owner);
    ~Board() override;

    // The pieces of figure n; empty (logged) when the file or the figure is unusable.
    static std::vector<TangramItem> parseLevel(int n);
    static int figureCount();
    // False (logged) when the start layout or the figure cannot be read.
    bool loadLevel(int n);

    void connect(Item* item);
    void connectMovingItem();
    void connectRotatinItem(Item* item);
    // Judges the figure as the pieces lie now, solved or not.
    void checkSolved();
    bool solved() const { return isSolved; }
    bool isFineRotation() const { return fineRotation; }
    // Figures loaded from the file set it; a caller may switch the turning step too.
    void setFineRotation(bool fine) { fineRotation = fine; }
    int getLevel() const { return level; }

    void setMovingItem(Item* item) { movingItem = item; }
    void setRotatingItem(Item* item) { rotatingItem = item; }

    virtual bool getEnabled() const { return enabled; }
    virtual void setEnabled(bool value) { enabled = value; }

    engine::Node* getContainer() const { return container; }
    const std::vector<Item*>& getItems() const { return items; }

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchMoved(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;
    void onTouchCancelled(engine::Touch* touch) override;

    // ---- inspection: tests ----
    Item* getRotatingItem() const { return rotatingItem; }
    const std::vector<engine::Sprite*>& getOutlines() const { return outlines; }

private:
    void clearFigure();
    bool insideTarget(const engine::Vec2& p) const;
    engine::Vec2 layoutSpace(const engine::Vec2& inContainer) const;

    GameScene* scene = nullptr;  // not retained: the scene owns the board
    engine::Node* container = nullptr;
    std::vector<Item*> items;               // children of the container
    std::vector<engine::Sprite*> outlines;  // children of the container
    std::vector<engine::Vec2> targetAnchors;
    std::vector<std::unique_ptr<b2PolygonShape>> targetShapes;
    Item* movingItem = nullptr;
    Item* rotatingItem = nullptr;
    bool firstMove = false;
    bool fineRotation = false;
    bool isSolved = false;
    bool enabled = true;
    int level = 0;
};

}  // namespace tangram
