// Push buttons: per-state look, layout, touch tracking and event delivery.
#include "engine/ui/ControlButton.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/ActionInterval.h"
#include "engine/base/Log.h"
#include "engine/input/Touch.h"
#include "engine/nodes/BitmapFont.h"
#include "engine/nodes/NinePatchSprite.h"

namespace engine {

namespace {

// Builds a push button from an optional label and an optional background, keeps title, colour and
// picture per state, and turns touches into events for registered targets. The setters for look
// and state change a field and then run needsLayout, which derives the current state from the
// flags, picks that state's values with Normal as the fallback, and recomputes size and positions
// at once. A touch runs from onTouchBegan through onTouchMoved to an end or a cancel, sharing
// pushed_ and highlighted_. Each step settles the look first and sends its event last.
size_t slot(ControlState s) {
    return size_t(s);
}

}  // namespace

ControlButton* ControlButton::create(Node* label, NinePatchSprite* background) {
    return createWith<ControlButton>(
        [&](ControlButton* b) { return b->initWithLabelAndBackgroundSprite(label, background); });
}

ControlButton* ControlButton::create(NinePatchSprite* background) {
    return createWith<ControlButton>(
        [&](ControlButton* b) { return b->initWithBackgroundSprite(background); });
}

// Normal is the fallback for states without a colour of their own, so its slot must hold one from
// the start. initParts replaces the white with the label's own colour.
ControlButton::ControlButton() {
    colors_[slot(ControlState::Normal)] = Color3B::WHITE;
    hasColor_[slot(ControlState::Normal)] = true;
}

ControlButton::~ControlButton() = default;

bool ControlButton::initWithBackgroundSprite(NinePatchSprite* background) {
    BitmapLabel* none = nullptr;
    return initWithLabelAndBackgroundSprite(none, background);
}

ControlButton* ControlButton::create(const std::string& title, const std::string& fontFile,
                                     float fontSize) {
    return createWith<ControlButton>(
        [&](ControlButton* b) { return b->initWithTitle(title, fontFile, fontSize); });
}

// Passes no background on, so unlike the sprite path this one gets no placeholder, and the button
// is as large as its scaled text.
bool ControlButton::initWithTitle(const std::string& title, const std::string& fontFile,
                                  float fontSize) {
    BitmapLabel* label = BitmapLabel::create(title, fontFile, 0, TextAlignment::Center);
    if (!label)
        return false;
    const float lineHeight = label->getFont()->getLineHeight();
    // The font has a fixed line height, so the wanted size becomes a scale: size 24 with a line
    // height of 32 gives 0.75. A zero or negative value on either side leaves the scale alone and
    // avoids a division by zero.
    if (fontSize > 0 && lineHeight > 0)
        label->setScale(fontSize / lineHeight);
    return initParts(label, nullptr);
}

bool ControlButton::initWithLabelAndBackgroundSprite(Node* label, NinePatchSprite* background) {
    if (!background) {
        // Its picture could not be had (the loader named the file): the button must still be
        // there to press.
        const auto* text = dynamic_cast<const LabelProtocol*>(label);
        ENGINE_LOG_WARN("ControlButton \"%s\": no background picture; a plain face stands in",
                        text ? text->getString().c_str() : "");
        // Sized from the label so that the face covers the title. A node that is not a label gets
        // the plain square here and is then rejected by initParts.
        background = NinePatchSprite::createPlaceholder(placeholderSizeFor(label));
    }
    return initParts(label, background);
}

Size ControlButton::placeholderSizeFor(const Node* label) {
    const auto* text = dynamic_cast<const LabelProtocol*>(label);
    if (!text || text->getString().empty())
        return Size(kPlaceholderSide, kPlaceholderSide);
    const Size s = label->getContentSize();
    // A mirrored label has a negative scale but still takes up room, hence the absolute value.
    const float width = s.width * std::fabs(label->getScaleX());
    const float height = s.height * std::fabs(label->getScaleY());
    // The extra 48 and 24 are totals for both sides together. A 200 by 40 label at scale 0.5 asks
    // for 148 by 44, and each side is then raised to the titled minimum if it falls short.
    return Size(std::max(kPlaceholderTitledMinimum.width, width + 48),
                std::max(kPlaceholderTitledMinimum.height, height + 24));
}

bool ControlButton::initParts(Node* label, NinePatchSprite* background) {
    LabelProtocol* text = label ? dynamic_cast<LabelProtocol*>(label) : nullptr;
    if (label && !text) {
        ENGINE_LOG_ERROR("ControlButton: the title is not a label");
        return false;
    }
    if (!Layer::init())
        return false;
    // With a centred anchor that counts for positioning, the button's position names its middle.
    ignoreAnchorPointForPosition(false);
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setCascadeOpacityEnabled(true);
    setCascadeColorEnabled(true);
    setTouchPriority(kDefaultTouchPriority);
    setTouchEnabled(true);
    if (label) {
        // Both pointers refer to the same object, once as a node and once as text. They are set
        // together, so needsLayout tests only label_ before using labelText_.
        label_ = label;
        labelText_ = text;
        addChild(label_, 1);
        // needsLayout rewrites the label's text and colour on each pass, so the label's own values
        // must be stored as Normal first or they would be lost.
        titles_[slot(ControlState::Normal)] = text->getString();
        hasTitle_[slot(ControlState::Normal)] = true;
        colors_[slot(ControlState::Normal)] = label->getColor();
    }
    if (background)
        setBackgroundSpriteForState(background, ControlState::Normal);
    else
        needsLayout();
    return true;
}

// The order of the tests is the priority: disabled beats highlighted, which beats selected. The
// flags are independent, so a button enabled again returns to whichever of the others still holds.
ControlState ControlButton::getState() const {
    if (!enabled_)
        return ControlState::Disabled;
    if (highlighted_)
        return ControlState::Highlighted;
    if (selected_)
        return ControlState::Selected;
    return ControlState::Normal;
}

// Does not end a press in progress: the next move drops the highlight, and lifting the finger
// reports TouchUpOutside.
void ControlButton::setEnabled(bool enabled) {
    enabled_ = enabled;
    needsLayout();
}

void ControlButton::setSelected(bool selected) {
    selected_ = selected;
    needsLayout();
}

void ControlButton::setHighlighted(bool highlighted) {
    highlighted_ = highlighted;
    needsLayout();
    zoomForState();
}

void ControlButton::zoomForState() {
    if (!zoomOnTouchDown_)
        return;
    // A quick press and release would otherwise leave two zooms pulling the scale towards
    // different targets.
    stopActionByTag(kZoomActionTag);
    // Only an enabled, unselected button grows; in other cases the zoom heads back to 1.0.
    const float target = highlighted_ && enabled_ && !selected_ ? 1.1f : 1.0f;
    Action* zoom = ScaleTo::create(0.05f, target);
    zoom->setTag(kZoomActionTag);
    runAction(zoom);
}

// An empty title counts as set: that state then shows no text instead of falling back to Normal.
void ControlButton::setTitleForState(const std::string& title, ControlState state) {
    titles_[slot(state)] = title;
    hasTitle_[slot(state)] = true;
    needsLayout();
}

// Acts only when the Normal face is a placeholder and the Normal title is empty, so a real picture
// or title is left as it is.
void ControlButton::setStandInTitle(const std::string& title) {
    NinePatchSprite* face = backgrounds_[slot(ControlState::Normal)].get();
    if (title.empty() || !label_ || !face || !face->isPlaceholder() ||
        !titles_[slot(ControlState::Normal)].empty())
        return;
    // Set now only so that the label can be measured below.
    labelText_->setString(title);
    const float height = label_->getContentSize().height;
    // Shrinks but does not enlarge. If the limit were 30, a label 60 high would be capped at 0.5:
    // a scale of 1 drops to 0.5, while 0.4 stays.
    if (height > 0)
        label_->setScale(std::min(std::fabs(label_->getScaleY()), kStandInTitleHeight / height));
    const Size wanted = placeholderSizeFor(label_);
    // Copied before the swap below, which drops the slot's reference to the old face.
    const Size had = face->getOriginalSize();
    setBackgroundSpriteForState(
        NinePatchSprite::createPlaceholder(
            Size(std::max(wanted.width, had.width), std::max(wanted.height, had.height))),
        ControlState::Normal);
    // Must come after the swap: the layout run by the swap writes the stored, still empty title
    // back into the label, and this call stores the new one and lays out again.
    setTitleForState(title, ControlState::Normal);
}

std::string ControlButton::getTitleForState(ControlState state) const {
    return hasTitle_[slot(state)] ? titles_[slot(state)] : titles_[slot(ControlState::Normal)];
}

void ControlButton::setTitleColorForState(const Color3B& color, ControlState state) {
    colors_[slot(state)] = color;
    hasColor_[slot(state)] = true;
    needsLayout();
}

Color3B ControlButton::getTitleColorForState(ControlState state) const {
    return hasColor_[slot(state)] ? colors_[slot(state)] : colors_[slot(ControlState::Normal)];
}

void ControlButton::setBackgroundSpriteForState(NinePatchSprite* sprite, ControlState state) {
    RefPtr<NinePatchSprite>& s = backgrounds_[slot(state)];
    if (s == sprite)
        return;
    // The sprite on show is detached while the slot still holds it, and current_ is cleared so
    // that needsLayout does not compare against a replaced sprite. A null sprite empties the slot,
    // and the state falls back to Normal's picture.
    if (s && s == current_) {
        current_->removeFromParent();
        current_ = nullptr;
    }
    s = sprite;
    needsLayout();
}

NinePatchSprite* ControlButton::getBackgroundSpriteForState(ControlState state) const {
    NinePatchSprite* s = backgrounds_[slot(state)].get();
    return s ? s : backgrounds_[slot(ControlState::Normal)].get();
}

// A lower bound when the background adjusts to the title; otherwise the exact size, used only if
// both sides are above zero.
void ControlButton::setPreferredSize(const Size& size) {
    preferredSize_ = size;
    needsLayout();
}

void ControlButton::setAdjustBackgroundImage(bool adjust) {
    adjustBackgroundImage_ = adjust;
    needsLayout();
}

void ControlButton::setTitleAnchorPoint(const Vec2& anchor) {
    titleAnchor_ = anchor;
    needsLayout();
}

void ControlButton::setMargins(float horizontal, float vertical) {
    marginH_ = horizontal;
    marginV_ = vertical;
    needsLayout();
}

void ControlButton::needsLayout() {
    const ControlState state = getState();
    NinePatchSprite* background = getBackgroundSpriteForState(state);
    if (background != current_) {
        if (current_)
            current_->removeFromParent();
        current_ = background;
        if (current_)
            addChild(current_, 0);
    }
    // A plain face has no pressed or locked picture of its own: it darkens instead.
    if (current_ && current_->isPlaceholder())
        current_->setColor(state == ControlState::Disabled      ? kPlaceholderDisabledTint
                           : state == ControlState::Highlighted ? kPlaceholderPressedTint
                                                                : Color3B::WHITE);
    Size labelSize;
    if (label_) {
        // The text goes in before measuring, since the size below depends on it.
        labelText_->setString(getTitleForState(state));
        label_->setColor(getTitleColorForState(state));
        label_->setAnchorPoint(titleAnchor_);
        const Size s = label_->getContentSize();
        labelSize = Size(s.width * std::fabs(label_->getScaleX()),
                         s.height * std::fabs(label_->getScaleY()));
    }
    Size size;
    if (!current_) {
        size = labelSize;
    } else if (adjustBackgroundImage_) {
        // With a title of 80 by 20, margins of 10 and 5 and a preferred size of 90 by 40, the
        // width is max(100, 90) = 100 and the height max(30, 40) = 40.
        size = Size(std::max(labelSize.width + 2 * marginH_, preferredSize_.width),
                    std::max(labelSize.height + 2 * marginV_, preferredSize_.height));
    } else if (preferredSize_.width > 0 && preferredSize_.height > 0) {
        size = preferredSize_;
    } else {
        size = current_->getOriginalSize();
    }
    setContentSize(size);
    const Vec2 centre(size.width / 2, size.height / 2);
    if (current_) {
        current_->setPreferredSize(size);
        current_->setAnchorPoint(Vec2(0.5f, 0.5f));
        current_->setPosition(centre);
    }
    // The title's anchor sits on the centre, so titleAnchor_ shifts the text: 0.5 centres it,
    // while an x of 0 starts it at the middle.
    if (label_)
        label_->setPosition(centre);
}

void ControlButton::addTargetWithActionForControlEvents(Ref* target, Handler handler,
                                                        unsigned events) {
    if (!handler || events == 0)
        return;
    targets_.push_back({target, std::move(handler), events});
}

// Clears the bits in each registration of this target, whatever its handler. A registration keeps
// its remaining events and is erased once none are left.
void ControlButton::removeTargetWithActionForControlEvents(Ref* target, unsigned events) {
    for (Target& t : targets_)
        if (t.target == target)
            t.events &= ~events;
    targets_.erase(std::remove_if(targets_.begin(), targets_.end(),
                                  [](const Target& t) { return t.events == 0; }),
                   targets_.end());
}

void ControlButton::sendActionsForControlEvents(unsigned events) {
    // A handler may remove or release the button; keep it alive and walk a copy.
    const RefPtr<ControlButton> keep(this);
    const std::vector<Target> targets = targets_;
    // Sends one bit at a time, lowest first, and for each bit goes through targets in order of
    // registration: events 5 delivers 1 to everyone concerned, then 4. The test for zero ends the
    // loop when the top bit is shifted out.
    for (unsigned bit = 1; bit != 0 && bit <= events; bit <<= 1) {
        if (!(events & bit))
            continue;
        for (const Target& t : targets)
            if (t.events & bit)
                t.handler(this, bit);
    }
}

// The touch is converted into the button's own space, so the unscaled content size is right even
// while the button is zoomed.
bool ControlButton::isTouchInside(const Touch* touch) const {
    const Vec2 p = convertToNodeSpace(touch->getLocation());
    const Size& s = getContentSize();
    return Rect(0, 0, s.width, s.height).containsPoint(p);
}

bool ControlButton::hasVisibleParents() const {
    for (const Node* n = getParent(); n; n = n->getParent())
        if (!n->isVisible())
            return false;
    return true;
}

bool ControlButton::onTouchBegan(Touch* touch) {
    if (!isTouchInside(touch) || !enabled_ || !isVisible() || !hasVisibleParents())
        return false;
    pushed_ = true;
    setHighlighted(true);
    // Sent last because a handler may release the button, after which no member may be touched.
    // The other touch methods keep the same order.
    sendActionsForControlEvents(ControlEvent::TouchDown);
    return true;
}

void ControlButton::onTouchMoved(Touch* touch) {
    // A button disabled or selected during the press loses its highlight and sends no drag events.
    if (!enabled_ || !pushed_ || selected_) {
        if (highlighted_)
            setHighlighted(false);
        return;
    }
    const bool inside = isTouchInside(touch);
    // highlighted_ also remembers whether the finger was inside at the last move. Moving out gives
    // TouchDragExit once, then TouchDragOutside until the finger returns with TouchDragEnter.
    if (inside && !highlighted_) {
        setHighlighted(true);
        sendActionsForControlEvents(ControlEvent::TouchDragEnter);
    } else if (inside) {
        sendActionsForControlEvents(ControlEvent::TouchDragInside);
    } else if (highlighted_) {
        setHighlighted(false);
        sendActionsForControlEvents(ControlEvent::TouchDragExit);
    } else {
        sendActionsForControlEvents(ControlEvent::TouchDragOutside);
    }
}

void ControlButton::onTouchEnded(Touch* touch) {
    pushed_ = false;
    setHighlighted(false);
    // A button disabled while the finger was on it does not fire.
    sendActionsForControlEvents(enabled_ && isTouchInside(touch) ? ControlEvent::TouchUpInside
                                                                 : ControlEvent::TouchUpOutside);
}

void ControlButton::onTouchCancelled(Touch*) {
    pushed_ = false;
    setHighlighted(false);
    sendActionsForControlEvents(ControlEvent::TouchCancel);
}

}  // namespace engine
