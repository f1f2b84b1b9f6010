// One hidden object of a level picture: its image, its description and its touch handling. The
// touch area is the image enlarged to at least 60 x 60 around its centre, so tiny objects stay
// tappable; a touch counts as a tap only if it never drifted more than 10 screen pixels.
#pragma once

#include <string>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Node.h"

namespace engine {
class Sprite;
class Texture2D;
}  // namespace engine

class HiddenItem;

// What an item asks of the level picture that owns it.
class HiddenItemListener {
public:
    virtual ~HiddenItemListener() = default;
    // Whether the item is asked for right now.
    virtual bool isSearched(HiddenItem* item) = 0;
    // The item was tapped (an unmoved touch ended on it).
    virtual void onItemTouch(HiddenItem* item) = 0;
};

class HiddenItem : public engine::Node, public engine::TargetedTouchDelegate {
public:
    static constexpr float kMinTouchSide = 60.0f;
    // In screen pixels, as the touch reports them.
    static constexpr float kTapDriftPixels = 10.0f;
    static constexpr int kTouchPriority = 0;

    // `x`, `y`: the image's top-left corner in upward picture coordinates. Null (logged) when
    // the image cannot be loaded.
    static HiddenItem* create(HiddenItemListener* view, const std::string& imagePath,
                              const std::string& text, float x, float y);
    bool init(HiddenItemListener* view, const std::string& imagePath, const std::string& text,
              float x, float y);
    ~HiddenItem() override;

    const std::string& getText() const { return text_; }
    // The item's own picture (the one its file decodes to), wherever the item draws it from.
    engine::Texture2D* getTexture() const;
    // Draws the picture from `frame` of a texture it shares with other items.
    void drawFrom(engine::Texture2D* shared, const engine::Rect& frame);
    engine::Sprite* getSprite() const { return sprite_; }
    int getArea() const { return area_; }
    // Found by the player: its found animation has begun.
    bool isFound() const { return found_; }

    // The found animation: on top of its siblings, a small swell, then shrink and fade away.
    // Deaf to touches from this moment on.
    void animateHide();
    // Fully transparent at once, without animation.
    void hide();
    // Found and still running its found animation.
    bool isVanishing() const;
    // Whether `worldPoint` lies in the touch area the item had before its found animation.
    bool coversAtRest(const engine::Vec2& worldPoint) const;
    bool isBetween(int low, int high) const { return low <= area_ && area_ <= high; }

    void onEnter() override;
    void onExit() override;

    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchMoved(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;

private:
    void unregisterTouch();

    HiddenItemListener* view_ = nullptr;         // not owned: the picture owns the item
    engine::Sprite* sprite_ = nullptr;           // the only child
    engine::RefPtr<engine::Texture2D> picture_;  // while the sprite draws from a shared one
    std::string text_;
    int area_ = 0;
    bool moved_ = false;
    bool found_ = false;
    bool registered_ = false;
};

// Creates the items of a level from its item table, in table order: each gets its description
// (or "???"), its id as tag, and is added to `foreground` when its layer is non-zero, else to
// `background`. Records whose image is missing are skipped (logged). The items draw their
// pictures from one texture that holds them all.
std::vector<HiddenItem*> placeHiddenItems(HiddenItemListener* view, int levelNumber,
                                          const std::vector<std::string>& texts,
                                          engine::Node* background, engine::Node* foreground);
