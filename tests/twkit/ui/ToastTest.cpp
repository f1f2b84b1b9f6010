// The toast through the director's frames: a message's course, a second message dropped while
// one is on its way, and a panel sized around its text.
#include <gtest/gtest.h>

#include "external/TWKit/common/ui/Toast.h"
#include "tests/support/TestDirector.h"
#include "tests/twkit/ui/UiTestScene.h"

namespace {

class ToastTest : public testing::Test {
protected:
    void SetUp() override {
        harness.run(stage.scene);
        toast = Toast::create(engine::Rect(), "common/toast.png");
        ASSERT_NE(toast, nullptr);
        stage.layer->addChild(toast);
    }
    testing_support::TestDirector harness;
    twkit_test::UiStage stage;
    Toast* toast = nullptr;
};

TEST_F(ToastTest, StartsHiddenAtTheTopOfTheScreen) {
    EXPECT_FALSE(toast->isVisible());
    EXPECT_EQ(toast->getPosition(), engine::Vec2(300, 900));
    EXPECT_FLOAT_EQ(toast->getLabel()->getScale(), 0.6f);
}

TEST_F(ToastTest, ASecondMessageWhileTheFirstRunsIsDropped) {
    toast->show("Hint soon", 0.5f);
    harness.stepSeconds(0.5);
    EXPECT_TRUE(toast->isVisible());
    EXPECT_EQ(toast->getOpacity(), 0) << "nothing shows during the delay";
    harness.stepSeconds(0.2);
    EXPECT_EQ(toast->getOpacity(), 255);

    toast->show("Dropped", 0);
    harness.stepSeconds(1.0);
    EXPECT_EQ(toast->getLabel()->getString(), "Hint soon");

    harness.stepSeconds(1.2 + 0.05);  // to the end of the 2.9 s course
    EXPECT_FALSE(toast->isVisible());
    EXPECT_EQ(toast->getNumberOfRunningActions(), 0u);

    toast->show("Accepted", 0);
    EXPECT_EQ(toast->getLabel()->getString(), "Accepted");
    EXPECT_TRUE(toast->isVisible());
}

// A notice that answers a tap replaces the message on its way, at once and for its own full
// course, whether that message is still waiting, fading in or standing.
TEST_F(ToastTest, AReplacingMessageTakesThePlaceOfTheOneShowing) {
    struct Case {
        const char* name;
        double firstFor;  // seconds the first message has run
    } cases[] = {{"during its delay", 0.2}, {"fading in", 0.6}, {"standing", 1.5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        toast->show("First", 0.5f);
        harness.stepSeconds(c.firstFor);
        toast->showReplacing("Second, and longer");
        EXPECT_EQ(toast->getLabel()->getString(), "Second, and longer");
        EXPECT_TRUE(toast->isVisible());
        harness.stepSeconds(0.2);
        EXPECT_EQ(toast->getOpacity(), 255);
        EXPECT_EQ(toast->getLabel()->getOpacity(), 255);
        harness.stepSeconds(1.9);
        EXPECT_EQ(toast->getOpacity(), 255) << "the first message's course no longer runs";
        EXPECT_EQ(toast->getLabel()->getString(), "Second, and longer");
        harness.stepSeconds(0.3 + 0.05);
        EXPECT_FALSE(toast->isVisible());
    }
    // When nothing shows, it comes in like any message.
    toast->showReplacing("Alone");
    EXPECT_EQ(toast->getOpacity(), 0);
    harness.stepSeconds(0.2);
    EXPECT_EQ(toast->getOpacity(), 255);
}

TEST_F(ToastTest, ThePanelFollowsTheText) {
    toast->show("Hi", 0);
    const engine::Size small = toast->getContentSize();
    const engine::Size label = toast->getLabel()->getContentSize();
    EXPECT_FLOAT_EQ(small.width, label.width * 0.6f + 25);
    EXPECT_FLOAT_EQ(small.height, label.height * 0.6f + 30);
    EXPECT_EQ(toast->getLabel()->getPosition(),
              engine::Vec2(small.width * 0.5f, small.height * 0.5f + 2));

    harness.stepSeconds(2.5);
    toast->show("Hint will be available in 45 seconds", 0);
    const engine::Size wide = toast->getContentSize();
    EXPECT_GT(wide.width, small.width * 3);
    EXPECT_LE(wide.width, 700 * 0.6f + 25);

    // Text beyond the line width wraps: the panel stops at the line and grows in height.
    harness.stepSeconds(2.5);
    toast->show("A message far too long for a single line of the toast, so it has to wrap", 0);
    EXPECT_FLOAT_EQ(toast->getContentSize().width, 700 * 0.6f + 25);
    EXPECT_GT(toast->getContentSize().height, wide.height);
}

}  // namespace
