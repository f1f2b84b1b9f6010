// The studio logo shown at start-up while the heaviest pictures load: the label fades in, the
// studio mark slides in beside it, and the next scene comes once the animation has ended and
// every picture has been loaded, whichever is later, exactly once.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/core/Director.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transition.h"

namespace engine {
class Sprite;
}

class BaseLogoScene : public engine::ColorLayer {
public:
    ~BaseLogoScene() override;

    virtual bool init(engine::Scene* next, std::vector<std::string>& images, float delay,
                      float scale);
    // The end of the animation.
    virtual void callback();
    // Shows the scene that follows the logo.
    virtual void showMenuScene() = 0;

    void loadTextures();
    void loadImageCallBack(engine::Ref* texture);
    void onOrientationChange(engine::Ref* object);

    int getLoadedCount() const { return loadedCount; }

protected:
    using engine::ColorLayer::init;
    void leaveIfReady();

    engine::RefPtr<engine::Scene> nextScene;
    std::vector<std::string> preloadImages;
    int loadedCount = 0;
    int imageCount = 0;
    bool animationDone = false;
    bool left = false;
    engine::Sprite* labelSprite = nullptr;
    engine::Sprite* studiosSprite = nullptr;
    engine::Sprite* bottomSprite = nullptr;
    // Cleared when the logo goes, so that late loads report to nobody.
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

// The logo followed by a new T::scene().
template <typename T>
class TemplateLogoScene : public BaseLogoScene {
public:
    static TemplateLogoScene* create(engine::Scene* next, std::vector<std::string>& images,
                                     float delay, float scale) {
        return engine::createWith<TemplateLogoScene>(
            [&](TemplateLogoScene* s) { return s->init(next, images, delay, scale); });
    }

    void showMenuScene() override {
        if (engine::Scene* scene = T::scene())
            engine::Director::getInstance()->replaceScene(
                engine::TransitionFadeBL::create(0.5f, scene));
    }
};

// The logo followed by a scene made beforehand.
class LogoScene : public BaseLogoScene {
public:
    static LogoScene* create(engine::Scene* next, std::vector<std::string>& images, float delay,
                             float scale);
    static engine::Scene* scene(engine::Scene* next, std::vector<std::string>& images);
    static engine::Scene* scene(engine::Scene* next, std::vector<std::string>& images, float delay);
    static engine::Scene* scene(engine::Scene* next, std::vector<std::string>& images, float delay,
                                float scale);

    void showMenuScene() override;
};
