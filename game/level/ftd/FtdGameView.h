// One of the two copies of the picture in the find-the-differences game. The copies share the
// list of differences still to find; each difference is missing in one copy, alternately. A
// touch belongs to the copy whose half of the screen it lands in, and the other copy follows
// that one's zoom and scroll frame by frame.
#pragma once

#include <vector>

#include "game/level/GameView.h"

class FtdGameView : public GameView {
public:
    static constexpr int kBottomFloor = 1;
    static constexpr int kTopFloor = 2;
    // The screen line between the two halves.
    static constexpr float kHalfLine = 512.0f;
    // The slow scroll over the picture until the player first touches the screen.
    static constexpr float kScrollSeconds = 60.0f;

    // Pinch-zoom is on in every stage.
    static FtdGameView* create(GameScene* scene, int levelNumber);
    bool initCopy(GameScene* scene, int levelNumber);

    void setFloor(int value) { floor = value; }
    void setBrother(FtdGameView* other) { brother = other; }

    // On the first copy: chooses the stage's differences by size, gives the brother the same
    // list, hides each in one of the two copies and starts the slow scroll of both.
    void prepareForFTD(int stage);
    // Puts this copy's items with the ids of `list` at the front of the search list.
    void sync(const std::vector<HiddenItem*>& list);
    void removeSearch(int id);
    void hideItem(int id);
    // The brother's find shown in this copy: the effects and the found animation.
    void animateBrother(HiddenItem* found);
    // The brother locked its input: so does this copy.
    void fadeBrother();

    const std::vector<HiddenItem*>& getSearchList() const { return searchList; }

    bool isSearched(HiddenItem* item) override;
    // Stops the copy's glides first; the zoom-out scrolls to the item's part of the picture.
    void hint(int id) override;
    void update(float dt) override;

    // ---- inspection: tests ----
    int getFloor() const { return floor; }
    FtdGameView* getBrother() const { return brother; }
    const std::vector<HiddenItem*>& getSizeOrder() const { return sizeOrder; }
    bool isUserTouched() const { return userTouched; }

protected:
    bool admitTouch(engine::Touch* touch) override;
    void onFound(HiddenItem* item) override;
    void onInputLocked() override;
    const GameView* partner() const override { return brother; }

private:
    void insertBySize(HiddenItem* item);

    int floor = kBottomFloor;
    FtdGameView* brother = nullptr;  // not owned: both copies belong to the scene
    std::vector<HiddenItem*> searchList;
    std::vector<HiddenItem*> sizeOrder;  // smallest area first
    bool userTouched = false;
};

// The windows of the size order each stage draws its differences from: bigger ones first.
struct DifferenceWindow {
    int first;
    int last;  // inclusive
};
DifferenceWindow differenceWindow(int stage);
