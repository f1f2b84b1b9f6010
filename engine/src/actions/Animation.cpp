// Frame lists and the action that steps through them on a FrameDisplay.
#include "engine/actions/Animation.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/render/FrameDisplay.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Node.h"

namespace engine {

// ---- Animation ----

Animation* Animation::create(const std::vector<Texture2D*>& frames, float delayPerFrame,
                             unsigned loops) {
    return createWith<Animation>(
        [&](Animation* a) { return a->init(frames, delayPerFrame, loops); });
}

Animation* Animation::create() {
    return create({}, 0.0f, 1);
}

Animation::~Animation() = default;

bool Animation::init(const std::vector<Texture2D*>& frames, float delayPerFrame, unsigned loops) {
    // All checks come before anything is stored. A delay of 0 is allowed, and Animate::update()
    // then shows the last frame at once.
    if (!std::isfinite(delayPerFrame) || delayPerFrame < 0.0f || loops == 0) {
        ENGINE_LOG_WARN("Animation: delay %g with %u loops refused", double(delayPerFrame), loops);
        return false;
    }
    delayPerFrame_ = delayPerFrame;
    loops_ = loops;
    for (Texture2D* frame : frames)
        addFrame(frame);
    return true;
}

void Animation::addFrame(Texture2D* frame) {
    if (!frame) {
        ENGINE_LOG_WARN("Animation::addFrame: null frame skipped");
        return;
    }
    frames_.emplace_back(frame);
}

void Animation::setDelayPerFrame(float seconds) {
    if (!std::isfinite(seconds) || seconds < 0.0f) {
        ENGINE_LOG_WARN("Animation::setDelayPerFrame: %g refused", double(seconds));
        return;
    }
    delayPerFrame_ = seconds;
}

void Animation::setLoops(unsigned loops) {
    if (loops == 0) {
        ENGINE_LOG_WARN("Animation::setLoops: 0 refused");
        return;
    }
    loops_ = loops;
}

// 3 frames of 0.1 s played twice last 0.6 s. The product is formed in double and narrowed once.
float Animation::getDuration() const {
    return float(double(frames_.size()) * double(delayPerFrame_) * double(loops_));
}

// ---- Animate ----

Animate* Animate::create(Animation* animation) {
    return createWith<Animate>([&](Animate* a) { return a->initWithAnimation(animation); });
}

Animate::~Animate() = default;

bool Animate::initWithAnimation(Animation* animation) {
    if (!animation) {
        ENGINE_LOG_WARN("Animate: a null animation refused");
        return false;
    }
    animation_ = animation;
    // Count, delay and loops are copied so that later changes to the Animation cannot put them out
    // of step with the duration fixed here. The frames themselves are read live in update().
    frameCount_ = animation->getFrames().size();
    delay_ = animation->getDelayPerFrame();
    loops_ = animation->getLoops();
    return ActionInterval::initWithDuration(animation->getDuration());
}

void Animate::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    display_ = dynamic_cast<FrameDisplay*>(target);
    if (!display_)
        ENGINE_LOG_WARN("Animate: the target cannot show frames; nothing is animated");
    // Matches no real unit, so the first update shows its frame even if that is unit 0.
    lastUnit_ = -1;
}

void Animate::stop() {
    display_ = nullptr;
    ActionInterval::stop();
}

void Animate::update(float t) {
    const auto& frames = animation_->getFrames();
    // Frames added since the action was set up are ignored, and if some are gone the smaller
    // number is used.
    const size_t count = std::min(frameCount_, frames.size());
    if (!target_ || !display_ || count == 0)
        return;
    const long units = long(count) * long(loops_);
    long unit = units - 1;
    if (t < 1.0f && delay_ > 0.0f) {
        const double now = double(std::max(t, 0.0f)) * double(duration_);
        // A unit is one frame's turn, counted across all loops. With 4 frames, 2 loops and a delay
        // of 0.1, t = 0.625 is 0.5 s, unit 5, and 5 % 4 shows frame 1. The epsilon stops rounding
        // just below a boundary from holding the previous frame.
        unit = std::min(units - 1, long((now + kActionTimeEpsilon) / double(delay_)));
    }
    if (unit == lastUnit_)
        return;
    lastUnit_ = unit;
    display_->setDisplayFrame(frames[size_t(unit) % count].get());
}

}  // namespace engine
