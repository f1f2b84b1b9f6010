// Frame animation: an Animation is a list of textures shown for a fixed time each, a given number
// of loops; Animate plays one on any node that implements FrameDisplay (sprites do).
#pragma once

#include <cstddef>
#include <vector>

#include "engine/actions/ActionInterval.h"
#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"

namespace engine {

class FrameDisplay;
class Texture2D;

class Animation : public Ref {
public:
    // Null frames are skipped with a log line; `delayPerFrame` must be >= 0 and `loops` >= 1.
    static Animation* create(const std::vector<Texture2D*>& frames, float delayPerFrame,
                             unsigned loops = 1);
    static Animation* create();
    ~Animation() override;
    bool init(const std::vector<Texture2D*>& frames, float delayPerFrame, unsigned loops);

    void addFrame(Texture2D* frame);
    const std::vector<RefPtr<Texture2D>>& getFrames() const { return frames_; }
    float getDelayPerFrame() const { return delayPerFrame_; }
    void setDelayPerFrame(float seconds);
    unsigned getLoops() const { return loops_; }
    void setLoops(unsigned loops);
    // Frames x delay x loops.
    float getDuration() const;

private:
    std::vector<RefPtr<Texture2D>> frames_;
    float delayPerFrame_ = 0.0f;
    unsigned loops_ = 1;
};

// Shows frame k of a loop during [k, k + 1) x delay of that loop; the last frame stays at the
// end. The frame count, delay and loops are taken when the Animate is created. A target that
// is not a FrameDisplay is logged and left alone.
class Animate : public ActionInterval {
public:
    static Animate* create(Animation* animation);
    ~Animate() override;
    bool initWithAnimation(Animation* animation);

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

    Animation* getAnimation() const { return animation_.get(); }

private:
    RefPtr<Animation> animation_;
    FrameDisplay* display_ = nullptr;
    size_t frameCount_ = 0;
    float delay_ = 0.0f;
    unsigned loops_ = 1;
    long lastUnit_ = -1;  // the frame of the loop shown last, counted over all loops
};

}  // namespace engine
