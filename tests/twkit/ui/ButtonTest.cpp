// The game's buttons through the real touch dispatcher: the shrinking press around the resting
// scale, the rectangle of a RectTouchButton, the builders and the all-states setters.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/nodes/BitmapLabel.h"
#include "engine/nodes/NinePatchSprite.h"
#include "external/TWKit/common/ui/Button.h"
#include "external/TWKit/common/ui/ButtonBuilder.h"
#include "external/TWKit/common/ui/RectTouchButton.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestDirector.h"
#include "tests/twkit/ui/UiTestScene.h"

using engine::ControlState;
using engine::Vec2;

namespace {

// Two counters split the outcome of every touch: presses goes up when a button's action runs, and
// stage.layer->touches when a touch gets past the buttons to the layer. The harness is declared
// before the stage, so it is built first and destroyed last.
class ButtonTest : public testing::Test {
protected:
    void SetUp() override {
        stage.layer->setTouchPriority(10);  // below the buttons
        harness.run(stage.scene);
    }
    // The action captures the fixture and raises presses. ASSERT_ macros need a function returning
    // void, so a null button is only recorded here and still handed back to the test.
    Button* makeButton(const Vec2& at) {
        Button* b = createButton("dialogs/button-2.png", "Ok", "fonts/korinna-30.fnt", stage.layer,
                                 at, engine::Color3B{255, 215, 115}, 1.0f, nullptr,
                                 [this](engine::Ref*, unsigned) { ++presses; });
        EXPECT_NE(b, nullptr);
        return b;
    }
    testing_support::TestDirector harness;
    twkit_test::UiStage stage;
    int presses = 0;
};

TEST_F(ButtonTest, APressShrinksToNinetyFivePercentOfTheRestingScale) {
    struct Case {
        const char* label;
        bool enabled, selected;
        // Scale expected while the finger is down. Only the plain button shrinks, from 0.8 to 0.8
        // * 0.95 = 0.76; the other two hold 0.8.
        float pressed;
        int presses;
    };
    // Shrinking and firing are separate: a selected button keeps its size yet still runs its
    // action, while a disabled one does neither.
    const std::vector<Case> cases = {
        {"plain", true, false, 0.76f, 1},
        {"disabled", false, false, 0.8f, 0},
        {"selected", true, true, 0.8f, 1},
    };
    for (const auto& c : cases) {
        presses = 0;
        Button* button = makeButton({300, 500});
        // A resting scale other than 1 tells a relative shrink from an absolute one: a press that
        // simply set 0.95 would fail here.
        button->setScale(0.8f);
        button->setEnabled(c.enabled);
        button->setSelected(c.selected);
        harness.touchDown(1, {300, 500});
        // The exact scale is compared next, so the shrink has to be finished within this tenth of
        // a second.
        harness.stepSeconds(0.1);
        EXPECT_FLOAT_EQ(button->getScaleX(), c.pressed) << c.label;
        EXPECT_FLOAT_EQ(button->getScaleY(), c.pressed) << c.label;
        harness.touchUp(1, {300, 500});
        harness.stepSeconds(0.1);
        EXPECT_FLOAT_EQ(button->getScaleX(), 0.8f) << c.label;
        EXPECT_FLOAT_EQ(button->getBaseScale(), 0.8f) << "the press does not move the rest";
        EXPECT_EQ(presses, c.presses) << c.label;
        // The next case puts its button on the same point, so this one has to leave or both would
        // compete for the touch.
        button->removeFromParent();
    }
    // Unlike presses, this count is not reset per case, so it is the total over the three taps.
    EXPECT_EQ(stage.layer->touches, 1) << "only the disabled button let the touch through";
}

TEST_F(ButtonTest, ADragOffTheButtonSpringsBackWithoutPressing) {
    Button* button = makeButton({300, 500});
    harness.touchDown(1, {300, 500});
    harness.stepSeconds(0.1);
    EXPECT_FLOAT_EQ(button->getScaleX(), 0.95f);
    // The finger is still down but 300 points above the button's position, so the scale has to
    // return before the release, not because of it.
    harness.touchMove(1, {300, 800});
    harness.stepSeconds(0.1);
    EXPECT_FLOAT_EQ(button->getScaleX(), 1.0f);
    harness.touchUp(1, {300, 800});
    EXPECT_EQ(presses, 0);
}

TEST_F(ButtonTest, ARectTouchButtonReactsOnlyInsideItsRectangle) {
    auto* label = engine::BitmapLabel::create("", "fonts/korinna-46.fnt");
    auto* background = engine::NinePatchSprite::create("common/button.png");
    ASSERT_TRUE(label && background);
    RectTouchButton* button =
        RectTouchButton::create(label, background, engine::Rect(0, 0, 40, 40));
    button->setAdjustBackgroundImage(false);
    button->addTargetWithActionForControlEvents(
        nullptr, [this](engine::Ref*, unsigned) { ++presses; },
        engine::ControlEvent::TouchUpInside);
    // With the anchor in the lower-left corner, (100, 100) is the origin of the button's own space
    // and the touch rectangle covers 100 to 140 both ways on the layer.
    button->setAnchorPoint({0, 0});
    button->setPosition(100, 100);
    stage.layer->addChild(button);
    const engine::Size size = button->getContentSize();
    // The first tap lies 5 points in from the right edge. A face wider than 60 puts it beyond x =
    // 55 in the button's space, clear of the 40-point rectangle.
    ASSERT_GT(size.width, 60);

    harness.tap({100 + size.width - 5, 100 + 5});  // on the picture, outside the rectangle
    EXPECT_EQ(presses, 0);
    EXPECT_EQ(stage.layer->touches, 1) << "left to the next handler";
    // This is (20, 20) in the button's space, the middle of the rectangle. The layer's count then
    // stays at 1 because the button swallows this tap.
    harness.tap({120, 120});
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(stage.layer->touches, 1);
}

// A button whose picture is gone keeps a plain face that holds its title (or a finger, or the
// whole of its touch rectangle) and is still pressed by a tap near that face's corner. An
// untitled one says what it is for with its stand-in title, which a title of its own overrides.
TEST_F(ButtonTest, AButtonWhosePictureIsMissingIsStillThereToPress) {
    struct Case {
        const char* name;
        std::string title;
        engine::Rect touchRect;  // empty: a plain button from the builder
        Vec2 tapFromCorner;      // from the face's lower-left corner
        // Given to setStandInTitle; it is shown only where title is empty.
        std::string standIn;
        std::string shown;  // the title it then shows
    };
    // The corner buttons' rectangle runs from 36 to 126 across and 0 to 90 up, so a tap at (122,
    // 86) is 4 points inside its far corner. The tap at (76, 76) asks an untitled plain button to
    // take touches that far out in both directions.
    const Case cases[] = {
        {"image only", "", {}, {76, 76}, "", ""},
        {"image only, stand-in title", "", {}, {8, 8}, "Feedback", "Feedback"},
        {"titled", "Next Level", {}, {8, 8}, "Feedback", "Next Level"},
        {"corner button", "", {36, 0, 90, 90}, {122, 86}, "", ""},
        {"corner button, stand-in title", "", {36, 0, 90, 90}, {122, 86}, "Hint", "Hint"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        presses = 0;
        // Created before the button, so that it hears the report made while the picture is being
        // loaded, and anew for each case, so that an earlier report cannot satisfy the check.
        testing_support::LogCapture log;
        auto press = [this](engine::Ref*, unsigned) { ++presses; };
        Button* button = nullptr;
        // A default Rect has no width, which selects the builder. The builder is given the layer
        // as parent, while the other branch has to add its button itself.
        if (c.touchRect.size.width > 0) {
            button = RectTouchButton::create(
                engine::BitmapLabel::create("", "fonts/korinna-46.fnt"),
                engine::NinePatchSprite::create("no/such.png"), c.touchRect);
            ASSERT_NE(button, nullptr);
            button->setAdjustBackgroundImage(false);
            button->addTargetWithActionForControlEvents(nullptr, press,
                                                        engine::ControlEvent::TouchUpInside);
            stage.layer->addChild(button);
        } else {
            button = createButton("no/such.png", c.title, "fonts/korinna-30.fnt", stage.layer,
                                  {0, 0}, engine::Color3B{255, 215, 115}, 1.0f, nullptr, press);
            ASSERT_NE(button, nullptr);
        }
        EXPECT_TRUE(log.contains("no/such.png"));
        button->setStandInTitle(c.standIn);
        button->setAnchorPoint({0, 0});
        button->setPosition(100, 100);
        const engine::Size face = button->getContentSize();
        EXPECT_EQ(button->getTitleForState(ControlState::Normal), c.shown);
        if (!c.shown.empty()) {
            const engine::Node* label = button->getTitleLabel();
            // The content size leaves out the label's own scale, so it is multiplied in to get the
            // room the title takes within the button. A title 100 wide then needs a face of at
            // least 140.
            const float width = label->getContentSize().width * label->getScaleX();
            const float height = label->getContentSize().height * label->getScaleY();
            EXPECT_GE(face.width, width + 40) << "the title sits inside its face";
            EXPECT_GE(face.height, height);
            EXPECT_GE(height, 20) << "a title the player can read";
        }
        EXPECT_GE(face.width, 80);
        EXPECT_GE(face.height, 64);
        harness.tap(Vec2(100, 100) + c.tapFromCorner);
        EXPECT_EQ(presses, 1);
        button->removeFromParent();
    }
    // Five taps were made, one per case, and each was swallowed by its button.
    EXPECT_EQ(stage.layer->touches, 0);

    // A button that has its picture keeps it untitled.
    Button* pictured = makeButton({300, 300});
    pictured->setTitleForState("", ControlState::Normal);
    const engine::Size size = pictured->getContentSize();
    pictured->setStandInTitle("Play");
    EXPECT_EQ(pictured->getTitleForState(ControlState::Normal), "");
    EXPECT_EQ(pictured->getContentSize(), size);
}

TEST_F(ButtonTest, BuildersAndAllStateSetters) {
    Button* imageOnly = createButton("common/button.png", "", stage.layer, {100, 100}, nullptr,
                                     [](engine::Ref*, unsigned) {});
    ASSERT_NE(imageOnly, nullptr);
    // A second sprite of the same file supplies the expected size, so the test does not depend on
    // the picture's dimensions.
    auto* picture = engine::NinePatchSprite::create("common/button.png");
    EXPECT_EQ(imageOnly->getContentSize(), picture->getOriginalSize());
    EXPECT_EQ(imageOnly->getParent(), stage.layer);
    EXPECT_EQ(imageOnly->getPosition(), Vec2(100, 100));
    // Even with an empty title the builder has to supply a label, and the cast gives null if it is
    // of another kind.
    auto* title = dynamic_cast<engine::BitmapLabel*>(imageOnly->getTitleLabel());
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->getColor(), (engine::Color3B{255, 255, 255}));

    Button* b = makeButton({300, 300});
    b->setString("Play");
    b->setLabelColor({1, 2, 3});
    for (ControlState s :
         {ControlState::Normal, ControlState::Highlighted, ControlState::Disabled}) {
        EXPECT_EQ(b->getTitleForState(s), "Play");
        EXPECT_EQ(b->getTitleColorForState(s), (engine::Color3B{1, 2, 3}));
    }
    b->setPressedTexture("dialogs/button-2-press.png");
    b->setDisabledTexture("common/button-disabled.png");
    // Kept from before the failed change, so that the later comparison shows it is the very same
    // sprite and not a replacement.
    engine::NinePatchSprite* normal = b->getBackgroundSpriteForState(ControlState::Normal);
    ASSERT_NE(normal, nullptr);
    {
        testing_support::LogCapture log;
        b->setNormalTexture("no/such/picture.png");
        EXPECT_TRUE(log.contains("no/such/picture.png")) << "a missing picture is reported";
    }
    EXPECT_EQ(b->getBackgroundSpriteForState(ControlState::Normal), normal) << "the old one stays";
    // Different sprites show that the pressed and disabled setters each filled their own state.
    EXPECT_NE(b->getBackgroundSpriteForState(ControlState::Highlighted),
              b->getBackgroundSpriteForState(ControlState::Normal));
    EXPECT_NE(b->getBackgroundSpriteForState(ControlState::Disabled),
              b->getBackgroundSpriteForState(ControlState::Highlighted));
}

}  // namespace
