// Buttons, menus and scroll views driven through the real touch dispatcher on a manual clock.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/nodes/BitmapFont.h"
#include "engine/nodes/BitmapLabel.h"
#include "engine/nodes/NinePatchSprite.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Scene.h"
#include "engine/services/FileUtils.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Menu.h"
#include "engine/ui/ScrollView.h"
#include "tests/engine/render/GLTestContext.h"
#include "tests/engine/render/TestFont.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestDirector.h"

using engine::ControlButton;
using engine::ControlState;
using engine::Vec2;
namespace Event = engine::ControlEvent;

namespace render_test {
namespace {

// Puts controls into a scene, plays touches at them and compares the callbacks, sizes and states
// that follow. In the Ui fixture a test director runs the scene; tests add nodes, step it so that
// a frame passes, then touch by screen position. Buttons made by the fixture's helper log their
// events into a shared list, while other tests count taps in local variables. The UiPixels tests
// need no touches: they render a control and read single pixels back. The plain and patch helpers
// supply grey pictures for both.
engine::Texture2D* plain(int w, int h, uint8_t grey = 200) {
    std::vector<uint8_t> px(size_t(w) * size_t(h) * 4, grey);
    // Steps over the alpha bytes alone, at 3, 7, 11 and so on. At full alpha a premultiplied
    // colour equals the straight one, so the grey needs no scaling.
    for (size_t i = 3; i < px.size(); i += 4)
        px[i] = 255;
    return engine::Texture2D::createWithPremultipliedData(std::move(px), w, h);
}

// Each call makes a new texture, so backgrounds share nothing; a different grey tells a pressed
// picture from the normal one.
engine::NinePatchSprite* patch(int w = 60, int h = 30, uint8_t grey = 200) {
    return engine::NinePatchSprite::createWithTexture(plain(w, h, grey));
}

// Holds a running scene and the block font for the touch tests. The middle of the screen is (300,
// 512), which the positions below are worked out from.
class Ui : public ::testing::Test {
protected:
    void SetUp() override {
        font_ = writeBlockFont(useOwnWritableFolder());
        ASSERT_NE(engine::BitmapLabel::create("A", font_), nullptr);
        scene_ = engine::Scene::create();
        director_.run(scene_);
    }
    // Drops the fonts cached during the test, so the next one reads the files it has just written.
    void TearDown() override { engine::BitmapFont::purgeCache(); }

    // Adds a button at (300, 500) that listens to every event, as the mask ~0u has all bits set.
    // Two calls stack two buttons on the same spot, which the priority test relies on.
    ControlButton* button(const std::string& title = "AA") {
        ControlButton* b =
            ControlButton::create(engine::BitmapLabel::create(title, font_), patch());
        b->setPosition(300, 500);
        b->addTargetWithActionForControlEvents(
            scene_, [this](engine::Ref*, unsigned e) { events_.push_back(e); }, ~0u);
        scene_->addChild(b);
        return b;
    }

    testing_support::TestDirector director_;
    engine::Scene* scene_ = nullptr;
    std::string font_;
    // Event codes in the order they arrived, from every button that records here; a test with
    // several cases must clear it between them.
    std::vector<unsigned> events_;
};

TEST_F(Ui, ButtonSendsTheEventsOfAPress) {
    // The flags act at different moments: disable and hideParent before the finger comes down,
    // disableWhilePressed between the press and the move.
    struct Case {
        const char* name;
        Vec2 down, up;
        bool disable, hideParent, disableWhilePressed;
        std::vector<unsigned> expected;
    };
    // The button is 16 + 2 * 24 = 64 wide and 10 + 2 * 12 = 34 high, so it ends at y 517 and a
    // finger at y 700 is well off it.
    const Vec2 in(300, 500), out(300, 700);
    const Case cases[] = {
        {"tap inside",
         in,
         in,
         false,
         false,
         false,
         {Event::TouchDown, Event::TouchDragInside, Event::TouchUpInside}},
        {"press, leave, release",
         in,
         out,
         false,
         false,
         false,
         {Event::TouchDown, Event::TouchDragExit, Event::TouchUpOutside}},
        {"press outside", out, out, false, false, false, {}},
        {"disabled", in, in, true, false, false, {}},
        {"hidden parent", in, in, false, true, false, {}},
        {"disabled while pressed",
         in,
         in,
         false,
         false,
         true,
         {Event::TouchDown, Event::TouchUpOutside}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Node* holder = engine::Node::create();
        scene_->addChild(holder);
        ControlButton* b = ControlButton::create(engine::BitmapLabel::create("AA", font_), patch());
        b->setPosition(300, 500);
        b->addTargetWithActionForControlEvents(
            scene_, [this](engine::Ref*, unsigned e) { events_.push_back(e); }, ~0u);
        holder->addChild(b);
        b->setEnabled(!c.disable);
        holder->setVisible(!c.hideParent);
        director_.step();
        // The list is shared by all cases, so whatever came before this press is dropped.
        events_.clear();
        director_.touchDown(1, c.down);
        director_.step();
        // Disabling ends the press as if the finger had left: TouchUpOutside is expected although
        // the touch stays on the button throughout.
        if (c.disableWhilePressed)
            b->setEnabled(false);
        // A move is sent in every case, even to the point already touched, which is why a plain
        // tap expects TouchDragInside between down and up.
        director_.touchMove(1, c.up);
        director_.step();
        director_.touchUp(1, c.up);
        director_.step();
        EXPECT_EQ(events_, c.expected);
        // The next case puts its button on the same spot, so this one must leave the scene or it
        // could take the touch.
        holder->removeFromParent();
    }
}

TEST_F(Ui, ButtonShowsEachStatesTitleColourAndBackground) {
    ControlButton* b = button("A");
    engine::NinePatchSprite* pressed = patch(60, 30, 90);
    b->setTitleForState("AAA", ControlState::Highlighted);
    b->setTitleColorForState(engine::Color3B::RED, ControlState::Highlighted);
    b->setBackgroundSpriteForState(pressed, ControlState::Highlighted);
    b->setTitleColorForState(engine::Color3B::GRAY, ControlState::Disabled);
    // Taken once and read after each change: the button restyles this one label and does not swap
    // labels between states. The cast holds because button() passes in a BitmapLabel.
    auto* label = static_cast<engine::BitmapLabel*>(b->getTitleLabel());
    EXPECT_EQ(label->getString(), "A");

    b->setHighlighted(true);
    EXPECT_EQ(b->getState(), ControlState::Highlighted);
    EXPECT_EQ(label->getString(), "AAA");
    EXPECT_EQ(label->getColor(), engine::Color3B::RED);
    EXPECT_EQ(b->getBackgroundSprite(), pressed);
    // The background on show is a child of the button. Once the state changes it is taken out
    // again, so its parent is null at the end of the test.
    EXPECT_EQ(pressed->getParent(), b);

    b->setHighlighted(false);
    b->setEnabled(false);
    // The disabled state has its own colour but falls back to the normal title and background.
    EXPECT_EQ(label->getString(), "A");
    EXPECT_EQ(label->getColor(), engine::Color3B::GRAY);
    EXPECT_EQ(b->getBackgroundSprite(), b->getBackgroundSpriteForState(ControlState::Normal));
    EXPECT_EQ(pressed->getParent(), nullptr);
}

TEST_F(Ui, ButtonSizeFollowsTitleOrBackground) {
    ControlButton* b = button("AAAAAAAAAA");  // 80 wide, 10 high
    b->setMargins(10, 5);
    // The margins count on both sides: 80 + 2 * 10 = 100 and 10 + 2 * 5 = 20.
    EXPECT_EQ(b->getContentSize(), engine::Size(100, 20));
    b->setPreferredSize({120, 40});
    EXPECT_EQ(b->getContentSize(), engine::Size(120, 40));
    EXPECT_EQ(b->getBackgroundSprite()->getContentSize(), engine::Size(120, 40));
    b->setAdjustBackgroundImage(false);
    // An empty size withdraws the 120 by 40 asked for above. With adjusting also off, neither that
    // size nor the title and its margins decide the result.
    b->setPreferredSize({});
    EXPECT_EQ(b->getContentSize(), engine::Size(60, 30));  // the picture's own size
    b->setTitleAnchorPoint({0.5f, 0.2f});
    EXPECT_EQ(b->getTitleLabel()->getAnchorPoint(), Vec2(0.5f, 0.2f));
    // The title stays at the middle of the 60 by 30 face; a new anchor changes which point of the
    // title sits there, not the position.
    EXPECT_EQ(b->getTitleLabel()->getPosition(), Vec2(30, 15));
}

TEST_F(Ui, TitleOnlyButtonIsSizedByItsScaledTitle) {
    ControlButton* b = ControlButton::create("AA", font_, 20);  // line height 10: scale 2
    ASSERT_NE(b, nullptr);
    EXPECT_FLOAT_EQ(b->getTitleLabel()->getScale(), 2);
    // Two letters of 8 make 16, doubled to 32, and the line of 10 becomes 20. Margins add nothing
    // while there is no background.
    EXPECT_EQ(b->getContentSize(), engine::Size(32, 20));
    EXPECT_EQ(b->getBackgroundSprite(), nullptr);
    b->setBackgroundSpriteForState(patch(), ControlState::Normal);
    EXPECT_EQ(b->getContentSize(), engine::Size(32 + 48, 20 + 24));  // default margins 24, 12
    // Without its font the title still shows, in the built-in one.
    ControlButton* fallback = ControlButton::create("AA", "fonts/absent.fnt", 20);
    ASSERT_NE(fallback, nullptr);
    auto* title = dynamic_cast<engine::BitmapLabel*>(fallback->getTitleLabel());
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->getFont(), engine::BitmapFont::builtIn());
    // The built-in font has its own letter widths, so only a width above zero is expected here.
    EXPECT_GT(fallback->getContentSize().width, 0);
}

// A button whose press look is its own, as the game's buttons do it.
struct CountingButton : ControlButton {
    // Notes the value, then passes it on; without the call to the base class the button would
    // never change state.
    void setHighlighted(bool h) override {
        calls.push_back(h);
        ControlButton::setHighlighted(h);
    }
    std::vector<bool> calls;
};

TEST_F(Ui, PressZoomsThroughTheVirtualHighlightSetter) {
    // Built by hand, because ControlButton::create would make a plain ControlButton and the
    // override would not exist. autorelease then gives up the reference that new left with the
    // test.
    auto* b = new CountingButton();
    ASSERT_TRUE(
        b->initWithLabelAndBackgroundSprite(engine::BitmapLabel::create("AA", font_), patch()));
    b->autorelease();
    b->setPosition(300, 500);
    scene_->addChild(b);
    director_.step();
    director_.touchDown(1, {300, 500});
    // Six steps are enough for the zoom to run its course, so the scale can be compared with its
    // final value.
    director_.step(6);
    EXPECT_FLOAT_EQ(b->getScale(), 1.1f);
    director_.touchUp(1, {300, 500});
    director_.step(6);
    EXPECT_FLOAT_EQ(b->getScale(), 1.0f);
    // One call for the press and one for the lift, both through the override, with no repeats in
    // between.
    EXPECT_EQ(b->calls, (std::vector<bool>{true, false}));

    b->setZoomOnTouchDown(false);
    director_.tap({300, 500}, 6);
    director_.step(6);
    EXPECT_FLOAT_EQ(b->getScale(), 1.0f);
}

TEST_F(Ui, ButtonPriorityDecidesWhoGetsTheTouch) {
    ControlButton* low = button();
    ControlButton* high = button();
    // The lower number is asked first, so -10 puts this button ahead of the other one on the same
    // spot.
    high->setTouchPriority(-10);
    std::vector<engine::Ref*> senders;
    for (ControlButton* b : {low, high})
        b->addTargetWithActionForControlEvents(
            nullptr, [&](engine::Ref* s, unsigned) { senders.push_back(s); }, Event::TouchUpInside);
    director_.step();
    director_.tap({300, 500});
    EXPECT_EQ(senders, std::vector<engine::Ref*>{high});
    high->removeTargetWithActionForControlEvents(nullptr, Event::TouchUpInside);
    // With touch off, the button on top must let the tap through. If it still took it, the list
    // would remain at one sender, since its own callback has just been removed.
    high->setTouchEnabled(false);
    director_.tap({300, 500});
    EXPECT_EQ(senders, (std::vector<engine::Ref*>{high, low}));
}

TEST_F(Ui, MenuActivatesTheItemTheFingerLiftsFrom) {
    std::vector<std::string> calls;
    // The callback runs long after this helper returns, so it copies the name pointer and refers
    // only to the list, which lives as long as the test.
    auto item = [&](const char* name) {
        engine::MenuItemSprite* i = engine::MenuItemSprite::create(
            engine::Sprite::createWithTexture(plain(100, 40)),
            engine::Sprite::createWithTexture(plain(100, 40, 90)), nullptr,
            [&calls, name](engine::Ref*) { calls.push_back(name); });
        return i;
    };
    engine::MenuItemSprite* play = item("play");
    engine::MenuItemSprite* quit = item("quit");
    engine::Menu* menu = engine::Menu::create({play, quit});
    // Two items of 40 with 10 between have centres 50 apart, so they sit 25 above and 25 below the
    // menu's middle.
    menu->alignItemsVertically(10);
    scene_->addChild(menu);
    director_.step();
    // Centred on the screen, 40 high each with 10 between: play at y 537, quit at 487.
    EXPECT_EQ(play->getPosition(), Vec2(0, 25));
    EXPECT_EQ(quit->getPosition(), Vec2(0, -25));

    director_.touchDown(1, {300, 537});
    director_.step();
    EXPECT_TRUE(play->getSelectedImage()->isVisible());
    EXPECT_FALSE(play->getNormalImage()->isVisible());
    director_.touchMove(1, {300, 487});  // slides onto quit
    director_.step();
    EXPECT_FALSE(play->isSelected());
    EXPECT_TRUE(quit->isSelected());
    // The press began on play, but the item under the finger at the lift is the one called.
    director_.touchUp(1, {300, 487});
    director_.step();
    EXPECT_EQ(calls, std::vector<std::string>{"quit"});

    // Neither the lift at y 800, off both items, nor the tap on the disabled play may add a call,
    // so the list is compared once after both.
    director_.touchDown(1, {300, 537});
    director_.touchMove(1, {300, 800});  // off every item
    director_.touchUp(1, {300, 800});
    play->setEnabled(false);
    director_.tap({300, 537});
    EXPECT_EQ(calls, std::vector<std::string>{"quit"});
}

// A control whose picture cannot be had keeps a face of a finger's size (or its title's) and
// still answers its tap, and the log names the missing file.
TEST_F(Ui, AControlWhosePictureIsMissingStillTakesItsTap) {
    struct Case {
        const char* name;
        std::string title;
        bool menuItem;
        engine::Size atLeast;
    };
    // The titled button must hold 20 letters of 8, which is 160, plus the default margin of 24 on
    // each side.
    const Case cases[] = {
        {"image-only button", "", false, {80, 80}},
        {"titled button", "AAAAAAAAAAAAAAAAAAAA", false, {160 + 48, 64}},
        {"menu item", "", true, {80, 80}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts before the control is created, as the missing file is reported during creation. A
        // new capture for each case keeps an earlier message from satisfying the check.
        testing_support::LogCapture log;
        engine::Node* holder = engine::Node::create();
        scene_->addChild(holder);
        int taps = 0;
        engine::Node* control = nullptr;
        if (c.menuItem) {
            auto* item = engine::MenuItemImage::create("no/such.png", "no/such-pressed.png",
                                                       [&](engine::Ref*) { ++taps; });
            ASSERT_NE(item, nullptr);
            engine::Menu* menu = engine::Menu::create({item});
            holder->addChild(menu);
            control = item;
        } else {
            ControlButton* b =
                ControlButton::create(engine::BitmapLabel::create(c.title, font_),
                                      engine::NinePatchSprite::create("no/such.png"));
            ASSERT_NE(b, nullptr);
            b->setAdjustBackgroundImage(false);
            // A menu with one item shows it at the middle of the screen, so the button goes there
            // too and one tap position serves both kinds.
            b->setPosition(300, 512);
            b->addTargetWithActionForControlEvents(
                nullptr, [&](engine::Ref*, unsigned) { ++taps; }, Event::TouchUpInside);
            holder->addChild(b);
            control = b;
            EXPECT_TRUE(b->getBackgroundSprite()->isPlaceholder());
        }
        // The pressed picture's name does not contain this text, so the menu item's log must name
        // its normal picture.
        EXPECT_TRUE(log.contains("no/such.png"));
        // The tap is worked out from this size: an 80 by 80 face is touched at x 300 - 40 + 4 =
        // 264 and y 512 + 40 - 4 = 548.
        const engine::Size size = control->getContentSize();
        EXPECT_GE(size.width, c.atLeast.width);
        EXPECT_GE(size.height, c.atLeast.height);
        EXPECT_LE(size.height, 2 * c.atLeast.height) << "not a wall across the screen";
        director_.step();
        // Near the face's edge, so a face smaller than it claims would miss the tap.
        director_.tap({300 - size.width / 2 + 4, 512 + size.height / 2 - 4});
        EXPECT_EQ(taps, 1);
        // Clears the spot, so the next case's tap meets only its own control.
        holder->removeFromParent();
    }
}

TEST_F(Ui, ToggleShowsTheNextItemThenCallsBack) {
    std::vector<size_t> seen;
    engine::MenuItemToggle* toggle = engine::MenuItemToggle::create(
        [&](engine::Ref* sender) {
            seen.push_back(static_cast<engine::MenuItemToggle*>(sender)->getSelectedIndex());
        },
        {engine::MenuItem::create(nullptr), engine::MenuItem::create(nullptr),
         engine::MenuItem::create(nullptr)});
    // These items have no picture, so they and the toggle are given a size for the tap to land on.
    for (const auto& i : toggle->getSubItems())
        i->setContentSize({50, 50});
    toggle->setSelectedIndex(0);
    toggle->setContentSize({50, 50});
    scene_->addChild(engine::Menu::create({toggle}));
    director_.step();
    for (int i = 0; i < 4; ++i)
        director_.tap({300, 512});
    // The index has already moved on when the callback reads it: from 0, the first tap reports 1,
    // and the third wraps round to 0.
    EXPECT_EQ(seen, (std::vector<size_t>{1, 2, 0, 1}));
    // Only the selected item is attached. After the fourth tap that is item 1, and item 0 has no
    // parent.
    EXPECT_EQ(toggle->getSelectedItem()->getParent(), toggle);
    EXPECT_EQ(toggle->getSubItems()[0]->getParent(), nullptr);
}

TEST_F(Ui, ScrollViewDragsWithinItsLimitsAndGlides) {
    engine::ScrollView* view = engine::ScrollView::create({200, 300});
    view->getContainer()->setContentSize({200, 1000});
    view->setPosition(100, 100);
    scene_->addChild(view);
    // The lowest offset is the view's height less the content's: 300 - 1000 = -700.
    view->setContentOffset(view->minContainerOffset());  // the top of the content
    EXPECT_EQ(view->getContentOffset(), Vec2(0, -700));
    director_.step();

    director_.drag({200, 200}, {260, 300}, 4);  // sideways moves are ignored: vertical
    director_.step();
    const Vec2 afterDrag = view->getContentOffset();
    EXPECT_FLOAT_EQ(afterDrag.x, 0);
    EXPECT_GT(afterDrag.y, -700 + 100);  // dragged 100 and glides on
    // Long enough for the glide to die out. It must have carried the content further, yet stopped
    // short of the upper limit at 0; the ten steps after it prove that nothing moves any more.
    director_.step(120);
    const Vec2 settled = view->getContentOffset();
    EXPECT_GT(settled.y, afterDrag.y);
    EXPECT_LT(settled.y, 0);
    director_.step(10);
    EXPECT_EQ(view->getContentOffset(), settled);

    // The view spans y 100 to 400, so a finger that comes down at 450 never starts a scroll, even
    // though it then crosses the view.
    director_.drag({200, 450}, {200, 150}, 4);  // starts outside the view: no scrolling
    director_.step(30);
    EXPECT_EQ(view->getContentOffset(), settled);

    // Three drags of 240 make 720, more than the 700 between the two limits, so the content must
    // end at the upper one whatever the glide adds.
    for (int i = 0; i < 3; ++i)
        director_.drag({200, 150}, {200, 390}, 4);
    director_.step(60);
    EXPECT_EQ(view->getContentOffset(), view->maxContainerOffset());
}

TEST_F(Ui, ButtonsInsideAScrollViewStillGetTaps) {
    engine::ScrollView* view = engine::ScrollView::create({600, 1024});
    view->getContainer()->setContentSize({600, 2000});
    scene_->addChild(view);
    ControlButton* b = ControlButton::create(engine::BitmapLabel::create("AA", font_), patch());
    // The view sits at the origin with its offset still 0, so a position in the container is also
    // the screen position to tap.
    b->setPosition(300, 500);
    int taps = 0;
    b->addTargetWithActionForControlEvents(
        nullptr, [&](engine::Ref*, unsigned) { ++taps; }, Event::TouchUpInside);
    view->getContainer()->addChild(b);
    director_.step();
    director_.tap({300, 500});
    EXPECT_EQ(taps, 1);
    // Starts at y 400, below the button, whose face ends at 483. The offset is read before another
    // step, so no glide is added to the 100 dragged.
    director_.drag({300, 400}, {300, 300}, 4);  // the view still scrolls
    EXPECT_FLOAT_EQ(view->getContentOffset().y, -100);
}

// Adds nothing to the GL context: these tests draw one node directly, with no director or scene,
// and look at the pixels.
class UiPixels : public GLTestContext {};

TEST_F(UiPixels, ScrollViewClipsItsContent) {
    engine::ScrollView* view = engine::ScrollView::create({32, 32});
    engine::ColorLayer* big = engine::ColorLayer::create(engine::Color4B(0, 255, 0, 255), 64, 64);
    view->setContainer(big);
    view->setPosition(16, 16);
    // Moves the 64 by 64 layer back to cover 0 to 64 on both axes, while the view shows 16 to 48.
    // Without clipping, the pixels at x 50 and x 10 would be green as well.
    view->setContentOffset({-16, -16});
    render(view);
    EXPECT_TRUE(near(pixel(20, 20), {0, 255, 0, 255}));
    EXPECT_TRUE(near(pixel(46, 46), {0, 255, 0, 255}));
    EXPECT_TRUE(near(pixel(50, 30), {0, 0, 0, 255}));
    EXPECT_TRUE(near(pixel(10, 30), {0, 0, 0, 255}));
}

TEST_F(UiPixels, ThePlaceholderFaceIsAVisiblePlateOfTheMissingPicturesSize) {
    engine::NinePatchSprite* face = engine::NinePatchSprite::createPlaceholder({40, 20});
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->getOriginalSize(), engine::Size(40, 20));
    face->setPosition(32, 32);
    render(face);
    // Centred at (32, 32), the 40 by 20 plate covers x 12 to 52 and y 22 to 42. Row 23 is
    // therefore inside its lower edge, row 20 is below it, and the later check at x 11 is just to
    // its left.
    const engine::Color4B inside = pixel(32, 32), rim = pixel(32, 23), outside = pixel(32, 20);
    EXPECT_EQ(inside.a, 255);
    EXPECT_GT(inside.r + inside.g + inside.b, 3 * 90) << "a plate the player can see";
    EXPECT_LT(rim.r + rim.g + rim.b, inside.r + inside.g + inside.b) << "with a darker rim";
    EXPECT_TRUE(near(outside, {0, 0, 0, 255})) << "and nothing beyond its size";
    EXPECT_TRUE(near(pixel(11, 32), {0, 0, 0, 255}));

    // On a button it has no pressed or locked picture: it darkens while pressed, more when locked.
    ControlButton* button = ControlButton::create(static_cast<engine::NinePatchSprite*>(nullptr));
    ASSERT_NE(button, nullptr);
    // With no zoom, the face keeps its size and a change at the centre can only come from its
    // colour.
    button->setZoomOnTouchDown(false);
    button->setPosition(32, 32);
    // Draws the button afresh each time, so the sum of the three channels reflects the state set
    // just before the call.
    auto brightnessAtCentre = [&] {
        render(button);
        const engine::Color4B c = pixel(32, 32);
        return c.r + c.g + c.b;
    };
    const int normal = brightnessAtCentre();
    button->setHighlighted(true);
    const int pressed = brightnessAtCentre();
    button->setHighlighted(false);
    button->setEnabled(false);
    const int locked = brightnessAtCentre();
    EXPECT_LT(pressed, normal);
    EXPECT_LT(locked, pressed);
    button->setEnabled(true);
    // Enabling it again must bring back the exact first value, so the darkening is undone and does
    // not build up from state to state.
    EXPECT_EQ(brightnessAtCentre(), normal);
}

TEST_F(UiPixels, ButtonDrawsItsTitleOverItsBackground) {
    const std::string font = writeBlockFont(useOwnWritableFolder());
    engine::BitmapLabel* label = engine::BitmapLabel::create("A", font);
    ASSERT_NE(label, nullptr);
    label->setColor(engine::Color3B::RED);
    ControlButton* b = ControlButton::create(label, patch(40, 20, 255));
    // Keeps the background at its own 40 by 20, so it covers x 12 to 52 and y 22 to 42 and the
    // pixel at y 45 stays black.
    b->setAdjustBackgroundImage(false);
    b->setPosition(32, 32);
    render(b);
    // The 8 by 8 letter covers about 28 to 36 on both axes, so the centre is red only if the title
    // is drawn after the white background. The pixel at (15, 25) is outside the letter but still
    // on the background.
    EXPECT_TRUE(near(pixel(32, 32), {255, 0, 0, 255}));      // the title
    EXPECT_TRUE(near(pixel(15, 25), {255, 255, 255, 255}));  // the background
    EXPECT_TRUE(near(pixel(32, 45), {0, 0, 0, 255}));
    // The Ui fixture does this in its TearDown; this test belongs to the other fixture and does it
    // itself.
    engine::BitmapFont::purgeCache();
}

}  // namespace
}  // namespace render_test
