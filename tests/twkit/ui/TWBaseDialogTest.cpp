// The dialog base through the real touch dispatcher and Back key: what a dialog swallows and
// lets through, its show delay, its transitions, the covered layer's input, the shelf calls and
// the listener.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Director.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/nodes/Sprite.h"
#include "engine/ui/Menu.h"
#include "external/TWKit/common/ui/TWBaseDialog.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestDirector.h"
#include "tests/twkit/JavaHost.h"
#include "tests/twkit/ui/UiTestScene.h"

using tw::TWBaseDialog;

namespace {

// Records the dismissals it hears, optionally opening a follow-up dialog from inside the call.
class Listener : public tw::DialogListener {
public:
    // Notes the index and whether the dialog still has a parent at the moment of the call, then
    // opens the follow-up from inside that same call, the hardest moment for the dialog code to
    // cope with.
    void onDismiss(TWBaseDialog* dialog, int index) override {
        indices.push_back(index);
        stillParented.push_back(dialog->getParent() != nullptr);
        if (followUpOn) {
            followUp =
                TWBaseDialog::create(followUpOn, engine::Sprite::create("dialogs/plate-mini.png"));
            followUp->show();
            // Cleared so that a later dismissal heard by this listener does not open yet another
            // dialog.
            followUpOn = nullptr;
        }
    }
    std::vector<int> indices;
    // Runs parallel to indices; false means the dialog had already been taken off its parent when
    // the call came.
    std::vector<bool> stillParented;
    // The layer to open the follow-up on; null, the default, means none is opened.
    engine::Layer* followUpOn = nullptr;
    TWBaseDialog* followUp = nullptr;
};

// A handler below every layer, standing in for the box's own buttons.
class Probe : public engine::TargetedTouchDelegate {
public:
    // Claims each touch it is offered, so the count is the number of touches that nobody ahead of
    // it swallowed.
    bool onTouchBegan(engine::Touch*) override {
        ++touches;
        return true;
    }
    int touches = 0;
};

class ClosingOutsideDialog : public TWBaseDialog {
public:
    static ClosingOutsideDialog* create(engine::Layer* parent, engine::Node* box) {
        return engine::createWith<ClosingOutsideDialog>([&](ClosingOutsideDialog* d) {
            // Set before the init call, so the dialog is already of the closing kind while it is
            // being set up.
            d->closeOnTouchOutside = true;
            return d->initWithParentAndBox(parent, box);
        });
    }
};

// Shows dialogs over the stage's layer and checks three witnesses: the layer's own counters, the
// probe behind it, and the listener. One listener serves all dialogs from makeDialog, so its
// indices give the order of dismissals across them.
class TWBaseDialogTest : public testing::Test {
protected:
    void SetUp() override {
        // Dialogs call the host to hide and show the shelf, so it is set up before any of them is
        // shown.
        twkit_test::initHost();
        harness.run(stage.scene);
        // Priority 1000 puts the probe last in line, behind the dialog and the layer.
        engine::Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(&probe, 1000,
                                                                                   true);
    }
    void TearDown() override {
        // The probe is a plain member and is destroyed before the harness, so the dispatcher must
        // let go of its address first.
        engine::Director::getInstance()->getTouchDispatcher()->removeDelegate(&probe);
    }
    TWBaseDialog* makeDialog(engine::Layer* parent) {
        auto* d = TWBaseDialog::create(parent, engine::Sprite::create("dialogs/plate-mini.png"));
        // The dialog is given only an address, so the listener has to live until the dismissal is
        // over.
        d->listener = &listener;
        return d;
    }
    // A point of the box, in design points, for a box centred on the screen.
    engine::Vec2 inBox() const { return {300, 512}; }
    engine::Vec2 outsideBox() const { return {20, 20}; }

    testing_support::TestDirector harness;
    twkit_test::UiStage stage;
    Listener listener;
    Probe probe;
};

TEST_F(TWBaseDialogTest, TapsOutsideTheBoxReachNobodyTapsInsideGoOn) {
    TWBaseDialog* dialog = makeDialog(stage.layer);
    dialog->show();
    harness.stepSeconds(0.3);
    EXPECT_FALSE(stage.layer->isTouchEnabled());

    harness.tap(outsideBox());
    EXPECT_EQ(probe.touches, 0);
    EXPECT_EQ(stage.layer->touches, 0);
    // The dialog lets a tap on its box go on so that the box's buttons can have it. The covered
    // layer has its touches off, so the probe is the one to get it.
    harness.tap(inBox());
    EXPECT_EQ(probe.touches, 1);
    EXPECT_EQ(stage.layer->touches, 0);
    EXPECT_TRUE(listener.indices.empty()) << "a plain dialog does not close on touches";
}

TEST_F(TWBaseDialogTest, ADialogThatClosesOnTouchOutsideClosesWithZero) {
    auto* dialog =
        ClosingOutsideDialog::create(stage.layer, engine::Sprite::create("dialogs/plate.png"));
    dialog->listener = &listener;
    dialog->show();
    harness.stepSeconds(0.3);
    // The tap inside comes first and gets 0.3 s to take effect, which shows that the later
    // dismissal is due to the tap outside.
    harness.tap(inBox());
    harness.stepSeconds(0.3);
    EXPECT_TRUE(listener.indices.empty());
    harness.tap(outsideBox());
    harness.stepSeconds(0.3);
    EXPECT_EQ(listener.indices, std::vector<int>{0});
}

TEST_F(TWBaseDialogTest, DuringTheShowDelayNothingShowsButTouchesAreSwallowed) {
    TWBaseDialog* dialog = makeDialog(stage.layer);
    dialog->show(0.8f);
    // This stops 0.05 s short of the 0.8 s delay, while the dialog is still fully transparent and
    // its box has scale 0.
    harness.stepSeconds(0.75);
    EXPECT_EQ(dialog->getOpacity(), 0);
    EXPECT_FLOAT_EQ(dialog->getBox()->getScaleX(), 0);
    harness.tap(outsideBox());
    EXPECT_EQ(stage.layer->touches, 0);
    // The first 0.05 s uses up the delay and the other 0.3 s covers the transition, after which
    // the backdrop rests at opacity 160 and the box at full scale.
    harness.stepSeconds(0.05 + 0.3);
    EXPECT_EQ(dialog->getOpacity(), 160);
    EXPECT_FLOAT_EQ(dialog->getBox()->getScaleX(), 1);
}

TEST_F(TWBaseDialogTest, TheCoveredLayerTakesNoTouchFromTheMomentOfShow) {
    // While the box pops up, a tap inside its growing outline is not the dialog's to swallow:
    // it must not reach the screen underneath either, with or without a show delay.
    for (float delay : {0.0f, 0.5f}) {
        SCOPED_TRACE(delay);
        // The stage and the probe are shared by both passes, so their counts start again from
        // zero.
        stage.layer->touches = 0;
        probe.touches = 0;
        TWBaseDialog* dialog = makeDialog(stage.layer);
        dialog->show(delay);
        EXPECT_FALSE(stage.layer->isTouchEnabled());
        // Lands 0.15 s into the transition whatever the delay: at 0.15 s in the first pass and
        // 0.65 s in the second.
        harness.stepSeconds(delay + 0.15);
        ASSERT_GT(dialog->getBox()->getScaleX(), 0.5f) << "the box is on its way in";
        harness.tap(inBox());
        EXPECT_EQ(stage.layer->touches, 0);
        EXPECT_EQ(probe.touches, 1) << "the box's own buttons still get it";
        dialog->dismiss(0);
        // The dialog must be gone before the next pass, which expects a layer with its touches
        // back on and no other dialog over it.
        harness.stepSeconds(0.3);
        EXPECT_TRUE(stage.layer->isTouchEnabled());
    }
}

TEST_F(TWBaseDialogTest, BackDuringTheShowDelayClosesOnlyTheDialog) {
    // One press must not also reach the covered layer's own back action: the listener usually
    // runs that same action, and two scene changes would follow.
    TWBaseDialog* dialog = makeDialog(stage.layer);
    // The covered layer switched its Back key on after the dialog was made (as a scene does when
    // its entering transition ends), so it is the newest Back-key layer.
    stage.layer->setBackKeyEnabled(false);
    stage.layer->setBackKeyEnabled(true);
    dialog->show(0.8f);
    harness.step();
    EXPECT_TRUE(harness.back());
    // Only about 0.3 s of the 0.8 s delay has passed here, so the dismissal cannot have waited for
    // the dialog to appear.
    harness.stepSeconds(0.3);
    EXPECT_EQ(listener.indices, std::vector<int>{0});
    EXPECT_EQ(stage.layer->backs, 0);
    // Closing gives the covered layer its Back key and touches back.
    EXPECT_TRUE(stage.layer->isBackKeyEnabled());
    EXPECT_TRUE(stage.layer->isTouchEnabled());
    // A second press has to arrive at the layer, which proves that the key works again and not
    // just that its flag is set.
    EXPECT_TRUE(harness.back());
    EXPECT_EQ(stage.layer->backs, 1);
}

TEST_F(TWBaseDialogTest, TheListenerHearsAfterTheDialogLeftAndMayOpenAnother) {
    TWBaseDialog* dialog = makeDialog(stage.layer);
    listener.followUpOn = stage.layer;
    dialog->show();
    harness.stepSeconds(0.3);
    // Reading the host calls also empties the list: the check at the end of this test finds only
    // the calls made after this one.
    EXPECT_EQ(twkit_test::hostCalls(), std::vector<std::string>{"hideShelf()"});
    dialog->dismiss(7);
    harness.stepSeconds(0.2);
    EXPECT_EQ(listener.indices, std::vector<int>{7});
    EXPECT_EQ(listener.stillParented, std::vector<bool>{false});
    ASSERT_NE(listener.followUp, nullptr);
    EXPECT_EQ(listener.followUp->getParent(), stage.layer);
    harness.stepSeconds(0.3);
    EXPECT_FALSE(stage.layer->isTouchEnabled());
    // The order matters: the closing dialog gives the shelf back before the listener opens the
    // next one. The other way round, the shelf would end up showing over the follow-up.
    EXPECT_EQ(twkit_test::hostCalls(), (std::vector<std::string>{"showShelf()", "hideShelf()"}));
}

TEST_F(TWBaseDialogTest, TwoDialogsOnOneLayerGiveItBackOnlyWhenTheLastLeaves) {
    TWBaseDialog* first = makeDialog(stage.layer);
    TWBaseDialog* second = makeDialog(stage.layer);
    first->show();
    second->show();
    harness.stepSeconds(0.3);
    twkit_test::clearHostCalls();

    // The dialog opened first leaves first, so giving the layer back cannot depend on closing in
    // reverse order.
    first->dismiss(1);
    harness.stepSeconds(0.2);
    EXPECT_TRUE(twkit_test::hostCalls().empty());
    // The second still covers the layer: its input and the shelf stay off.
    EXPECT_FALSE(stage.layer->isTouchEnabled());
    EXPECT_FALSE(stage.layer->isBackKeyEnabled());

    second->dismiss(0);
    harness.stepSeconds(0.2);
    EXPECT_EQ(twkit_test::hostCalls(), std::vector<std::string>{"showShelf()"});
    // Different indices tell the two dismissals apart, as both are heard by the same listener.
    EXPECT_EQ(listener.indices, (std::vector<int>{1, 0}));
    EXPECT_TRUE(stage.layer->isTouchEnabled());
    EXPECT_TRUE(stage.layer->isBackKeyEnabled());
}

TEST_F(TWBaseDialogTest, ADialogOverADialogShowsTheShelfWhileTheFirstIsStillOpen) {
    TWBaseDialog* settings = makeDialog(stage.layer);
    settings->show();
    harness.stepSeconds(0.3);
    // A dialog is itself a layer, so the settings dialog can be covered in the same way as the
    // screen below it.
    TWBaseDialog* confirm = makeDialog(settings);
    confirm->show();
    harness.stepSeconds(0.3);
    EXPECT_FALSE(settings->isTouchEnabled());
    // The hide call is made once per covered layer: two dialogs on two layers give two calls. In
    // the same way, closing the upper one brings the shelf back although the lower one is still
    // open.
    EXPECT_EQ(twkit_test::hostCalls(), (std::vector<std::string>{"hideShelf()", "hideShelf()"}));

    EXPECT_TRUE(harness.back());  // the newest dialog takes it
    harness.stepSeconds(0.2);
    // A single entry shows that one press closed only the upper dialog and did not carry on to the
    // one beneath.
    EXPECT_EQ(listener.indices, std::vector<int>{0});
    EXPECT_EQ(twkit_test::hostCalls(), std::vector<std::string>{"showShelf()"});
    EXPECT_TRUE(settings->isTouchEnabled());
    EXPECT_EQ(settings->getParent(), stage.layer);
}

TEST_F(TWBaseDialogTest, AMenuAsTheBoxGetsTheTouchesOnItsItems) {
    int activated = 0;
    auto* item = engine::MenuItemImage::create("dialogs/close.png", "",
                                               [&activated](engine::Ref*) { ++activated; });
    ASSERT_NE(item, nullptr);
    auto* menu = engine::Menu::create({item});
    TWBaseDialog* dialog = TWBaseDialog::create(stage.layer, menu);
    dialog->show();
    harness.stepSeconds(0.3);
    // The item's position is in the menu's own space. It is converted only once the box has popped
    // up, because the menu is the box and its scale during the transition would shift the result.
    const engine::Vec2 onItem = menu->convertToWorldSpace(item->getPosition());
    harness.tap(onItem);
    EXPECT_EQ(activated, 1);
    EXPECT_EQ(stage.layer->touches, 0);
}

TEST_F(TWBaseDialogTest, ASecondShowIsReportedAndIgnored) {
    TWBaseDialog* dialog = makeDialog(stage.layer);
    dialog->show();
    harness.stepSeconds(0.3);
    // Starts after the first show, so the single assertion it holds belongs to the second.
    // Checking the size with ASSERT_EQ also guards the index that follows.
    testing_support::LogCapture log;
    // The delay makes a restart visible: a dialog beginning again would be back at opacity 0
    // rather than 160.
    dialog->show(0.5f);
    ASSERT_EQ(log.assertions().size(), 1u);
    EXPECT_NE(log.assertions()[0].find("shown once"), std::string::npos);
    EXPECT_EQ(dialog->getOpacity(), 160) << "the open dialog is left as it was";
    dialog->dismiss(1);
    harness.stepSeconds(0.3);
    EXPECT_EQ(listener.indices, std::vector<int>{1});
}

// Stands outside the fixture because each case needs a director with its own frame size.
TEST(TWBaseDialogTransitionTest, TheScaleKeepsTheBoxProportionsOnAStretchedScreen) {
    struct Case {
        engine::Size frame;
        float scaleX, scaleY;
    };
    // The design area is 600 by 1024 and fills the frame, so unequal stretching is undone on the
    // axis stretched more. At 768 by 1024 the width is stretched 1.28 times and the height not at
    // all, giving x = 1 / 1.28 = 0.78125. At 1080 by 1920 the factors are 1.8 and 1.875, giving y
    // = 0.96.
    const std::vector<Case> cases = {
        {{600, 1024}, 1, 1},
        {{768, 1024}, 1024.0f / 1024 / (768.0f / 600), 1},      // wider than the design
        {{1080, 1920}, 1, (1080.0f / 600) / (1920.0f / 1024)},  // taller than the design
    };
    for (const auto& c : cases) {
        testing_support::TestDirector harness(c.frame);
        twkit_test::UiStage stage;
        harness.run(stage.scene);
        auto* dialog =
            TWBaseDialog::create(stage.layer, engine::Sprite::create("dialogs/plate.png"));
        dialog->show();
        harness.stepSeconds(0.3);
        EXPECT_NEAR(dialog->getBox()->getScaleX(), c.scaleX, 1e-4) << c.frame.width;
        EXPECT_NEAR(dialog->getBox()->getScaleY(), c.scaleY, 1e-4) << c.frame.width;
        dialog->dismiss(0);
        harness.stepSeconds(0.1);
        // Halfway through the 0.2 s allowed for leaving, the dialog is still there to be asked
        // about its box; after the next step the pointer is not used again.
        EXPECT_GT(dialog->getBox()->getScaleX(), 0) << "still shrinking";
        harness.stepSeconds(0.1);
    }
}

TEST(TWBaseDialogTransitionTest, TheSlideComesFromTheLeftAndLeavesToTheRight) {
    testing_support::TestDirector harness;
    twkit_test::UiStage stage;
    harness.run(stage.scene);
    Listener listener;
    auto* dialog = TWBaseDialog::create(stage.layer, engine::Sprite::create("dialogs/plate.png"),
                                        TWBaseDialog::TransitionSlide);
    dialog->listener = &listener;
    engine::Node* box = dialog->getBox();
    // The box is parked beyond the left edge as soon as the dialog is made, already at its final
    // height, so the slide is purely sideways.
    EXPECT_EQ(box->getPosition(), engine::Vec2(-1000, 512));
    dialog->show();
    // Half of the 0.5 s allowed for the slide in, so the box has to be strictly between its start
    // at -1000 and its rest at 300.
    harness.stepSeconds(0.25);
    EXPECT_GT(box->getPositionX(), -1000);
    EXPECT_LT(box->getPositionX(), 300);
    EXPECT_FLOAT_EQ(box->getScale(), 1) << "no scaling on a slide";
    harness.stepSeconds(0.25);
    EXPECT_EQ(box->getPosition(), engine::Vec2(300, 512));
    dialog->dismiss(1);
    // At 0.35 s the box is still on its way out and the listener has heard nothing; by 0.45 s the
    // slide is over and the index arrives.
    harness.stepSeconds(0.35);
    EXPECT_GT(box->getPositionX(), 300);
    EXPECT_TRUE(listener.indices.empty());
    harness.stepSeconds(0.1);
    EXPECT_EQ(listener.indices, std::vector<int>{1});
}

}  // namespace
