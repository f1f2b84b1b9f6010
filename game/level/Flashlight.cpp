// The flashlight overlay's pieces and its drag handling.
#include "game/level/Flashlight.h"

#include <algorithm>

#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/input/Touch.h"
#include "engine/nodes/Sprite.h"
#include "engine/scene/ColorLayer.h"

namespace {

// Wide enough to cover the screen from any allowed light position.
constexpr float kSideWidth = 512.0f;
constexpr float kSideHeight = 2048.0f;
constexpr float kCapHeight = 1024.0f;

// `anchor` picks the panel edge that sits on `position`, so a panel grows away from the light. It
// counts for placement only because ignoreAnchorPointForPosition is set to false.
void addDark(engine::Node* parent, float width, float height, engine::Vec2 anchor,
             engine::Vec2 position) {
    auto* layer = engine::ColorLayer::create({0, 0, 0, Flashlight::kDarkness}, width, height);
    layer->ignoreAnchorPointForPosition(false);
    layer->setAnchorPoint(anchor);
    layer->setPosition(position);
    parent->addChild(layer);
}

}  // namespace

Flashlight* Flashlight::create() {
    return engine::createWith<Flashlight>([](Flashlight* node) { return node->init(); });
}

bool Flashlight::init() {
    if (!Node::init())
        return false;
    light = engine::Sprite::create("game/flashlight.png");
    if (!light) {
        ENGINE_LOG_ERROR("Flashlight: game/flashlight.png is missing");
        return false;
    }
    light->setPosition(0, 0);
    // The same 220 as the panels' alpha; changing one without the other would show a seam around
    // the light.
    light->setOpacity(kDarkness);
    addChild(light);
    const float w = light->getContentSize().width;
    // The sides start at half the picture's width and the caps fill the column between them. With
    // w = 400 the right panel covers x 200 to 712 and the upper cap y 200 to 1224. The caps use w
    // for their height offset too, so the picture has to be square.
    addDark(this, kSideWidth, kSideHeight, {1, 0.5f}, {-w / 2, 0});
    addDark(this, kSideWidth, kSideHeight, {0, 0.5f}, {w / 2, 0});
    addDark(this, w, kCapHeight, {0.5f, 0}, {0, w / 2});
    addDark(this, w, kCapHeight, {0.5f, 1}, {0, -w / 2});
    setAnchorPoint({0.5f, 0.5f});
    setPosition(300, 512);
    return true;
}

void Flashlight::onEnter() {
    Node::onEnter();
    // The flag pairs each registration with one removal, however often the node enters and leaves
    // a scene.
    if (!registered) {
        engine::Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(
            this, kTouchPriority, false);
        registered = true;
    }
}

void Flashlight::onExit() {
    if (registered) {
        engine::Director::getInstance()->getTouchDispatcher()->removeDelegate(this);
        registered = false;
    }
    Node::onExit();
}

bool Flashlight::onTouchBegan(engine::Touch*) {
    return enabled;
}

void Flashlight::onTouchMoved(engine::Touch* touch) {
    // A drag begun before a dialog opened stops there.
    if (!enabled)
        return;
    stopAllActions();  // a finger takes the light over from a hint's glide
    const engine::Size screen = engine::Director::getInstance()->getWinSize();
    // Adds the finger's step to the light's place: at x 300, a move from 100 to 130 gives 330.
    // Overshoot past an edge is not stored, so the light turns back as soon as the finger does.
    engine::Vec2 at = getPosition() + (touch->getLocation() - touch->getPreviousLocation());
    at.x = std::clamp(at.x, 0.0f, screen.width);
    at.y = std::clamp(at.y, kMinY, screen.height);
    setPosition(at);
}

void Flashlight::glideTo(const engine::Vec2& point) {
    const engine::Size screen = engine::Director::getInstance()->getWinSize();
    const engine::Vec2 at(std::clamp(point.x, 0.0f, screen.width),
                          std::clamp(point.y, kMinY, screen.height));
    // An earlier glide must end first, or two moves would pull at the position together. The
    // target has a drag's limits: (300, 40) becomes (300, 90).
    stopAllActions();
    runAction(engine::EaseSineOut::create(engine::MoveTo::create(kGlideSeconds, at)));
}
