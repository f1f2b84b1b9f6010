// The director: one per process. It owns the scheduler, the action manager and the input and
// notification dispatchers, maps the frame (screen pixels) onto the design resolution with the
// exact-fit policy, shows one scene at a time and, once per frame in mainLoop, runs callbacks and
// draws.
//
// Scene changes. replaceScene takes effect in the next mainLoop, never inside the caller. Without
// a transition the order is: old onExitTransitionDidStart, old onExit, old cleanup, new onEnter,
// new onEnterTransitionDidFinish. With a transition: new onEnter, old onExitTransitionDidStart;
// touches and the Back key are off while it runs; when it finishes: old onExit, old cleanup, new
// onEnterTransitionDidFinish.
//
// mainLoop(dt): drain the main-thread queue, apply a pending scene change, run the scheduler
// (unless paused; the action manager goes first), apply a scene change requested meanwhile, draw
// the running scene, drain the autorelease pool.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/base/Types.h"

namespace engine {

class ActionManager;
class BackKeyDispatcher;
class NotificationCenter;
class NullRenderer;
class Renderer;
class Scene;
class Scheduler;
class TouchDispatcher;
class TransitionScene;

class Director {
public:
    static Director* getInstance();
    // The director if one exists, without building one (for destructors that run late).
    static Director* peekInstance();
    // Tears the director down (scene, scheduler, actions, dispatchers, pending releases); the next
    // getInstance builds a fresh one. For tests and for process shutdown.
    static void reset();

    // Not owned; null restores the director's own null renderer.
    void setRenderer(Renderer* renderer);
    Renderer* getRenderer() const { return renderer_; }

    // Exact fit: the design area is stretched over the whole frame, each axis on its own.
    // Non-positive sizes are refused with a log line.
    void setDesignResolutionSize(float width, float height);
    const Size& getDesignResolutionSize() const { return designSize_; }
    void setFrameSize(float width, float height);
    const Size& getFrameSize() const { return frameSize_; }
    Size getWinSize() const { return designSize_; }
    // Frame pixels per design point.
    float getScaleX() const { return frameSize_.width / designSize_.width; }
    float getScaleY() const { return frameSize_.height / designSize_.height; }
    // Screen pixels (origin top-left) to design points (origin bottom-left) and back.
    Vec2 convertToGL(const Vec2& screenPoint) const;
    Vec2 convertToUI(const Vec2& designPoint) const;

    // Shows the first scene at once; with a scene already running it acts as replaceScene.
    void runWithScene(Scene* scene);
    // A transition is a scene. Null, or the scene already shown, is refused with a log line.
    void replaceScene(Scene* scene);
    Scene* getRunningScene() const { return runningScene_; }
    // True from a replaceScene until the change is applied.
    bool hasPendingScene() const { return nextScene_ != nullptr; }

    // Paused: no scheduled callbacks and no actions; drawing goes on.
    void pause();
    void resume();
    bool isPaused() const { return paused_; }
    // Takes the running scene off the stage; mainLoop does nothing afterwards.
    void end();
    bool hasEnded() const { return ended_; }

    void mainLoop(float dt);

    void setAnimationInterval(double seconds);
    double getAnimationInterval() const { return animationInterval_; }
    void setBackgroundColor(const Color4F& color) { backgroundColor_ = color; }
    const Color4F& getBackgroundColor() const { return backgroundColor_; }

    Scheduler* getScheduler() const { return scheduler_.get(); }
    ActionManager* getActionManager() const { return actionManager_; }
    TouchDispatcher* getTouchDispatcher() const { return touchDispatcher_.get(); }
    BackKeyDispatcher* getBackKeyDispatcher() const { return backKeyDispatcher_.get(); }
    NotificationCenter* getNotificationCenter() const { return notificationCenter_.get(); }
    uint64_t getTotalFrames() const { return totalFrames_; }

    // Called by a transition when its time is up; the incoming scene becomes the running one
    // before the frame is drawn.
    void transitionFinished(TransitionScene* transition);

    ~Director();

private:
    Director();
    Director(const Director&) = delete;
    Director& operator=(const Director&) = delete;

    void applyPendingScene();
    void switchTo(Scene* next);
    void finishTransition(TransitionScene* transition);
    void setInputEnabled(bool enabled);
    void drawScene();
    void teardownScenes();
    void dropPendingScene(Scene* scene);

    std::unique_ptr<Scheduler> scheduler_;
    ActionManager* actionManager_ = nullptr;
    std::unique_ptr<TouchDispatcher> touchDispatcher_;
    std::unique_ptr<BackKeyDispatcher> backKeyDispatcher_;
    std::unique_ptr<NotificationCenter> notificationCenter_;
    std::unique_ptr<NullRenderer> nullRenderer_;
    Renderer* renderer_ = nullptr;
    Scene* runningScene_ = nullptr;  // retained
    Scene* nextScene_ = nullptr;     // retained
    Size designSize_{600, 1024};
    Size frameSize_{600, 1024};
    Color4F backgroundColor_{0, 0, 0, 1};
    double animationInterval_ = 1.0 / 60.0;
    uint64_t totalFrames_ = 0;
    bool paused_ = false;
    bool ended_ = false;
    bool finishingTransition_ = false;
    bool inMainLoop_ = false;
};

}  // namespace engine
