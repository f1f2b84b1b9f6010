// Transitions: timing of the hand-over between two scenes, and the tiled fade's tile opacities.
#include "engine/scene/Transition.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/core/Director.h"

namespace engine {

namespace {
// Sixty frames of 1/60 s must end a one-second transition on the sixtieth frame.
constexpr double kTimeEpsilon = 1e-6;
// How much of the run a single tile takes to fade, as a fraction of the whole transition.
constexpr float kTileFadeSpan = 0.25f;

// One drawer shared by all tiled fades; while it is empty, drawScenes falls back to drawing the
// outgoing scene whole.
TiledFadeTransition::OutSceneDrawer& outSceneDrawer() {
    static TiledFadeTransition::OutSceneDrawer drawer;
    return drawer;
}
}  // namespace

// ---- TransitionScene ----

bool TransitionScene::initWithDuration(float duration, Scene* inScene) {
    if (!inScene) {
        ENGINE_LOG_ERROR("Transition: no incoming scene");
        return false;
    }
    if (!Scene::init())
        return false;
    // Written as a negation so that NaN is caught as well as negative values: NaN fails each
    // comparison, and duration < 0 would let it through.
    if (!(duration >= 0)) {
        ENGINE_LOG_WARN("Transition: duration %f taken as 0", duration);
        duration = 0;
    }
    duration_ = duration;
    inScene_ = inScene;
    return true;
}

TransitionScene::~TransitionScene() = default;

void TransitionScene::setOutScene(Scene* outScene) {
    outScene_ = outScene;
}

float TransitionScene::getProgress() const {
    // Without a length there is nothing to divide by, and the transition counts as complete from
    // the start.
    if (duration_ <= 0)
        return 1.0f;
    return static_cast<float>(std::clamp(elapsed_ / duration_, 0.0, 1.0));
}

void TransitionScene::onEnter() {
    Scene::onEnter();
    // The two scenes are held beside the tree, not as children, so stage callbacks have to be
    // passed to them by hand. The outgoing scene is only told that its exit has begun; it goes on
    // running during the transition.
    inScene_->onEnter();
    if (outScene_)
        outScene_->onExitTransitionDidStart();
    scheduleUpdate();
}

void TransitionScene::onExit() {
    Scene::onExit();
    // Torn down before its end (the director ended): neither scene stays on the stage.
    if (!finished_) {
        if (inScene_->isRunning())
            inScene_->onExit();
        if (outScene_ && outScene_->isRunning())
            outScene_->onExit();
    }
}

void TransitionScene::cleanup() {
    Scene::cleanup();
    if (!finished_) {
        inScene_->cleanup();
        if (outScene_)
            outScene_->cleanup();
    }
}

void TransitionScene::update(float dt) {
    if (finished_)
        return;
    elapsed_ += dt;
    if (elapsed_ + kTimeEpsilon >= duration_)
        finish();
}

void TransitionScene::finish() {
    if (finished_)
        return;
    // Ending within the tolerance, at 0.9999995 of 1 second say, or on an early call, would leave
    // the progress short of 1; raising the elapsed time makes it exact before the director is
    // told.
    elapsed_ = std::max(elapsed_, double(duration_));
    Director::getInstance()->transitionFinished(this);
}

// Replaces the walk in Node: neither this node's own transform nor its children take part, just
// the two scenes.
void TransitionScene::visit(Renderer& renderer, const AffineTransform& parentToWorld) {
    if (!isVisible())
        return;
    drawScenes(renderer, parentToWorld);
}

void TransitionScene::drawScenes(Renderer& renderer, const AffineTransform& parentToWorld) {
    // The incoming scene goes underneath, so the outgoing one covers it wherever it is still
    // drawn.
    inScene_->visit(renderer, parentToWorld);
    if (outScene_)
        outScene_->visit(renderer, parentToWorld);
}

// ---- TiledFadeTransition ----

void TiledFadeTransition::setOutSceneDrawer(OutSceneDrawer drawer) {
    outSceneDrawer() = std::move(drawer);
}

bool TiledFadeTransition::initWithDirection(float duration, Scene* inScene, Direction direction) {
    if (!initWithDuration(duration, inScene))
        return false;
    direction_ = direction;
    static uint64_t lastSerial = 0;
    // Counted across both directions, so each transition gets a number of its own, starting at 1.
    serial_ = ++lastSerial;
    const Size win = Director::getInstance()->getWinSize();
    columns_ = 12;
    // Picks the row count that makes tiles nearly square: a 960x640 window gives 12 * 640 / 960 =
    // 8 rows of 80x80 tiles. A very wide window still gets one row.
    rows_ = std::max(1, static_cast<int>(std::lround(columns_ * win.height / win.width)));
    return true;
}

Rect TiledFadeTransition::getTileRect(int column, int row) const {
    const Size& size = getContentSize();
    const float w = size.width / columns_;
    const float h = size.height / rows_;
    return {column * w, row * h, w, h};
}

uint8_t TiledFadeTransition::getTileOpacity(int column, int row) const {
    return getTileOpacityAt(column, row, getProgress());
}

uint8_t TiledFadeTransition::getTileOpacityAt(int column, int row, float progress) const {
    if (column < 0 || column >= columns_ || row < 0 || row >= rows_) {
        ENGINE_LOG_WARN("Transition: no tile %d,%d in a %dx%d grid", column, row, columns_, rows_);
        return 0;
    }
    progress = std::clamp(progress, 0.0f, 1.0f);
    // Where the tile lies along the diagonal, 0 at the corner the wave starts from.
    const float u = (column + 0.5f) / columns_;
    const float v = (row + 0.5f) / rows_;
    float d = (u + v) / 2;
    // Mirrors the distance, so the wave starts at the top right corner instead of the bottom left.
    if (direction_ == Direction::TowardBottomLeft)
        d = 1 - d;
    // The front travels past 1 by one fade span so that the farthest tiles finish too. At progress
    // 0 each tile is at 255 and at progress 1 each is at 0. Halfway the front is at 0.625, and a
    // tile with d = 0.5 has (0.75 - 0.625) / 0.25 = 0.5 left, which rounds to 128.
    const float front = progress * (1 + kTileFadeSpan);
    const float remaining = std::clamp((d + kTileFadeSpan - front) / kTileFadeSpan, 0.0f, 1.0f);
    return static_cast<uint8_t>(std::lround(remaining * 255));
}

void TiledFadeTransition::drawScenes(Renderer& renderer, const AffineTransform& parentToWorld) {
    getInScene()->visit(renderer, parentToWorld);
    Scene* out = getOutScene();
    if (!out)
        return;
    // An installed drawer takes over the outgoing scene and can read the tile opacities from the
    // transition it is given. Without one the scene is drawn at full strength until the end.
    if (outSceneDrawer()) {
        outSceneDrawer()(renderer, *this, out);
    } else {
        out->visit(renderer, parentToWorld);
    }
}

TransitionFadeBL* TransitionFadeBL::create(float duration, Scene* inScene) {
    return createWith<TransitionFadeBL>([&](TransitionFadeBL* t) {
        return t->initWithDirection(duration, inScene, Direction::TowardBottomLeft);
    });
}

TransitionFadeTR* TransitionFadeTR::create(float duration, Scene* inScene) {
    return createWith<TransitionFadeTR>([&](TransitionFadeTR* t) {
        return t->initWithDirection(duration, inScene, Direction::TowardTopRight);
    });
}

}  // namespace engine
