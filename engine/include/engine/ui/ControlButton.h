// A push button: a title label over a nine-patch background, both chosen per state (normal,
// highlighted, disabled, selected; a state without its own title, colour or background uses the
// normal one). It takes touches itself at its own priority (1 unless set) and sends control
// events to registered target/handler pairs: a release over the button is TouchUpInside.
//
// Layout: the label sits at the button's centre, anchored at the title anchor (0.5, 0.5 unless
// set). With background fitting on (the default) the background grows around the title plus
// margins and to at least the preferred size; with it off the button has the preferred size, or
// the background picture's own size when none is set. With zoom on touch-down (the default) a
// highlighted button scales to 1.1 over 0.05 s (action tag kZoomActionTag) and back to 1.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/nodes/BitmapLabel.h"
#include "engine/scene/Layer.h"

namespace engine {

class NinePatchSprite;

enum class ControlState { Normal = 0, Highlighted = 1, Disabled = 2, Selected = 3 };

namespace ControlEvent {
constexpr unsigned TouchDown = 1 << 0;
constexpr unsigned TouchDragInside = 1 << 1;
constexpr unsigned TouchDragOutside = 1 << 2;
constexpr unsigned TouchDragEnter = 1 << 3;
constexpr unsigned TouchDragExit = 1 << 4;
constexpr unsigned TouchUpInside = 1 << 5;
constexpr unsigned TouchUpOutside = 1 << 6;
constexpr unsigned TouchCancel = 1 << 7;
constexpr unsigned ValueChanged = 1 << 8;
}  // namespace ControlEvent

class ControlButton : public Layer {
public:
    static constexpr int kZoomActionTag = 0x0CCB0001;
    static constexpr int kDefaultTouchPriority = 1;
    // A placeholder face is a finger's square without a title, and holds its title with the
    // default margins otherwise.
    static constexpr float kPlaceholderSide = 80;
    static constexpr Size kPlaceholderTitledMinimum{120, 64};
    // The placeholder face's tint while pressed and while disabled (a locked button).
    static constexpr Color3B kPlaceholderPressedTint{200, 200, 200};
    static constexpr Color3B kPlaceholderDisabledTint{110, 110, 110};
    // The height of a stand-in title on a placeholder face, in points.
    static constexpr float kStandInTitleHeight = 30;
    // The handler gets the button and the one event that happened.
    using Handler = std::function<void(Ref* sender, unsigned event)>;

    // `label` must be a label (LabelProtocol); a null label fails. A null background (its
    // picture could not be had) gives the placeholder face, sized by placeholderSizeFor.
    static ControlButton* create(Node* label, NinePatchSprite* background);
    // A button with an empty title, all background.
    static ControlButton* create(NinePatchSprite* background);
    // A title alone (no background until one is set), in a bitmap font scaled so that its line
    // height is `fontSize` points.
    static ControlButton* create(const std::string& title, const std::string& fontFile,
                                 float fontSize);
    ControlButton();
    ~ControlButton() override;
    bool initWithLabelAndBackgroundSprite(Node* label, NinePatchSprite* background);
    bool initWithBackgroundSprite(NinePatchSprite* background);
    bool initWithTitle(const std::string& title, const std::string& fontFile, float fontSize);

    // ---- state ----
    virtual void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }
    virtual void setSelected(bool selected);
    bool isSelected() const { return selected_; }
    // Called on touch-down, when the finger moves out of and back into the button, and on
    // release; subclasses change how a press looks here.
    virtual void setHighlighted(bool highlighted);
    bool isHighlighted() const { return highlighted_; }
    ControlState getState() const;
    bool isPushed() const { return pushed_; }

    // ---- per-state look ----
    void setTitleForState(const std::string& title, ControlState state);
    // What an untitled button says on its placeholder face when its picture is missing ("Play",
    // "Home"), since a blank plate tells the player nothing; the face grows to hold it. No
    // effect on a button that has its picture or a title of its own.
    void setStandInTitle(const std::string& title);
    std::string getTitleForState(ControlState state) const;
    void setTitleColorForState(const Color3B& color, ControlState state);
    Color3B getTitleColorForState(ControlState state) const;
    // Retained; null removes the state's own background.
    void setBackgroundSpriteForState(NinePatchSprite* sprite, ControlState state);
    NinePatchSprite* getBackgroundSpriteForState(ControlState state) const;
    Node* getTitleLabel() const { return label_; }
    // The background shown now.
    NinePatchSprite* getBackgroundSprite() const { return current_; }

    // ---- layout ----
    void setPreferredSize(const Size& size);
    const Size& getPreferredSize() const { return preferredSize_; }
    void setAdjustBackgroundImage(bool adjust);
    bool doesAdjustBackgroundImage() const { return adjustBackgroundImage_; }
    void setZoomOnTouchDown(bool zoom) { zoomOnTouchDown_ = zoom; }
    bool getZoomOnTouchDown() const { return zoomOnTouchDown_; }
    void setTitleAnchorPoint(const Vec2& anchor);
    const Vec2& getTitleAnchorPoint() const { return titleAnchor_; }
    void setLabelAnchorPoint(const Vec2& anchor) { setTitleAnchorPoint(anchor); }
    void setMargins(float horizontal, float vertical);
    // Applies the current state's title, colour and background and sizes the button.
    void needsLayout();

    // ---- events ----
    void addTargetWithActionForControlEvents(Ref* target, Handler handler, unsigned events);
    void removeTargetWithActionForControlEvents(Ref* target, unsigned events);
    void sendActionsForControlEvents(unsigned events);
    // Whether the touch is over the button (its content rectangle, in its own space).
    bool isTouchInside(const Touch* touch) const;
    // The size of the face that stands in for a missing picture behind `label` (null: none).
    static Size placeholderSizeFor(const Node* label);

    bool onTouchBegan(Touch* touch) override;
    void onTouchMoved(Touch* touch) override;
    void onTouchEnded(Touch* touch) override;
    void onTouchCancelled(Touch* touch) override;

private:
    struct Target {
        Ref* target;
        Handler handler;
        unsigned events;
    };
    bool initParts(Node* label, NinePatchSprite* background);
    bool hasVisibleParents() const;
    void zoomForState();

    Node* label_ = nullptr;               // a child
    LabelProtocol* labelText_ = nullptr;  // the same object, as a label
    RefPtr<NinePatchSprite> backgrounds_[4];
    NinePatchSprite* current_ = nullptr;  // a child while shown
    bool hasTitle_[4] = {};
    std::string titles_[4];
    bool hasColor_[4] = {};
    Color3B colors_[4];
    std::vector<Target> targets_;
    Size preferredSize_;
    Vec2 titleAnchor_{0.5f, 0.5f};
    float marginH_ = 24, marginV_ = 12;
    bool enabled_ = true;
    bool selected_ = false;
    bool highlighted_ = false;
    bool pushed_ = false;
    bool adjustBackgroundImage_ = true;
    bool zoomOnTouchDown_ = true;
};

}  // namespace engine
