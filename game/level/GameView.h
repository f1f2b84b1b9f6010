// The level picture: background, the level's hidden items, foreground and the lock overlay, in a
// pinch-zoom layer. It keeps the pool of items not yet asked for, judges every tap on the picture
// (a find, a wrong tap, a drag) and locks the input for a moment after rapid wrong tapping.
#pragma once

#include <climits>
#include <vector>

#include "engine/base/Clock.h"
#include "engine/input/TouchDispatcher.h"
#include "game/level/HiddenItem.h"
#include "game/level/PinchZoomLayer.h"

namespace engine {
class Sprite;
}
class GameScene;

class GameView : public PinchZoomLayer, public HiddenItemListener {
public:
    static constexpr int kTapPriority = 10;
    static constexpr int kPinchPriority = 100;
    static constexpr float kMinZoom = 1.0f;
    static constexpr float kMaxZoom = 1.8f;
    // A touch that travelled this far (design units, summed) is a drag, not a wrong tap.
    static constexpr float kDragDistance = 30.0f;
    // The fifth wrong tap of a series locks the input when the series is younger than this.
    static constexpr int kWrongTapsToLock = 5;
    static constexpr double kLockWindowSeconds = 5.0;
    static constexpr int kNoSeries = INT_MAX;
    static constexpr int kForegroundZ = INT_MAX - 1;
    static constexpr int kLockerZ = INT_MAX;

    // `touchEnabled` false keeps pinch-zoom and scrolling off; taps are judged either way.
    static GameView* create(GameScene* scene, int levelNumber, bool touchEnabled);
    ~GameView() override;
    bool init(GameScene* owner, int levelNumber, bool touchEnabled);

    // Removes and returns an item of the pool chosen at random; null when the pool is empty.
    HiddenItem* popRandomItem();
    // Shows where the item lies and zooms the whole picture back into view.
    virtual void hint(int id);
    // Drops the level's pictures from the texture cache, unless another picture of the same
    // level is still alive (a replay or the next stage is built before this one leaves).
    void releaseTextures();

    bool getEnabled() const { return enabled; }
    void setEnabled(bool value) { enabled = value; }

    bool isSearched(HiddenItem* item) override;
    void onItemTouch(HiddenItem* item) override;

    void onEnter() override;
    void onExit() override;

    engine::Sprite* getBackground() const { return background; }
    engine::Sprite* getForeground() const { return foreground; }
    const std::vector<HiddenItem*>& getPool() const { return pool; }
    bool isLocked() const;
    int getLevelNumber() const { return levelNumber; }

    // ---- inspection: tests ----
    int getWrongTaps() const { return wrongTaps; }

protected:
    // Hooks for the find-the-differences copies, which judge in pairs. admitTouch runs first at
    // every touch down and may refuse it; onFound follows a find, onInputLocked a lock.
    virtual bool admitTouch(engine::Touch*) { return true; }
    virtual void onFound(HiddenItem*) {}
    virtual void onInputLocked() {}
    // Another picture that lives and leaves together with this one (the second copy of the
    // differences game): it does not keep the level's textures in the cache.
    virtual const GameView* partner() const { return nullptr; }
    // The hint's particle burst at the item, then a glide to `target` at the smallest zoom.
    void showHint(int id, const engine::Vec2& target);
    void lockInput();
    void endWrongTapSeries() { wrongTaps = kNoSeries; }
    const std::vector<HiddenItem*>& getItems() const { return items; }

private:
    // The view's own single-touch judging, registered apart from the layer's pinch handling so
    // that the two registrations never replace each other.
    class TapJudge : public engine::TargetedTouchDelegate {
    public:
        explicit TapJudge(GameView* view) : view(view) {}
        bool onTouchBegan(engine::Touch* touch) override { return view->tapBegan(touch); }
        void onTouchMoved(engine::Touch* touch) override { view->tapMoved(touch); }
        void onTouchEnded(engine::Touch* touch) override { view->tapEnded(touch); }

    private:
        GameView* view;
    };

    bool tapBegan(engine::Touch* touch);
    void tapMoved(engine::Touch* touch);
    void tapEnded(engine::Touch* touch);
    void found(HiddenItem* item);
    void wrongTap(const engine::Vec2& location);

    GameScene* scene = nullptr;  // not owned: the scene owns the view
    int levelNumber = 0;
    engine::Sprite* background = nullptr;
    engine::Sprite* foreground = nullptr;
    engine::Sprite* locker = nullptr;
    std::vector<HiddenItem*> items;  // every item, not owning: the items live in the tree
    std::vector<HiddenItem*> pool;   // the items not asked for yet, likewise
    HiddenItem* touchedItem = nullptr;
    float dragDistance = 0;
    int wrongTaps = kNoSeries;
    engine::TimeStamp firstWrongTapTime;
    bool enabled = true;
    bool judgeRegistered = false;
    TapJudge judge{this};
};
