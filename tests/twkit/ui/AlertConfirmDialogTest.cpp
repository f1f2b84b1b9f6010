// The two general dialogs through the real touch dispatcher and Back key: which index each way
// of closing gives, and a confirmation over another dialog silencing that dialog's buttons.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/services/AudioEngine.h"
#include "engine/services/RecordingAudioBackend.h"
#include "external/TWKit/common/ui/AlertDialog.h"
#include "external/TWKit/common/ui/ConfirmDialog.h"
#include "tests/support/TestDirector.h"
#include "tests/twkit/JavaHost.h"
#include "tests/twkit/ui/UiTestScene.h"

namespace {

class ChoiceListener : public tw::DialogListener {
public:
    void onDismiss(tw::TWBaseDialog* dialog, int index) override {
        // Keeps the dialog's address without retaining it, so it serves for comparison even after
        // the dialog has closed.
        heard.push_back({dialog, index});
    }
    std::vector<std::pair<tw::TWBaseDialog*, int>> heard;
};

class AlertConfirmDialogTest : public testing::Test {
protected:
    void SetUp() override {
        twkit_test::initHost();
        engine::AudioEngine::getInstance()->setBackend(&audio);
        harness.run(stage.scene);
    }
    // The engine holds a bare pointer to the `audio` member, so it is withdrawn before the fixture
    // is destroyed.
    void TearDown() override { engine::AudioEngine::getInstance()->setBackend(nullptr); }
    size_t clicks() const {
        size_t n = 0;
        for (const auto& call : audio.callsOf(engine::RecordingAudioBackend::Kind::PlayEffect))
            n += call.file.ends_with("click.mp3") ? 1 : 0;
        return n;
    }
    // Where a button of an open dialog is on the screen.
    static engine::Vec2 centreOf(Button* button) {
        // A button's position is given in its parent's coordinates, so the parent has to do the
        // conversion, not the button.
        return button->getParent()->convertToWorldSpace(button->getPosition());
    }
    void open(tw::TWBaseDialog* dialog) {
        // Set before show(), so the listener is in place for whatever closes the dialog. The 0.3
        // seconds then let it open before a test taps.
        dialog->listener = &listener;
        dialog->show();
        harness.stepSeconds(0.3);
    }
    testing_support::TestDirector harness;
    twkit_test::UiStage stage;
    ChoiceListener listener;
    engine::RecordingAudioBackend audio;
};

TEST_F(AlertConfirmDialogTest, EachWayOfClosingGivesItsIndex) {
    struct Case {
        const char* label;
        bool confirm;
        int action;  // 0 Back, 1 first button, 2 second button
        int index;
    };
    // Ok gives 1; Back and Cancel both give 0, so a listener cannot tell those two apart. The
    // alert has no second button and therefore no row with action 2.
    const std::vector<Case> cases = {
        {"alert Back", false, 0, 0}, {"alert Ok", false, 1, 1},      {"confirm Back", true, 0, 0},
        {"confirm Ok", true, 1, 1},  {"confirm Cancel", true, 2, 0},
    };
    for (const auto& c : cases) {
        listener.heard.clear();
        audio.clear();
        tw::TWBaseDialog* dialog = nullptr;
        Button* first = nullptr;
        Button* second = nullptr;
        if (c.confirm) {
            auto* d = ConfirmDialog::create(stage.layer, "Leave the level?");
            first = d->getOkButton();
            second = d->getCancelButton();
            dialog = d;
        } else {
            auto* d = AlertDialog::create(stage.layer, "Well done!");
            first = d->getOkButton();
            dialog = d;
        }
        ASSERT_NE(dialog, nullptr) << c.label;
        open(dialog);
        if (c.action == 0) {
            EXPECT_TRUE(harness.back()) << c.label;
        } else {
            harness.tap(centreOf(c.action == 1 ? first : second));
        }
        harness.stepSeconds(0.2);
        // Exactly one answer is required, so a dialog that reported twice would fail here as well.
        ASSERT_EQ(listener.heard.size(), 1u) << c.label;
        EXPECT_EQ(listener.heard[0].first, dialog) << c.label;
        EXPECT_EQ(listener.heard[0].second, c.index) << c.label;
        // The layer under the dialog must see neither the tap nor the Back key: the open dialog
        // takes both.
        EXPECT_EQ(stage.layer->touches, 0) << c.label;
        EXPECT_EQ(stage.layer->backs, 0) << c.label;
        EXPECT_EQ(clicks(), c.action == 0 ? 0u : 1u)
            << "a button clicks, Back does not: " << c.label;
    }
}

TEST_F(AlertConfirmDialogTest, TheFirstWayOutDecidesTheIndex) {
    // The buttons and Back stay live while the box shrinks away; a second way out in that time
    // still clicks but must not change the answer.
    enum Way { Back, Ok, Cancel };
    struct Case {
        const char* label;
        Way first, second;
        int index;
    };
    // In each pair the two ways would give different indices, so an answer overwritten by the
    // second one shows. In "Cancel then Ok", 0 must stay 0 although Ok alone gives 1.
    const std::vector<Case> cases = {
        {"Cancel then Ok", Cancel, Ok, 0},
        {"Ok then Back", Ok, Back, 1},
        {"Back then Ok", Back, Ok, 0},
    };
    for (const auto& c : cases) {
        listener.heard.clear();
        audio.clear();
        auto* dialog = ConfirmDialog::create(stage.layer, "Reset progress?");
        ASSERT_NE(dialog, nullptr);
        dialog->retain();  // looked at after it has left
        open(dialog);
        for (Way way : {c.first, c.second}) {
            if (way == Back) {
                EXPECT_TRUE(harness.back()) << c.label;
            } else {
                harness.tap(
                    centreOf(way == Ok ? dialog->getOkButton() : dialog->getCancelButton()));
            }
            // A single frame only, so the second way out comes while the box is still shrinking.
            harness.step();
        }
        // Counts the ways that are buttons: "Cancel then Ok" clicks twice, "Ok then Back" once.
        // The 0u makes the sum unsigned like clicks().
        EXPECT_EQ(clicks(), (c.first != Back) + (c.second != Back) + 0u) << c.label;
        harness.stepSeconds(0.3);
        ASSERT_EQ(listener.heard.size(), 1u) << c.label;
        EXPECT_EQ(listener.heard[0].second, c.index) << c.label;
        // By now the dialog has been taken off the layer; the retain above is what still allows
        // asking it.
        EXPECT_EQ(dialog->getParent(), nullptr) << c.label;
        dialog->release();
    }
}

TEST_F(AlertConfirmDialogTest, ButtonsAreRelabelled) {
    auto* alert = AlertDialog::create(stage.layer, "Saved");
    alert->setButtonText("Fine");
    // The three labels are read in three different control states, so a text set for the normal
    // state alone would fail on the confirmation's buttons.
    EXPECT_EQ(alert->getOkButton()->getTitleForState(engine::ControlState::Normal), "Fine");
    auto* confirm = ConfirmDialog::create(stage.layer, "Reset?");
    confirm->setButtonTexts("Yes", "No");
    EXPECT_EQ(confirm->getOkButton()->getTitleForState(engine::ControlState::Highlighted), "Yes");
    EXPECT_EQ(confirm->getCancelButton()->getTitleForState(engine::ControlState::Disabled), "No");
}

TEST_F(AlertConfirmDialogTest, AConfirmationOverADialogSilencesItsButtonsUntilItCloses) {
    auto* settings = AlertDialog::create(stage.layer, "Settings");
    // Its button up on the plate, clear of the confirmation's buttons.
    engine::Node* plate = settings->getBox();
    settings->getOkButton()->setPosition(plate->getContentSize().width * 0.5f,
                                         plate->getContentSize().height - 20);
    open(settings);
    auto* confirm = ConfirmDialog::create(settings, "Reset progress?");
    open(confirm);
    // One call for each dialog opened. Reading empties the record, so the later check sees only
    // what closing adds.
    EXPECT_EQ(twkit_test::hostCalls(), (std::vector<std::string>{"hideShelf()", "hideShelf()"}));
    const engine::Vec2 settingsOk = centreOf(settings->getOkButton());
    // Guards the test itself: if the tap point lay on one of the confirmation's buttons, the
    // silence checked below would prove nothing. The bounding box is in the parent's coordinates,
    // so the point is converted into them first.
    for (Button* b : {confirm->getOkButton(), confirm->getCancelButton()}) {
        ASSERT_FALSE(b->getParent()->convertToWorldSpace(b->getPosition()) == settingsOk);
        ASSERT_FALSE(
            b->getBoundingBox().containsPoint(b->getParent()->convertToNodeSpace(settingsOk)));
    }
    harness.tap(settingsOk);
    harness.stepSeconds(0.2);
    EXPECT_TRUE(listener.heard.empty()) << "the covered dialog's button did not react";

    harness.tap(centreOf(confirm->getCancelButton()));
    harness.stepSeconds(0.2);
    ASSERT_EQ(listener.heard.size(), 1u);
    EXPECT_EQ(listener.heard[0].first, confirm);
    // The shelf comes back although the settings dialog is still open.
    EXPECT_EQ(twkit_test::hostCalls(), std::vector<std::string>{"showShelf()"});

    // The same point that did nothing before now closes the settings dialog, which shows that its
    // button was silenced and not merely missed.
    harness.tap(settingsOk);
    harness.stepSeconds(0.2);
    ASSERT_EQ(listener.heard.size(), 2u);
    EXPECT_EQ(listener.heard[1].first, settings);
    EXPECT_EQ(listener.heard[1].second, 1);
}

}  // namespace
