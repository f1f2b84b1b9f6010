// Scene transitions. A transition is a scene that holds the incoming and the outgoing scene for
// its duration and then hands the stage to the incoming one (see Director.h for the order of the
// stage callbacks).
//
// The tiled fades cover the frame with a grid of tiles; each tile of the outgoing scene fades out
// in turn, the wave travelling toward the bottom-left (FadeBL) or the top-right (FadeTR) corner
// and revealing the incoming scene beneath. getTileOpacity gives every tile's opacity at the
// current time so a renderer can draw the outgoing scene tile by tile.
#pragma once

#include <cstdint>
#include <functional>

#include "engine/base/RefPtr.h"
#include "engine/scene/Scene.h"

namespace engine {

class TransitionScene : public Scene {
public:
    // A duration below zero is taken as zero; a null incoming scene fails.
    bool initWithDuration(float duration, Scene* inScene);
    ~TransitionScene() override;

    Scene* getInScene() const { return inScene_.get(); }
    Scene* getOutScene() const { return outScene_.get(); }
    float getDuration() const { return duration_; }
    float getElapsed() const { return static_cast<float>(elapsed_); }
    // 0 when it starts, 1 when its time is up.
    float getProgress() const;
    bool isFinished() const { return finished_; }

    void onEnter() override;
    void onExit() override;
    void cleanup() override;
    void update(float dt) override;
    void visit(Renderer& renderer, const AffineTransform& parentToWorld) override;

    // Ends the transition now (the director calls it when another scene change arrives).
    void finish();

protected:
    // The incoming scene first, then the outgoing one; subclasses draw the outgoing one their way.
    virtual void drawScenes(Renderer& renderer, const AffineTransform& parentToWorld);

private:
    friend class Director;
    // The director hands over the scene being replaced.
    void setOutScene(Scene* outScene);

    RefPtr<Scene> inScene_;
    RefPtr<Scene> outScene_;
    float duration_ = 0;
    double elapsed_ = 0;
    bool finished_ = false;
};

class TiledFadeTransition : public TransitionScene {
public:
    enum class Direction { TowardBottomLeft, TowardTopRight };

    // Draws the outgoing scene in tiles; installed by the GL renderer. Without one (the null
    // renderer) the outgoing scene is drawn whole over the incoming one until the end.
    using OutSceneDrawer = std::function<void(Renderer&, const TiledFadeTransition&, Scene* out)>;
    static void setOutSceneDrawer(OutSceneDrawer drawer);

    bool initWithDirection(float duration, Scene* inScene, Direction direction);
    Direction getDirection() const { return direction_; }

    // 12 columns; rows keep the tiles about square on the design resolution.
    int getColumns() const { return columns_; }
    int getRows() const { return rows_; }
    // Column 0 is the left, row 0 the bottom; in design points.
    Rect getTileRect(int column, int row) const;
    // 255 while a tile still shows the outgoing scene fully, 0 once it is gone.
    uint8_t getTileOpacity(int column, int row) const;
    // The same at any progress in [0, 1].
    uint8_t getTileOpacityAt(int column, int row, float progress) const;
    // Different for every transition made, so a drawer can tell a new one from one it has
    // already captured, even at a reused address.
    uint64_t getSerial() const { return serial_; }

protected:
    void drawScenes(Renderer& renderer, const AffineTransform& parentToWorld) override;

private:
    Direction direction_ = Direction::TowardBottomLeft;
    int columns_ = 12;
    int rows_ = 16;
    uint64_t serial_ = 0;
};

// The wave runs toward the bottom-left: used when going deeper into the game.
class TransitionFadeBL : public TiledFadeTransition {
public:
    static TransitionFadeBL* create(float duration, Scene* inScene);
};

// The wave runs toward the top-right: used when going back.
class TransitionFadeTR : public TiledFadeTransition {
public:
    static TransitionFadeTR* create(float duration, Scene* inScene);
};

}  // namespace engine
