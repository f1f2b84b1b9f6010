// Director: the frame, the scene on the stage and the per-frame loop.
#include "engine/core/Director.h"

#include <cmath>

#include "engine/actions/ActionManager.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/base/MainThreadQueue.h"
#include "engine/core/Scheduler.h"
#include "engine/events/NotificationCenter.h"
#include "engine/input/BackKeyDispatcher.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/render/NullRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transition.h"

namespace engine {

namespace {
Director* instance = nullptr;
}  // namespace

Director* Director::getInstance() {
    if (!instance)
        instance = new Director();
    return instance;
}

// Unlike getInstance(), this does not create a director, so a caller running after reset() does
// not bring one back by asking.
Director* Director::peekInstance() {
    return instance;
}

void Director::reset() {
    if (!instance)
        return;
    // The pointer is cleared after the destructor has run, so a node destructor calling
    // getInstance() finds this object and does not create a second director.
    delete instance;
    instance = nullptr;
}

Director::Director()
    : scheduler_(std::make_unique<Scheduler>()),
      actionManager_(new ActionManager()),
      touchDispatcher_(std::make_unique<TouchDispatcher>()),
      backKeyDispatcher_(std::make_unique<BackKeyDispatcher>()),
      notificationCenter_(std::make_unique<NotificationCenter>()),
      nullRenderer_(std::make_unique<NullRenderer>()) {
    renderer_ = nullRenderer_.get();
    // The callback captures the bare manager pointer, so the manager has to outlive its scheduler
    // entry. That is why the destructor unschedules everything before it releases the manager.
    ActionManager* actions = actionManager_;
    scheduler_->scheduleUpdate(actions, kPrioritySystem, false,
                               [actions](float dt) { actions->update(dt); });
    touchDispatcher_->setViewToDesign([this](const Vec2& p) { return convertToGL(p); });
}

Director::~Director() {
    // Nodes released below still reach the director from their destructors, so everything stays
    // in place until the scenes and pending releases are gone.
    teardownScenes();
    AutoreleasePool::instance().drain();
    touchDispatcher_->removeAllDelegates();
    backKeyDispatcher_->removeAll();
    notificationCenter_->removeAll();
    ActionManager* actions = actionManager_;
    actionManager_ = nullptr;
    actions->removeAllActions();
    scheduler_->unscheduleAll();
    actions->release();
    AutoreleasePool::instance().drain();
}

// Null selects the built-in NullRenderer, so drawScene() can use renderer_ without a check. The
// pointer is not owned: the renderer has to stay alive until another one is set.
void Director::setRenderer(Renderer* renderer) {
    renderer_ = renderer ? renderer : nullRenderer_.get();
}

void Director::setDesignResolutionSize(float width, float height) {
    if (!(width > 0 && height > 0 && std::isfinite(width) && std::isfinite(height))) {
        ENGINE_LOG_ERROR("Director: design resolution %fx%f refused", width, height);
        return;
    }
    designSize_ = {width, height};
}

void Director::setFrameSize(float width, float height) {
    if (!(width > 0 && height > 0 && std::isfinite(width) && std::isfinite(height))) {
        ENGINE_LOG_ERROR("Director: frame size %fx%f refused", width, height);
        return;
    }
    frameSize_ = {width, height};
}

// Screen y grows downwards and design y upwards, so y is flipped after scaling. With a scale of 2
// and a design height of 320, (100, 40) becomes (50, 300), and convertToUI() takes it back.
Vec2 Director::convertToGL(const Vec2& screenPoint) const {
    return {screenPoint.x / getScaleX(), designSize_.height - screenPoint.y / getScaleY()};
}

Vec2 Director::convertToUI(const Vec2& designPoint) const {
    return {designPoint.x * getScaleX(), (designSize_.height - designPoint.y) * getScaleY()};
}

void Director::runWithScene(Scene* scene) {
    if (!scene) {
        ENGINE_LOG_ERROR("Director::runWithScene: null scene");
        return;
    }
    if (runningScene_ || nextScene_) {
        ENGINE_LOG_WARN("Director::runWithScene: a scene is already shown; replacing it");
        replaceScene(scene);
        return;
    }
    ended_ = false;
    // This reference becomes the one behind runningScene_; switchTo() takes it over without
    // retaining again.
    scene->retain();
    switchTo(scene);
}

void Director::replaceScene(Scene* scene) {
    if (!scene) {
        ENGINE_LOG_ERROR("Director::replaceScene: null scene");
        return;
    }
    // With another scene pending, asking for the running one is a real request: it displaces the
    // pending scene, and applyPendingScene() then finds nothing to switch.
    if (scene == runningScene_ && !nextScene_) {
        ENGINE_LOG_WARN("Director::replaceScene: the scene is already shown");
        return;
    }
    // Here the incoming and outgoing scene would be the same object, and finishTransition() would
    // exit and clean up the scene it leaves on the stage.
    if (auto* t = dynamic_cast<TransitionScene*>(scene); t && t->getInScene() == runningScene_) {
        ENGINE_LOG_ERROR("Director::replaceScene: transition into the scene already shown");
        return;
    }
    if (!runningScene_ && !nextScene_) {
        runWithScene(scene);
        return;
    }
    // The last request wins.
    Scene* dropped = nextScene_;
    // The new request is stored and retained before the old one is dropped. When the same scene is
    // asked for twice, dropPendingScene() sees it is still nextScene_ and gives back just the
    // extra reference.
    nextScene_ = scene;
    scene->retain();
    dropPendingScene(dropped);
}

void Director::transitionFinished(TransitionScene* transition) {
    if (transition != runningScene_) {
        ENGINE_LOG_WARN("Director: a transition that is not shown reported its end");
        return;
    }
    // The switch itself waits for applyPendingScene(), so the transition is not released inside
    // the call that reports its end.
    finishingTransition_ = true;
}

void Director::applyPendingScene() {
    if (finishingTransition_) {
        finishingTransition_ = false;
        if (auto* t = dynamic_cast<TransitionScene*>(runningScene_))
            finishTransition(t);
    }
    if (!nextScene_)
        return;
    // A scene change during a transition completes the transition first.
    if (auto* t = dynamic_cast<TransitionScene*>(runningScene_); t && !t->finished_)
        finishTransition(t);
    Scene* next = nextScene_;
    nextScene_ = nullptr;
    // Reached when the transition finished above has just brought in the requested scene, or when
    // the running scene was asked for over a pending one. The request's own reference is given
    // back.
    if (next == runningScene_) {
        next->release();
        return;
    }
    switchTo(next);
}

// Takes over the caller's reference to `next`. A plain scene is entered after the old one has
// exited and been cleaned up; a transition leaves the old scene entered, and finishTransition()
// completes its exit later.
void Director::switchTo(Scene* next) {
    Scene* old = runningScene_;
    if (auto* transition = dynamic_cast<TransitionScene*>(next)) {
        transition->setOutScene(old);
        runningScene_ = transition;
        if (old)
            old->release();  // the transition holds it now
        // Input stays off until finishTransition() or teardownScenes() turns it on again.
        setInputEnabled(false);
        transition->onEnter();
        return;
    }
    if (old) {
        old->onExitTransitionDidStart();
        old->onExit();
        old->cleanup();
    }
    runningScene_ = next;
    if (old)
        old->release();
    next->onEnter();
    next->onEnterTransitionDidFinish();
}

void Director::finishTransition(TransitionScene* transition) {
    transition->finished_ = true;
    Scene* in = transition->getInScene();
    Scene* out = transition->getOutScene();
    // This becomes the reference behind runningScene_. It is taken before the transition is
    // cleaned up and released, so the incoming scene cannot go away with it.
    in->retain();
    // `out` is null when the transition was the first thing shown.
    if (out && out->isRunning()) {
        out->onExit();
        out->cleanup();
    }
    transition->onExit();
    transition->cleanup();
    runningScene_ = in;
    transition->release();
    setInputEnabled(true);
    in->onEnterTransitionDidFinish();
}

void Director::setInputEnabled(bool enabled) {
    touchDispatcher_->setDispatchEvents(enabled);
    backKeyDispatcher_->setDispatchEvents(enabled);
}

// A scene asked for and then given up before it was shown has still started things while it was
// made (actions, timers, touch handlers its buttons registered): they stop with it, or they would
// keep its nodes alive and answering touches after the scene itself is gone.
void Director::dropPendingScene(Scene* scene) {
    if (!scene)
        return;
    if (scene != nextScene_ && scene != runningScene_ && !scene->isRunning())
        scene->cleanup();
    scene->release();
}

void Director::teardownScenes() {
    // nextScene_ is cleared before the drop, because dropPendingScene() skips the cleanup of a
    // scene that is still nextScene_.
    Scene* pending = nextScene_;
    nextScene_ = nullptr;
    dropPendingScene(pending);
    finishingTransition_ = false;
    if (Scene* scene = runningScene_) {
        runningScene_ = nullptr;
        if (scene->isRunning()) {
            scene->onExitTransitionDidStart();
            scene->onExit();
        }
        scene->cleanup();
        scene->release();
    }
    // A transition torn down halfway had switched input off.
    setInputEnabled(true);
}

void Director::pause() {
    paused_ = true;
}

void Director::resume() {
    paused_ = false;
}

void Director::end() {
    teardownScenes();
    ended_ = true;
}

void Director::setAnimationInterval(double seconds) {
    if (!(seconds > 0) || !std::isfinite(seconds)) {
        ENGINE_LOG_ERROR("Director: animation interval %f refused", seconds);
        return;
    }
    animationInterval_ = seconds;
}

void Director::mainLoop(float dt) {
    // A frame started from inside a frame would walk the scene while it is being changed.
    ENGINE_ASSERT(!inMainLoop_, "mainLoop called from inside a frame");
    if (inMainLoop_)
        return;
    // After end() a frame does no more than drain the pool, until runWithScene() clears the flag.
    if (ended_) {
        AutoreleasePool::instance().drain();
        return;
    }
    if (!(dt >= 0) || !std::isfinite(dt)) {
        ENGINE_LOG_WARN("Director::mainLoop: frame time %f taken as 0", dt);
        dt = 0;
    }
    inMainLoop_ = true;
    MainThreadQueue::instance().drain();
    // Scene changes are applied twice a frame: here for requests made by queued main-thread work,
    // and after the update so that a scene requested by a callback is drawn in the same frame.
    // Both also happen while paused, when just the scheduler stands still.
    applyPendingScene();
    if (!paused_)
        scheduler_->update(dt);
    applyPendingScene();
    drawScene();
    ++totalFrames_;
    inMainLoop_ = false;
    AutoreleasePool::instance().drain();
}

void Director::drawScene() {
    renderer_->beginFrame(frameSize_, designSize_);
    renderer_->clear(backgroundColor_);
    if (runningScene_)
        runningScene_->visit(*renderer_, AffineTransform::identity());
    renderer_->endFrame();
}

}  // namespace engine
