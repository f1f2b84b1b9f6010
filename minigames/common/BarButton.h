// The labelled buttons hanging from the top edge of the further mini-games' screens ("Home",
// "Help", "Undo"...), and the toast they show short notices in.
#pragma once

#include "engine/base/Types.h"
#include "external/TWKit/common/ui/Button.h"
#include "external/TWKit/common/ui/Toast.h"
#include "minigames/BaseMiniGameScene.h"

namespace minigames {

// A button on "common/button.png" at (x, 1280) hanging from its top edge, below every other
// touch handler. Null (logged) when its art is missing.
template <typename T>
Button* createBarButton(T* scene, const char* title, float x,
                        void (T::*handler)(engine::Ref*, unsigned));

Button* createBarButton(BaseMiniGameScene* scene, const char* title, float x,
                        engine::ControlButton::Handler handler);

// A toast on "common/toast.png" (zero insets) added to `parent` at `position`, above the play.
Toast* addToast(engine::Node* parent, const engine::Vec2& position);

template <typename T>
Button* createBarButton(T* scene, const char* title, float x,
                        void (T::*handler)(engine::Ref*, unsigned)) {
    return createBarButton(static_cast<BaseMiniGameScene*>(scene), title, x,
                           [scene, handler](engine::Ref* sender, unsigned event) {
                               (scene->*handler)(sender, event);
                           });
}

}  // namespace minigames
