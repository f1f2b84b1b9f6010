// A layer the player scrolls with one finger, zooms with two and flings with a quick drag. Its
// content always covers the window given by the layer dimension; content no larger than the
// window sticks to the window's bottom-left corner. The level picture and the map derive from it.
#pragma once

#include "engine/base/Clock.h"
#include "engine/scene/Layer.h"

class PinchZoomLayer : public engine::Layer {
public:
    static PinchZoomLayer* create();
    bool init() override;

    // While set, every touch is ignored (a cancel still clears the finger count).
    virtual bool getUntachable() const { return untachable_; }
    virtual void setUntachable(bool untachable) { untachable_ = untachable; }

    // Clamped to minScale .. maxScale, for callers and scale actions alike.
    void setScale(float scale) override;
    void setScaleX(float scaleX) override;
    void setScaleY(float scaleY) override;

    void setMinScale(float scale);
    void setMaxScale(float scale);
    float getMinScale() const { return minScale_; }

    // The clamped position. Move actions still go through the node's own setter, so whoever
    // moves the layer by an action clamps the target first (clampPosition).
    void setPosition(const engine::Vec2& position);
    void setPosition(float x, float y) { setPosition(engine::Vec2(x, y)); }
    engine::Vec2 clampPosition(const engine::Vec2& position) const;

    // The window the content must cover, in the parent's coordinates.
    void setLayerDimension(const engine::Size& dimension) { layerDimension_ = dimension; }

    void onTouchesBegan(const std::vector<engine::Touch*>& touches) override;
    void onTouchesMoved(const std::vector<engine::Touch*>& touches) override;
    void onTouchesEnded(const std::vector<engine::Touch*>& touches) override;
    void onTouchesCancelled(const std::vector<engine::Touch*>& touches) override;

    // A fling carries a drag on by up to this many times its length.
    static constexpr float kFlingFactor = 2.5f;
    // Drags that took this long or longer do not fling.
    static constexpr double kFlingWindowMs = 300.0;
    static constexpr float kFlingDuration = 0.1f;

    // ---- inspection: tests ----
    float getMaxScale() const { return maxScale_; }
    int getTouchesCount() const { return touchesCount_; }
    const engine::Size& getLayerDimension() const { return layerDimension_; }

private:
    float clampScale(float scale) const;
    void scroll(engine::Touch* touch);
    void pinch(engine::Touch* first, engine::Touch* second);
    void fling();

    int touchesCount_ = 0;
    float maxScale_ = 3.0f;
    float minScale_ = 0.7f;
    bool singleDrag_ = false;
    bool untachable_ = false;
    engine::TimeStamp gestureStartTime_;
    engine::Vec2 gestureStartPosition_;
    engine::Size layerDimension_{600, 1024};
};
