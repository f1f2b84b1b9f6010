// Menus: a layer of items that takes touches at priority -128 (before ordinary layers). The
// item under a finger is selected while the finger stays on it and activated when it lifts
// there. Items: plain (a callback), sprite/image items (normal, selected and disabled pictures)
// and toggles (a list of items; each activation shows the next and then calls back).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/scene/Layer.h"

namespace engine {

class MenuItem : public Node {
public:
    using Callback = std::function<void(Ref* sender)>;
    static MenuItem* create(Callback callback);
    MenuItem();
    bool initWithCallback(Callback callback);

    // Calls the callback when enabled.
    virtual void activate();
    virtual void selected() { selected_ = true; }
    virtual void unselected() { selected_ = false; }
    bool isSelected() const { return selected_; }
    virtual void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }
    void setCallback(Callback callback) { callback_ = std::move(callback); }
    // The item's rectangle in its parent's space.
    Rect rect() const { return getBoundingBox(); }

private:
    Callback callback_;
    bool selected_ = false;
    bool enabled_ = true;
};

// Shows one of three nodes: the selected one while pressed, the disabled one when disabled.
class MenuItemSprite : public MenuItem {
public:
    static MenuItemSprite* create(Node* normal, Node* selected, Node* disabled, Callback callback);
    bool initWithNodes(Node* normal, Node* selected, Node* disabled, Callback callback);
    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;
    Node* getNormalImage() const { return normal_; }
    Node* getSelectedImage() const { return selected_; }
    Node* getDisabledImage() const { return disabled_; }

private:
    void updateImages();
    Node* normal_ = nullptr;  // children
    Node* selected_ = nullptr;
    Node* disabled_ = nullptr;
};

class MenuItemImage : public MenuItemSprite {
public:
    // The side of the plain face that stands in for a normal picture that cannot be loaded.
    static constexpr float kPlaceholderSide = 80;
    // "" for the selected or disabled picture means none, as does one that cannot be loaded.
    static MenuItemImage* create(const std::string& normal, const std::string& selected,
                                 Callback callback);
    static MenuItemImage* create(const std::string& normal, const std::string& selected,
                                 const std::string& disabled, Callback callback);
    bool initWithFiles(const std::string& normal, const std::string& selected,
                       const std::string& disabled, Callback callback);
};

class MenuItemToggle : public MenuItem {
public:
    static MenuItemToggle* create(Callback callback, const std::vector<MenuItem*>& items);
    bool initWithItems(Callback callback, const std::vector<MenuItem*>& items);
    // Shows the next item, then calls back (the sender's selected index is already the new one).
    void activate() override;
    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;
    void setSelectedIndex(size_t index);
    size_t getSelectedIndex() const { return index_; }
    MenuItem* getSelectedItem() const;
    const std::vector<RefPtr<MenuItem>>& getSubItems() const { return items_; }
    ~MenuItemToggle() override;

private:
    std::vector<RefPtr<MenuItem>> items_;  // the shown one is also a child
    size_t index_ = 0;
};

class Menu : public Layer {
public:
    static constexpr int kHandlerPriority = -128;
    static Menu* create();
    static Menu* create(const std::vector<MenuItem*>& items);
    // At the centre of the design space, items placed around its origin.
    bool initWithItems(const std::vector<MenuItem*>& items);

    void alignItemsVertically(float padding = 5);
    void alignItemsHorizontally(float padding = 5);
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }

    bool onTouchBegan(Touch* touch) override;
    void onTouchMoved(Touch* touch) override;
    void onTouchEnded(Touch* touch) override;
    void onTouchCancelled(Touch* touch) override;
    void removeChild(Node* child, bool cleanup = true) override;
    void onExit() override;

private:
    MenuItem* itemForTouch(const Touch* touch) const;
    MenuItem* selectedItem_ = nullptr;
    bool tracking_ = false;
    bool enabled_ = true;
};

}  // namespace engine
