/*
 * Loads the shared picture and scales width and height separately to fill the screen.
 */
#include "minigames/common/ScreenBackground.h"

namespace minigames {

engine::Sprite* addScreenBackground(engine::Node* screen) {
    engine::Sprite* bg = engine::Sprite::create("common/bg.jpg");
    if (!bg)
        return nullptr;
    bg->setPosition(400, 640);
    const engine::Size size = bg->getContentSize();
    // A picture without a size stays unscaled, which avoids dividing by zero.
    if (size.width > 0 && size.height > 0) {
        bg->setScaleX(800 / size.width);
        bg->setScaleY(1280 / size.height);
    }
    screen->addChild(bg);
    return bg;
}

}  // namespace minigames
