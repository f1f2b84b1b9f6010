// The 4096 puzzle's instructions.
#include "minigames/puzzle4096/HelpDialog.h"

#include "engine/nodes/BitmapLabel.h"
#include "engine/nodes/NinePatchSprite.h"
#include "engine/nodes/Sprite.h"
#include "engine/ui/ScrollView.h"
#include "external/TWKit/common/ui/DialogColor.h"
#include "game/progress/SoundPlayer.h"

using namespace engine;

namespace puzzle4096 {

namespace {

constexpr float kContentHeight = 1280;
constexpr float kViewHeight = 660;

bool addText(Node* content, const char* text, float below) {
    BitmapLabel* label =
        BitmapLabel::create(text, "fonts/korinna-30.fnt", 500, TextAlignment::Center);
    if (!label)
        return false;
    label->setScale(0.9f);
    label->setColor(color);
    label->setPosition(300, kContentHeight - below);
    content->addChild(label);
    return true;
}

bool addPicture(Node* content, const char* file, float below) {
    Sprite* picture = Sprite::create(file);
    if (!picture)
        return false;
    picture->setScale(0.8f);
    picture->setPosition(300, kContentHeight - below);
    content->addChild(picture);
    return true;
}

}  // namespace

HelpDialog* HelpDialog::create(Layer* parent) {
    return createWith<HelpDialog>([&](HelpDialog* d) { return d->init(parent); });
}

bool HelpDialog::init(Layer* parent) {
    Sprite* window = Sprite::create("minigames/puzzle4096/dialogs/window-big.png");
    if (!window)
        return false;
    const Size size = window->getContentSize();
    BitmapLabel* title = BitmapLabel::create("Instructions", "fonts/korinna-46.fnt");
    if (!title)
        return false;
    title->setColor(color);
    title->setPosition(size.width / 2 - 10, size.height - 40);
    window->addChild(title);

    Node* content = Node::create();
    content->setContentSize(Size(600, kContentHeight));
    const bool built =
        addText(content, "Swipe to move all tiles.", 50) &&
        addPicture(content, "minigames/puzzle4096/dialogs/1.png", 300) &&
        addText(content, "When two tiles with the same number touch, they merge into one!", 600) &&
        addPicture(content, "minigames/puzzle4096/dialogs/2.png", 900) &&
        addText(content,
                "It's over when the board fills up. Join the numbers and get to the maximum tile!",
                1180);
    if (!built)
        return false;
    ScrollView* scroll = ScrollView::create(Size(600, kViewHeight), content);
    if (!scroll)
        return false;
    scroll->setDirection(ScrollView::Direction::Vertical);
    scroll->setAnchorPoint(Vec2(0, 0));
    scroll->setPosition(0, 40);
    scroll->setContentOffset(Vec2(0, kViewHeight - kContentHeight));
    window->addChild(scroll);

    if (Sprite* fade = Sprite::create("minigames/puzzle4096/dialogs/fade.png")) {
        fade->setAnchorPoint(Vec2(0.5f, 0));
        fade->setPosition(300, 40);
        window->addChild(fade);
    }

    NinePatchSprite* closeImage = NinePatchSprite::create("minigames/puzzle4096/dialogs/close.png");
    BitmapLabel* empty = BitmapLabel::create("", "fonts/korinna-46.fnt");
    if (!closeImage || !empty)
        return false;
    closeButton = ControlButton::create(empty, closeImage);
    if (!closeButton)
        return false;
    closeButton->setAdjustBackgroundImage(false);
    closeButton->setPosition(size.width - 42, size.height - 42);
    closeButton->addTargetWithActionForControlEvents(
        this, [this](Ref* sender, unsigned event) { controlCallback(sender, event); },
        ControlEvent::TouchUpInside);
    window->addChild(closeButton);
    return initWithParentAndBox(parent, window);
}

void HelpDialog::controlCallback(Ref*, unsigned) {
    SoundPlayer::playClick();
    dismiss(0);
}

}  // namespace puzzle4096
