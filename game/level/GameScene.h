// One stage of one level: the level picture under the bottom panel with the three search slots,
// the menu and hint buttons and, in Challenge Mode, the countdown clock. It hands out hints, ticks
// once per second and ends the stage by a full search or, against the clock, by time.
#pragma once

#include <array>

#include "engine/scene/Layer.h"
#include "external/TWKit/common/ui/DialogListener.h"

namespace engine {
class BitmapLabel;
class Ref;
class Scene;
class Sprite;
}  // namespace engine
class Button;
class Flashlight;
class GameView;
class Toast;

class GameScene : public engine::Layer, public tw::DialogListener {
public:
    static constexpr int kSlotCount = 3;
    static constexpr int kPipCount = 8;
    static constexpr float kHintReloadSeconds = 45.0f;
    static constexpr float kEndDialogDelay = 0.8f;
    static constexpr int kFlashlightStage = 3;

    static engine::Scene* scene(int mapIndex, int levelNumber, int stage);
    // In the find-the-differences build the layer is that game's scene (FtdGameScene).
    static GameScene* create(int mapIndex, int levelNumber, int stage);
    bool init(int mapIndex, int levelNumber, int stage);

    // The hint button's action: a hint when one is ready, else the "not yet" toast.
    void hint();
    void tick(float dt);
    void updateTimer();
    void showLevelEndDialog();

    // Search panel. `isSearched` holds only for a slot that has settled in its place.
    bool isSearched(int id) const;
    virtual void nextSearch(int id);
    void replaceSearchItem(int slot);
    void updateLabelObjectsLeft();

    void setTouchEnabled(bool enabled) override;
    void onBackKey() override;
    void onEnterTransitionDidFinish() override;
    void onExitTransitionDidStart() override;
    void onDismiss(tw::TWBaseDialog* dialog, int buttonIndex) override;

    int getMapIndex() const { return mapIndex; }
    int getLevelNumber() const { return levelNumber; }
    int getStage() const { return stage; }
    bool isChallenge() const { return challenge; }
    GameView* getView() const { return view; }
    Button* getMenuButton() const { return menuButton; }
    engine::Sprite* getHintPip(int i) const { return hintPips[size_t(i)]; }
    Toast* getToast() const { return toast; }
    engine::Sprite* getPictureSlot(int i) const { return pictureSlots[size_t(i)]; }
    engine::BitmapLabel* getTextSlot(int i) const { return textSlots[size_t(i)]; }
    int getItemsLeft() const { return itemsLeft; }
    float getTimeLeft() const { return timeLeft; }
    // Won, or lost against the clock: whichever came first decides, the other is ignored.
    bool hasEnded() const { return ended; }
    bool usesPictureSlots() const { return stage == 0 || stage == 1; }
    // The id the slot asks for, -1 when empty.
    int slotTag(int slot) const;

    // ---- inspection: tests ----
    Flashlight* getFlashlight() const { return flashlight; }
    Button* getHintButton() const { return hintButton; }
    Button* getTimerButton() const { return timerButton; }
    engine::BitmapLabel* getItemsLeftLabel() const { return itemsLeftLabel; }
    float getHintReload() const { return hintReload; }
    bool isHintUsed() const { return hintUsed; }

protected:
    // The steps of init that the variants of the level scene replace. buildStage lays out the
    // play area, the panel and the corner buttons; startSearch asks for the first objects.
    virtual bool buildStage();
    virtual void startSearch();
    virtual float stageSeconds() const;
    // Shows a hint now (the reload has run out); the caller marks the hint used.
    virtual void showHint();
    // What "Replay" after time's up starts.
    virtual engine::Scene* replayScene() const;
    // Whether the stage, as built, asks the player for anything: a level whose item table or
    // picture is missing cannot be won and is left for the map at once.
    virtual bool hasSomethingToFind() const;
    void buildCornerButtons(const char* menuImage, const char* hintImage);
    // After a find: a used hint starts reloading again.
    void restartHintReload();
    // An empty label in the panel's font and colour, for the items-left counter.
    static engine::BitmapLabel* makeCounterLabel();
    void backAction();

    int mapIndex = 0;
    int levelNumber = 1;
    int stage = 0;
    bool challenge = false;
    GameView* view = nullptr;
    Flashlight* flashlight = nullptr;
    Button* menuButton = nullptr;
    Button* hintButton = nullptr;
    std::array<engine::Sprite*, kPipCount> hintPips{};
    Button* timerButton = nullptr;
    Toast* toast = nullptr;
    float hintReload = kHintReloadSeconds;
    bool hintUsed = false;
    float timeLeft = 0;
    int itemsLeft = 0;
    int itemsTotal = 0;  // what the time's-up message counts against
    engine::BitmapLabel* itemsLeftLabel = nullptr;
    bool ended = false;

private:
    void buildPanel();
    void buildSearchSlots();
    void buttonCallback(engine::Ref* sender, unsigned event);
    engine::Node* slotNode(int slot) const;
    bool anySlotAsking() const;
    void leaveUnplayable();

    std::array<engine::Sprite*, kSlotCount> pictureSlots{};
    std::array<engine::BitmapLabel*, kSlotCount> textSlots{};
    bool filling = false;  // the first three fills at creation
    bool unplayable = false;

    // The dialogs this scene opened, only to tell them apart in onDismiss; never dereferenced.
    const tw::TWBaseDialog* timeUpDialog = nullptr;
    const tw::TWBaseDialog* pauseDialog = nullptr;
    const tw::TWBaseDialog* endDialog = nullptr;
};
