// Menus and their items.
#include "engine/ui/Menu.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/input/Touch.h"
#include "engine/nodes/NinePatchSprite.h"
#include "engine/nodes/Sprite.h"

namespace engine {

// ---- MenuItem ----

MenuItem* MenuItem::create(Callback callback) {
    return createWith<MenuItem>(
        [&](MenuItem* m) { return m->initWithCallback(std::move(callback)); });
}

MenuItem::MenuItem() {
    // Positions name an item's middle; the alignment methods of Menu and the centring in
    // MenuItemToggle count on this.
    setAnchorPoint(Vec2(0.5f, 0.5f));
}

bool MenuItem::initWithCallback(Callback callback) {
    if (!Node::init())
        return false;
    callback_ = std::move(callback);
    setCascadeOpacityEnabled(true);
    setCascadeColorEnabled(true);
    return true;
}

void MenuItem::activate() {
    if (!enabled_ || !callback_)
        return;
    // The callback may remove the item (or the whole menu).
    const RefPtr<MenuItem> keep(this);
    // The copy keeps the running function intact even if callback_ is replaced during the call.
    Callback callback = callback_;
    callback(this);
}

// ---- MenuItemSprite ----

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, Node* disabled,
                                       Callback callback) {
    return createWith<MenuItemSprite>([&](MenuItemSprite* m) {
        return m->initWithNodes(normal, selected, disabled, std::move(callback));
    });
}

bool MenuItemSprite::initWithNodes(Node* normal, Node* selected, Node* disabled,
                                   Callback callback) {
    // The normal picture is required because it gives the item its size and stands in for a
    // missing selected or disabled one.
    if (!normal) {
        ENGINE_LOG_ERROR("MenuItemSprite: no normal image");
        return false;
    }
    if (!initWithCallback(std::move(callback)))
        return false;
    normal_ = normal;
    selected_ = selected;
    disabled_ = disabled;
    for (Node* n : {normal_, selected_, disabled_}) {
        if (!n)
            continue;
        // All pictures share the lower left corner, so swapping them does not shift the item.
        n->setAnchorPoint(Vec2(0, 0));
        n->setPosition(0, 0);
        addChild(n);
    }
    setContentSize(normal_->getContentSize());
    updateImages();
    return true;
}

// Disabled wins over selected, and a state without its own picture shows the normal one. Since
// normal_ is not null, one picture remains visible.
void MenuItemSprite::updateImages() {
    Node* shown = normal_;
    if (!isEnabled() && disabled_)
        shown = disabled_;
    else if (isEnabled() && isSelected() && selected_)
        shown = selected_;
    for (Node* n : {normal_, selected_, disabled_})
        if (n)
            n->setVisible(n == shown);
}

void MenuItemSprite::selected() {
    // The base call goes first because updateImages reads the state back through isSelected.
    MenuItem::selected();
    updateImages();
}

void MenuItemSprite::unselected() {
    MenuItem::unselected();
    updateImages();
}

void MenuItemSprite::setEnabled(bool enabled) {
    MenuItem::setEnabled(enabled);
    updateImages();
}

// ---- MenuItemImage ----

MenuItemImage* MenuItemImage::create(const std::string& normal, const std::string& selected,
                                     Callback callback) {
    return create(normal, selected, "", std::move(callback));
}

MenuItemImage* MenuItemImage::create(const std::string& normal, const std::string& selected,
                                     const std::string& disabled, Callback callback) {
    return createWith<MenuItemImage>([&](MenuItemImage* m) {
        return m->initWithFiles(normal, selected, disabled, std::move(callback));
    });
}

bool MenuItemImage::initWithFiles(const std::string& normal, const std::string& selected,
                                  const std::string& disabled, Callback callback) {
    // An item whose pictures cannot be had (the loader names each file) still takes its taps:
    // the placeholder face stands in for the normal one, the others fall back to it.
    Node* n = Sprite::create(normal);
    if (!n) {
        ENGINE_LOG_WARN("MenuItemImage: \"%s\" cannot be shown; a plain face stands in",
                        normal.c_str());
        n = NinePatchSprite::createPlaceholder(Size(kPlaceholderSide, kPlaceholderSide));
    }
    // An empty name skips loading and leaves the picture null, which initWithNodes accepts for
    // these two.
    Sprite* s = selected.empty() ? nullptr : Sprite::create(selected);
    Sprite* d = disabled.empty() ? nullptr : Sprite::create(disabled);
    return initWithNodes(n, s, d, std::move(callback));
}

// ---- MenuItemToggle ----

MenuItemToggle* MenuItemToggle::create(Callback callback, const std::vector<MenuItem*>& items) {
    return createWith<MenuItemToggle>(
        [&](MenuItemToggle* m) { return m->initWithItems(std::move(callback), items); });
}

MenuItemToggle::~MenuItemToggle() = default;

bool MenuItemToggle::initWithItems(Callback callback, const std::vector<MenuItem*>& items) {
    // Later code dereferences the entries unchecked and takes a remainder by their count, so null
    // entries and an empty list are refused here.
    if (items.empty() || std::find(items.begin(), items.end(), nullptr) != items.end()) {
        ENGINE_LOG_ERROR("MenuItemToggle: needs items");
        return false;
    }
    if (!initWithCallback(std::move(callback)))
        return false;
    // Only the shown item is a child of the toggle; these references keep the others alive.
    items_.assign(items.begin(), items.end());
    // An index past the end makes getSelectedItem return null and keeps setSelectedIndex(0) from
    // returning early as if item 0 were already shown.
    index_ = items_.size();  // nothing shown yet
    setSelectedIndex(0);
    return true;
}

MenuItem* MenuItemToggle::getSelectedItem() const {
    return index_ < items_.size() ? items_[index_].get() : nullptr;
}

void MenuItemToggle::setSelectedIndex(size_t index) {
    if (index >= items_.size() || index == index_)
        return;
    // Detached without cleanup, as the item may be shown again.
    if (MenuItem* old = getSelectedItem())
        old->removeFromParentAndCleanup(false);
    index_ = index;
    MenuItem* item = items_[index_].get();
    addChild(item);
    // The toggle takes the size of the item on show, so its touch area changes with each switch.
    const Size s = item->getContentSize();
    setContentSize(s);
    item->setPosition(s.width / 2, s.height / 2);
}

// Moves on before the callback runs, so the callback sees the new index; with three items, index 2
// wraps to (2 + 1) % 3 = 0. The enabled test has to come first, because the one in
// MenuItem::activate would be too late to stop the switch. The inner item's own callback is not
// run.
void MenuItemToggle::activate() {
    if (!isEnabled())
        return;
    setSelectedIndex((index_ + 1) % items_.size());
    MenuItem::activate();
}

void MenuItemToggle::selected() {
    MenuItem::selected();
    if (MenuItem* i = getSelectedItem())
        i->selected();
}

// Menu calls this before activate, so the release reaches the same inner item that was pressed.
void MenuItemToggle::unselected() {
    MenuItem::unselected();
    if (MenuItem* i = getSelectedItem())
        i->unselected();
}

void MenuItemToggle::setEnabled(bool enabled) {
    MenuItem::setEnabled(enabled);
    // Hidden items are updated too, so that one shown later matches the toggle.
    for (const RefPtr<MenuItem>& i : items_)
        i->setEnabled(enabled);
}

// ---- Menu ----

Menu* Menu::create() {
    return create({});
}

Menu* Menu::create(const std::vector<MenuItem*>& items) {
    return createWith<Menu>([&](Menu* m) { return m->initWithItems(items); });
}

bool Menu::initWithItems(const std::vector<MenuItem*>& items) {
    if (!Layer::init())
        return false;
    const Size win = Director::getInstance()->getWinSize();
    ignoreAnchorPointForPosition(true);
    // The menu is a point of zero size at the window's centre, so item positions are offsets from
    // the middle of the screen.
    setPosition(win.width / 2, win.height / 2);
    setContentSize(Size());
    setCascadeOpacityEnabled(true);
    setCascadeColorEnabled(true);
    for (MenuItem* item : items)
        if (item)
            addChild(item);
    setTouchPriority(kHandlerPriority);
    setTouchEnabled(true);
    return true;
}

void Menu::alignItemsVertically(float padding) {
    // Starting at minus one padding cancels the gap after the last item. Heights 40 and 20 with
    // padding 10 total 70: y starts at 35, the first item is centred at 15, and the second at -25.
    // The first child ends up on top.
    float height = -padding;
    for (Node* c : getChildren())
        height += c->getContentSize().height * c->getScaleY() + padding;
    float y = height / 2;
    for (Node* c : getChildren()) {
        const float h = c->getContentSize().height * c->getScaleY();
        c->setPosition(0, y - h / 2);
        y -= h + padding;
    }
}

void Menu::alignItemsHorizontally(float padding) {
    // Same scheme from left to right: widths 60 and 40 with padding 20 total 120, x starts at -60,
    // and the centres land at -30 and 40.
    float width = -padding;
    for (Node* c : getChildren())
        width += c->getContentSize().width * c->getScaleX() + padding;
    float x = -width / 2;
    for (Node* c : getChildren()) {
        const float w = c->getContentSize().width * c->getScaleX();
        c->setPosition(x + w / 2, 0);
        x += w + padding;
    }
}

MenuItem* Menu::itemForTouch(const Touch* touch) const {
    const Vec2 p = convertToNodeSpace(touch->getLocation());
    const auto& children = getChildren();
    // The topmost item wins.
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        auto* item = dynamic_cast<MenuItem*>(*it);
        // Hidden and disabled items are passed over, so an item beneath one can still take the
        // touch.
        if (item && item->isVisible() && item->isEnabled() && item->rect().containsPoint(p))
            return item;
    }
    return nullptr;
}

bool Menu::onTouchBegan(Touch* touch) {
    // One finger at a time: a second touch is refused while the first is tracked.
    if (tracking_ || !enabled_ || !isVisible())
        return false;
    for (const Node* n = getParent(); n; n = n->getParent())
        if (!n->isVisible())
            return false;
    selectedItem_ = itemForTouch(touch);
    if (!selectedItem_)
        return false;
    selectedItem_->selected();
    tracking_ = true;
    return true;
}

void Menu::onTouchMoved(Touch* touch) {
    if (!tracking_)
        return;
    MenuItem* item = itemForTouch(touch);
    if (item == selectedItem_)
        return;
    if (selectedItem_)
        selectedItem_->unselected();
    // May become null when the finger slides off. Tracking goes on, so sliding back, or onto
    // another item, presses that one.
    selectedItem_ = item;
    if (selectedItem_)
        selectedItem_->selected();
}

void Menu::onTouchEnded(Touch*) {
    if (!tracking_)
        return;
    // The press is cleared before the callback, which may remove the menu; onExit then finds
    // nothing left to release. From here on only the local item is used.
    tracking_ = false;
    MenuItem* item = selectedItem_;
    selectedItem_ = nullptr;
    if (!item)
        return;
    // Must precede activate, since the callback may destroy the item.
    item->unselected();
    item->activate();
}

void Menu::onTouchCancelled(Touch*) {
    if (!tracking_)
        return;
    tracking_ = false;
    if (selectedItem_)
        selectedItem_->unselected();
    selectedItem_ = nullptr;
}

void Menu::removeChild(Node* child, bool cleanup) {
    // A pressed item that goes away must not be touched again when the finger lifts.
    if (child == selectedItem_)
        selectedItem_ = nullptr;
    // tracking_ stays as it is, so the same finger can still move on to another item.
    Layer::removeChild(child, cleanup);
}

void Menu::onExit() {
    // Leaving the scene in mid-press resets everything here, because a tracking_ left true would
    // make onTouchBegan refuse later touches.
    if (tracking_ && selectedItem_)
        selectedItem_->unselected();
    tracking_ = false;
    selectedItem_ = nullptr;
    Layer::onExit();
}

}  // namespace engine
