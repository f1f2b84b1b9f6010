// The further mini-games' top-edge buttons and toast.
#include "minigames/common/BarButton.h"

#include <climits>
#include <utility>

#include "external/TWKit/common/ui/ButtonBuilder.h"

using namespace engine;

namespace minigames {

// Builds the top-edge buttons and the toast with the look the mini-games share. The header's
// template overload wraps a scene's member function in a lambda and ends up here.
Button* createBarButton(BaseMiniGameScene* scene, const char* title, float x,
                        ControlButton::Handler handler) {
    Button* button =
        createButton("common/button.png", title, "fonts/korinna-46.fnt", scene, Vec2(x, 1280),
                     Color3B(71, 11, 12), 0.9f, scene, std::move(handler));
    if (!button)
        return nullptr;
    // With the anchor at top centre, x is the button's middle and 1280 its upper edge.
    button->setAnchorPoint(Vec2(0.5f, 1));
    button->setTitleAnchorPoint(Vec2(0.5f, 0.4f));
    button->setTouchPriority(INT_MAX);
    button->setLocalZOrder(10);
    return button;
}

Toast* addToast(Node* parent, const Vec2& position) {
    Toast* toast = Toast::create(Rect(), "common/toast.png");
    // Without a parent the toast is returned unattached and unplaced.
    if (!toast || !parent)
        return toast;
    toast->setPosition(position);
    parent->addChild(toast, 20);
    return toast;
}

}  // namespace minigames
