// Frame animation: which texture a display shows on which frame, across loops, and the handling
// of targets and animations that cannot play.
#include <vector>

#include "engine/actions/ActionInterval.h"
#include "engine/actions/Animation.h"
#include "engine/render/FrameDisplay.h"
#include "engine/render/Texture2D.h"
#include "tests/engine/actions/ActionFixture.h"
#include "tests/support/LogCapture.h"

using namespace engine;
using actions_test::ActionFixture;

namespace {

// These tests play animations on a node that records the textures it is told to show, then compare
// that list, and the frames on which it grew, with the expected order. The recorder keeps plain
// pointers and compares them by address, so the textures must stay alive for the whole test; until
// the pool is drained, its references see to that. The last test drains it early to count who
// holds a texture.
class FrameRecorder : public Node, public FrameDisplay {
public:
    static FrameRecorder* create() {
        return createWith<FrameRecorder>([](FrameRecorder* n) { return n->init(); });
    }
    void setDisplayFrame(Texture2D* frame) override { shown.push_back(frame); }
    std::vector<Texture2D*> shown;
};

class AnimateTest : public ActionFixture {
protected:
    // The pixels are all alike; the textures are told apart only by their addresses.
    void SetUp() override {
        for (int i = 0; i < 3; ++i)
            textures.push_back(Texture2D::createWithPremultipliedData({0, 0, 0, 0}, 1, 1));
    }
    std::vector<Texture2D*> textures;
};

TEST_F(AnimateTest, EachFrameShowsForItsDelayOverEveryLoop) {
    FrameRecorder* node = FrameRecorder::create();
    Animation* animation = Animation::create(textures, 0.1f, 2);
    ASSERT_NE(animation, nullptr);
    EXPECT_FLOAT_EQ(animation->getDuration(), 0.6f);
    run(Animate::create(animation), node);
    // Which texture index is shown after each frame of 1/60 s; a change only when it is due.
    std::vector<int> changesAt;
    size_t seen = 0;
    // A delay of 0.1 s is 6 frames, so after the first texture changes come at multiples of 6, the
    // last at 30. The animation ends at 36, and the extra frames show that nothing follows.
    for (int frame = 1; frame <= 40; ++frame) {
        frames(1);
        if (node->shown.size() != seen) {
            seen = node->shown.size();
            changesAt.push_back(frame);
        }
    }
    EXPECT_EQ(changesAt, (std::vector<int>{1, 6, 12, 18, 24, 30}));
    const std::vector<Texture2D*> expected = {textures[0], textures[1], textures[2],
                                              textures[0], textures[1], textures[2]};
    // Also catches two changes within one frame, which the list above would count once.
    EXPECT_EQ(node->shown, expected);
    EXPECT_EQ(running(node), 0u);
}

TEST_F(AnimateTest, AnimateInsideARepeatRestartsFromTheFirstFrame) {
    FrameRecorder* node = FrameRecorder::create();
    // One pass is two textures of 3 frames each, so 12 frames hold both passes. The second pass
    // must show the first texture again, so what was last shown cannot carry over.
    run(Repeat::create(Animate::create(Animation::create({textures[0], textures[1]}, 0.05f)), 2),
        node);
    frames(12);
    const std::vector<Texture2D*> expected = {textures[0], textures[1], textures[0], textures[1]};
    EXPECT_EQ(node->shown, expected);
}

TEST_F(AnimateTest, TargetsAndAnimationsThatCannotPlayAreHandled) {
    testing_support::LogCapture log;
    Node* plain = makeNode();
    // A plain node is not a frame display. The action logs that and still runs its 18 frames.
    run(Animate::create(Animation::create(textures, 0.1f)), plain);
    EXPECT_TRUE(log.contains("cannot show frames"));
    frames(18);
    EXPECT_EQ(running(plain), 0u) << "it still takes its time and ends";

    // Null frames are dropped and the rest kept, whereas zero loops or a negative delay give no
    // animation at all.
    Animation* withNull = Animation::create({textures[0], nullptr, textures[1]}, 0.1f);
    ASSERT_NE(withNull, nullptr);
    EXPECT_EQ(withNull->getFrames().size(), 2u);
    EXPECT_EQ(Animation::create(textures, 0.1f, 0), nullptr);
    EXPECT_EQ(Animation::create(textures, -1.0f), nullptr);
    EXPECT_EQ(Animate::create(nullptr), nullptr);

    FrameRecorder* node = FrameRecorder::create();
    // With no frames the length is zero, so it has to end on the first update without showing
    // anything.
    run(Animate::create(Animation::create()), node);
    frames(1);
    EXPECT_TRUE(node->shown.empty());
    EXPECT_EQ(running(node), 0u);
}

TEST_F(AnimateTest, TheAnimationKeepsItsFramesAlive) {
    Texture2D* texture = Texture2D::createWithPremultipliedData({0, 0, 0, 0}, 1, 1);
    texture->retain();
    Animation* animation = Animation::create({texture}, 0.1f);
    const unsigned before = texture->getReferenceCount();
    // Needed before the drain, which would otherwise destroy the animation along with its hold on
    // the texture. The drain also takes the pool's references to the textures made in SetUp, so
    // they must not be used afterwards.
    animation->retain();
    AutoreleasePool::instance().drain();
    EXPECT_EQ(texture->getReferenceCount(), before - 1) << "the pool's reference went";
    animation->release();
    EXPECT_EQ(texture->getReferenceCount(), before - 2) << "the animation's reference went";
    texture->release();
}

}  // namespace
