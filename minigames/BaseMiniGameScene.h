// The layer every mini-game's play scene derives from. Mini-games are laid out in 800 x 1280;
// while one is on the stage the design resolution is switched to that and back again when it
// leaves, the main game's music is paused, and Back returns to the map.
#pragma once

#include <string>

#include "engine/scene/Layer.h"
#include "external/TWKit/common/ui/DialogListener.h"

namespace engine {
class Scene;
}

class BaseMiniGameScene : public engine::Layer, public tw::DialogListener {
public:
    static constexpr float kWidth = 800;
    static constexpr float kHeight = 1280;

    ~BaseMiniGameScene() override;

    // `scaleOnTransition`: shrink the layer onto the main game's design space during transitions
    // and switch the design resolution while shown. Every mini-game passes true.
    virtual bool init(bool scaleOnTransition);
    void onDismiss(tw::TWBaseDialog* dialog, int buttonIndex) override;

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;
    void onExitTransitionDidStart() override;
    // Back to the map; a mini-game's own "map" button calls it too.
    void onBackKey() override;

    // The map a mini-game leaves for, with a message to show over it or none. The map lies in
    // the game above the mini-games: the configuration installs it as the program starts. Until
    // then, a mini-game that leaves stays where it is (logged).
    using HomeScene = engine::Scene* (*)(const std::string& message);
    static void setHomeScene(HomeScene home);

protected:
    // Back to the map, where `message` (if any) says why the mini-game could not be played.
    void leaveForMap(const std::string& message = {});

private:
    using engine::Layer::init;
    void shrinkOntoMainDesign();

    bool scaleOnTransition = false;
};
